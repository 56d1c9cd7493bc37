/*
 * The main window. The constructor builds the form, the owned dialogs, the signal routes, then the
 * card tree and chart views, in that order. Opening a recording reads it through the file tip
 * dialog and swaps it in as the current recording. The charts, data list, file info labels and
 * shocks tab are then refreshed from it. Toolbar handlers hand their work to controllers (file
 * tree, save and delete, device list, data list pager) or to an owned dialog found by type. They
 * skip a dialog that is already freed at close.
 */
#include "gui/app/tform_main.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QScreen>

#include <exception>

#include "core/display/recording_waves.h"
#include "gui/app/edition.h"
#include "gui/app/tform_help.h"
#include "gui/device/device_list_controller.h"
#include "gui/device/serial_port_list.h"
#include "gui/device/tform_deviceset.h"
#include "gui/display/channel_colours.h"
#include "gui/display/chart_setup.h"
#include "gui/display/data_list_pager.h"
#include "gui/display/file_info_texts.h"
#include "gui/display/recording_charts.h"
#include "gui/recordings/file_tree_controller.h"
#include "gui/recordings/path_text.h"
#include "gui/recordings/recording_loader.h"
#include "gui/recordings/save_delete_controller.h"
#include "gui/recordings/tform_exportdata.h"
#include "gui/recordings/tform_filetip.h"
#include "gui/recordings/user_message.h"
#include "gui/recordings/volume_watcher.h"
#include "gui/reports/report_command.h"
#include "gui/reports/tform_print.h"
#include "gui/selection/file_search_commands.h"
#include "gui/selection/tform_filterfile.h"
#include "gui/selection/tform_timefilter.h"
#include "gui/selection/tform_warn.h"
#include "gui/shocks/shocks_tab.h"
#include "ui_TForm_Main.h"

namespace joltscope {
namespace {

// Starting width in pixels of the splitter's first panel.
constexpr int fileTreePanelWidth = 226;
constexpr int minimumWindowHeight = 560;
// Wide enough to be found at the window's edge while the data list panel is collapsed.
constexpr int splitterHandleWidth = 7;

// Changes only WindowText, the role a check box draws its label in; the rest of the palette stays.
void SetTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

} // namespace

// options_ is filled before the steps run, since CreateOwnedDialogs and ShowCardVolumes read it.
// ConnectRoutes must follow SetUpWindowDefinition, which makes shocksTab_ and the device menu it
// connects.
TForm_Main::TForm_Main(ProgramOptions options, QWidget* parent)
    : QMainWindow(parent)
    , ui_(std::make_unique<Ui::TForm_Main>())
    , options_(std::move(options)) {
    SetUpWindowDefinition();
    CreateOwnedDialogs();
    ConnectRoutes();
    FormCreate();
}

// Defaulted here, where Ui::TForm_Main is a complete type, so the unique_ptr can delete it.
TForm_Main::~TForm_Main() = default;

void TForm_Main::SetUpWindowDefinition() {
    ui_->setupUi(this);
    // The window is moved by the gap between the screen's available centre and its own centre.
    // With no screen it stays where it was placed.
    if (const QScreen* desktop = screen()) {
        move(desktop->availableGeometry().center() - rect().center());
    }

    // The toolbar's labels and boxes are never cut: the window is at least as wide as the
    // toolbar wants to be.
    setMinimumSize(ui_->RzPanel2->sizeHint().width(), minimumWindowHeight);

    // The file tree panel keeps its width; the data list panel starts collapsed, its handle
    // drawn at the right edge so that it can be pulled out.
    ui_->Splitter_Main->setStretchFactor(1, 1);
    // The file tree panel cannot be dragged shut; the other two can.
    ui_->Splitter_Main->setCollapsible(0, false);
    ui_->Splitter_Main->setHandleWidth(splitterHandleWidth);
    ui_->Splitter_Main->setStyleSheet(
        QStringLiteral("QSplitter#Splitter_Main::handle { background: palette(mid); }"));
    // Example: in a window 1000 pixels wide the panels start at 226, 774 and 0, so the data list
    // begins collapsed.
    ui_->Splitter_Main->setSizes({fileTreePanelWidth, width() - fileTreePanelWidth, 0});

    SetTextColour(*ui_->CheckBoxShowX_Channel, ChannelColour(Channel::X));
    SetTextColour(*ui_->CheckBoxShowY_Channel, ChannelColour(Channel::Y));
    SetTextColour(*ui_->CheckBoxShowZ_Channel, ChannelColour(Channel::Z));

    // Parented to the device list, so Qt frees the menu with the list.
    PopupMenu_DevOperate = new QMenu(ui_->RzListBox_DeviceList);
    PopupMenu_DevOperate->setObjectName(QStringLiteral("PopupMenu_DevOperate"));
    PopupMenu_DevOperate->addAction(ui_->DevDisConnect);

    ChartSetup::SetUpAllWavesChart(*ui_->Inital_Channel);
    ChartSetup::SetUpTemperatureChart(*ui_->T_Channel);
    ChartSetup::SetUpHumidityChart(*ui_->H_Channel);
    ChartSetup::SetUpSpectrumChart(*ui_->Chart_FFT);
    // shocksTab_ exists only from here on, and ConnectRoutes connects to it.
    shocksTab_ = ShocksTab::AddTo(*ui_->RzPageControl_Wave);
}

// Dialogs come first to last: device settings, file search, time filter, reading tip,
// report header, data export, warning value, help. Each is one Create line here.
void TForm_Main::CreateOwnedDialogs() {
    // The device settings dialog gets a function, not a list. Each call works out the candidate
    // ports anew from copies of the --port names and the system-port flag taken into the lambda.
    auto* deviceSet = dialogs_.Create<TForm_DeviceSet>(
        [ports = options_.serialPorts, system = options_.systemSerialPorts] {
            return CandidatePortNames(ports, system);
        },
        this);
    // The controller is parented to the window and drives the settings dialog and the device list.
    deviceList_ = new DeviceListController(deviceSet, ui_->RzListBox_DeviceList, this);
    auto* fileSearch = dialogs_.Create<TForm_FilterFile>(this);
    // The search dialog reports its matches through filesFiltered, and MarkFilteredFiles marks
    // them in the tree.
    connect(fileSearch, &TForm_FilterFile::filesFiltered, this, &TForm_Main::MarkFilteredFiles);
    dialogs_.Create<TForm_TimeFilter>(this);
    dialogs_.Create<TForm_FileTip>(this);
    dialogs_.Create<TForm_Print>(this);
    dialogs_.Create<TForm_ExportData>(this);
    dialogs_.Create<TForm_Warn>(this);
    dialogs_.Create<TForm_Help>(this);
}

void TForm_Main::ConnectRoutes() {
    // Connects a button's clicked signal to a handler without arguments; the checked flag it
    // carries goes unused.
    const auto onClick = [this](QAbstractButton* button, void (TForm_Main::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    onClick(ui_->RzToolbarButton_OpenFile, &TForm_Main::RzToolbarButton_OpenFileClick);
    onClick(ui_->RzToolbarButton_Save, &TForm_Main::RzToolbarButton_SaveClick);
    onClick(ui_->RzToolbarButton_DeleteFile, &TForm_Main::RzToolbarButton_DeleteFileClick);
    onClick(ui_->RzToolbarButton_Export, &TForm_Main::RzToolbarButton_ExportClick);
    onClick(ui_->RzToolbarButton_Print, &TForm_Main::RzToolbarButton_PrintClick);
    onClick(ui_->RzToolbarButton_FilterFile, &TForm_Main::RzToolbarButton_FilterFileClick);
    onClick(ui_->RzToolbarButton_SetDevice, &TForm_Main::RzToolbarButton_SetDeviceClick);
    onClick(ui_->RzToolbarButton_Help, &TForm_Main::RzToolbarButton_HelpClick);

    // A channel box runs its handler whenever it changes, also when the program ticks it.
    connect(ui_->CheckBoxShowX_Channel, &QCheckBox::toggled, this,
            &TForm_Main::CheckBoxShowX_ChannelClick);
    connect(ui_->CheckBoxShowY_Channel, &QCheckBox::toggled, this,
            &TForm_Main::CheckBoxShowY_ChannelClick);
    connect(ui_->CheckBoxShowZ_Channel, &QCheckBox::toggled, this,
            &TForm_Main::CheckBoxShowZ_ChannelClick);
    onClick(ui_->RzToolbarButton_RecoveryWave, &TForm_Main::RzToolbarButton_RecoveryWaveClick);
    onClick(ui_->RzToolbarButtonZoomUp, &TForm_Main::RzToolbarButtonZoomUpClick);
    onClick(ui_->RzToolbarButtonZoomDown, &TForm_Main::RzToolbarButtonZoomDownClick);
    onClick(ui_->RzRadioButton_ZoomHorizon, &TForm_Main::RzRadioButton_ZoomHorizonClick);
    onClick(ui_->RzRadioButton_ZoomVertical, &TForm_Main::RzRadioButton_ZoomVerticalClick);
    onClick(ui_->RzRadioButton_BothDir, &TForm_Main::RzRadioButton_BothDirClick);

    // These two buttons open the time filter and the warning value dialogs.
    onClick(ui_->RzToolbarButton6, &TForm_Main::RzToolbarButton_FilterTimeClick);
    onClick(ui_->RzToolbarButton7, &TForm_Main::RzToolbarButton_FilterWarnClick);
    onClick(ui_->RzToolbarButton_FirstPage, &TForm_Main::RzToolbarButton_FirstPageClick);
    onClick(ui_->RzToolbarButton_PrePage, &TForm_Main::RzToolbarButton_PrePageClick);
    onClick(ui_->RzToolbarButton_NextPage, &TForm_Main::RzToolbarButton_NextPageClick);
    onClick(ui_->RzToolbarButton_LastPage, &TForm_Main::RzToolbarButton_LastPageClick);

    connect(ui_->RzCheckTree_FileList, &QTreeWidget::itemDoubleClicked, this,
            &TForm_Main::DlbclickFileList_new);
    connect(ui_->RzListBox_DeviceList, &QListWidget::itemDoubleClicked, this,
            &TForm_Main::DevListDblClick);
    // The position arrives in viewport coordinates, as a scroll area gives them, so it is mapped
    // from the viewport to the screen.
    connect(ui_->RzListBox_DeviceList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) {
                PopupMenu_DevOperate->popup(
                    ui_->RzListBox_DeviceList->viewport()->mapToGlobal(position));
            });
    connect(ui_->DevDisConnect, &QAction::triggered, this, &TForm_Main::DevDisConnectClick);
    onClick(ui_->RzToolbarButton_DevFresh, &TForm_Main::RzToolbarButton_DevFreshClick);
    // The shocks tab asks to show one of its events on the vibration chart.
    connect(shocksTab_, &ShocksTab::showOnVibrationChart, this,
            &TForm_Main::ShowShockOnVibrationChart);
}

// Runs once the window is constructed.
void TForm_Main::FormCreate() {
    // The tree and its controllers exist only after this; the toolbar handlers connected earlier
    // use them only when clicked.
    ShowCardVolumes();
    BindChartViews();
    SetUpDataViews();
    // The first wave tab is the one shown at start.
    ui_->RzPageControl_Wave->setCurrentIndex(0);
}

// The card volumes present now, then the folders named on the command line; the tree follows
// volumes that arrive and go from now on.
void TForm_Main::ShowCardVolumes() {
    // The watcher reads under options_.systemRoot, "/" unless a test sets it.
    auto* volumeWatcher = new VolumeWatcher(ToFsPath(options_.systemRoot), this);
    fileTree_ = new FileTreeController(ui_->RzCheckTree_FileList, volumeWatcher, this);
    saveDelete_ = new SaveDeleteController(fileTree_, this);
    // The volumes present are scanned first. Then each --card folder is added as a clean absolute
    // path, so a relative name or one with ".." reaches the tree in one form.
    fileTree_->ScanVolumes();
    for (const QString& folder : options_.cardFolders) {
        fileTree_->AddVolume(QDir::cleanPath(QDir(folder).absolutePath()));
    }
}

void TForm_Main::closeEvent(QCloseEvent* event) {
    // Dialogs are freed before Qt's own close handling. From then on Find returns nullptr, which
    // every handler here checks.
    FormClose();
    QMainWindow::closeEvent(event);
}

void TForm_Main::FormClose() {
    // Device settings first, help last, as CreateOwnedDialogs made them.
    dialogs_.FreeInCreationOrder();
}

bool TForm_Main::LoadRecording(const QString& path) {
    // Returns false only for an empty path; a read that fails still returns true and leaves the
    // shown recording as it was.
    if (path.isEmpty()) {
        return false;
    }
    auto* tip = dialogs_.Find<TForm_FileTip>();
    if (tip == nullptr) {
        return true; // the window is closing
    }
    // What the charts draw is made on the worker, after the decode.
    std::shared_ptr<LoadedRecording> loaded = ReadRecording(path, *tip, PrepareDrawing);
    // A null result leaves the recording shown before in place, with the charts untouched.
    if (loaded != nullptr) {
        // The charts read the samples of the recording they show: the one shown before is
        // freed only once the charts hold the new one.
        recording_.swap(loaded);
        // The views are refreshed in order: charts, data list, file labels. Then the shocks tab
        // gets a pointer to the design that shares ownership of the whole loaded recording, so the
        // recording lasts as long as the tab keeps it.
        DrawWaves();
        ResetDataList();
        ShowFileInfo();
        // The shock events are found after the first paint, so the charts do not wait for them.
        shocksTab_->FindAndShow(std::shared_ptr<const FileDesign>(recording_, &recording_->design));
    }
    return true;
}

void TForm_Main::OpenCommandLineFiles() {
    // Each named file loads in turn. A later success replaces an earlier one, so the last readable
    // file stays shown.
    for (const QString& path : options_.recordingFiles) {
        LoadRecording(path);
    }
}

const FileDesign* TForm_Main::CurrentRecording() const {
    // The pointer is into recording_ and lasts only until another recording is swapped in.
    return recording_ != nullptr ? &recording_->design : nullptr;
}

QString TForm_Main::CurrentRecordingPath() const {
    return recording_ != nullptr ? recording_->path : QString();
}

void TForm_Main::ResetDataList() {
    dataList_->Reset(CurrentRecording());
}

void TForm_Main::ShowDataPage(std::int64_t first, std::int64_t last) {
    dataList_->ShowDataPage(first, last);
}

void TForm_Main::ShowFileInfo() {
    const FileDesign* recording = CurrentRecording();
    // With nothing opened, the labels keep their texts.
    if (recording == nullptr) {
        return;
    }
    const FileInfoTexts texts =
        DescribeRecording(*recording, CurrentRecordingPath(), EditionCodePage());
    ui_->RzLabelFileName->setText(texts.fileName);
    ui_->RzLabel_DevSerial->setText(texts.deviceName);
    ui_->RzLabel_StartTime->setText(texts.startTime);
    ui_->RzLabel_EndTime->setText(texts.endTime);
    ui_->RzLabel_Xchannel_RangeValue->setText(texts.xRange);
    ui_->RzLabel_Ychannel_RangeValue->setText(texts.yRange);
    ui_->RzLabel_Zchannel_RangeValue->setText(texts.zRange);
    ui_->RzLabel_Tchannel_RangeValue->setText(texts.temperatureRange);
    ui_->RzLabel_Hchannel_RangeValue->setText(texts.humidityRange);
}

void TForm_Main::RzToolbarButton_OpenFileClick() {
    // Any standard exception while choosing or loading is reported to the user as lack of memory,
    // whatever its kind.
    try {
        QFileDialog dialog(this);
        dialog.setNameFilter(tr("bin file (*.BIN)"));
        // ExistingFile admits one file, so the loop below runs at most once.
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (dialog.exec() == QDialog::Accepted) {
            for (const QString& path : dialog.selectedFiles()) {
                LoadRecording(path);
            }
        }
    } catch (const std::exception&) {
        ShowUserMessage(this, QMessageBox::Critical,
                        tr("memory is not enough, please reboot the program"));
    }
}

void TForm_Main::RzToolbarButton_FirstPageClick() {
    dataList_->ShowFirstPage();
}

void TForm_Main::RzToolbarButton_PrePageClick() {
    dataList_->ShowPreviousPage();
}

void TForm_Main::RzToolbarButton_NextPageClick() {
    dataList_->ShowNextPage();
}

void TForm_Main::RzToolbarButton_LastPageClick() {
    dataList_->ShowLastPage();
}

void TForm_Main::RzToolbarButton_HelpClick() {
    if (auto* help = dialogs_.Find<TForm_Help>()) {
        // Modal: returns once the help dialog is closed.
        help->exec();
    }
}

void TForm_Main::RzToolbarButton_SaveClick() {
    saveDelete_->SaveCheckedFiles();
}

void TForm_Main::RzToolbarButton_DeleteFileClick() {
    saveDelete_->DeleteCheckedFiles();
}

void TForm_Main::RzToolbarButton_ExportClick() {
    if (CurrentRecording() == nullptr) {
        ShowUserMessage(this, QMessageBox::Information, tr("There is no file be opened"));
        return;
    }
    if (auto* exportData = dialogs_.Find<TForm_ExportData>()) {
        // The dialog gets the current recording and the rows the data list shows at present.
        exportData->SetRecording(CurrentRecording(), dataList_->ShownRows());
        exportData->exec();
    }
}

void TForm_Main::RzToolbarButton_PrintClick() {
    if (auto* headerDialog = dialogs_.Find<TForm_Print>()) {
        // The report gets the current recording, null when none is open, its path and the
        // all-waves chart.
        StartReport(this, *headerDialog, CurrentRecording(), CurrentRecordingPath(),
                    *ui_->Inital_Channel);
    }
}

// A volume node opens nothing.
void TForm_Main::DlbclickFileList_new(QTreeWidgetItem* item) {
    if (const auto path = FileTreeController::FilePath(item)) {
        LoadRecording(*path);
    }
}

void TForm_Main::RzToolbarButton_FilterFileClick() {
    // The search covers the files checked in the tree; its matches return through filesFiltered.
    if (auto* fileSearch = dialogs_.Find<TForm_FilterFile>())
        FileSearchCommands::SearchCheckedFiles(*fileTree_, *fileSearch, this);
}

void TForm_Main::MarkFilteredFiles(const QStringList& matches) {
    FileSearchCommands::MarkFilteredFiles(*ui_->RzCheckTree_FileList, matches);
}

void TForm_Main::RzToolbarButton_FilterTimeClick() {
    if (auto* timeFilter = dialogs_.Find<TForm_TimeFilter>()) {
        // The time filter and warning dialogs get the current recording, possibly null, before
        // they open modally.
        timeFilter->SetDesign(CurrentRecording());
        timeFilter->exec();
    }
}

void TForm_Main::RzToolbarButton_FilterWarnClick() {
    if (auto* warn = dialogs_.Find<TForm_Warn>()) {
        warn->SetDesign(CurrentRecording());
        warn->exec();
    }
}

void TForm_Main::RzToolbarButton_SetDeviceClick() {
    // Device commands go to the device list controller, which owns the settings dialog's use.
    deviceList_->ShowSettings();
}

void TForm_Main::DevListDblClick() {
    deviceList_->SelectAndShowSettings();
}

void TForm_Main::DevDisConnectClick() {
    deviceList_->DisconnectSelected();
}

void TForm_Main::RzToolbarButton_DevFreshClick() {
    deviceList_->Refresh();
}

} // namespace joltscope
