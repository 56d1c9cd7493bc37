// The main window: toolbar, file tree and device list, file information, the wave, climate
// and spectrum charts and the paged data list. It wires the controls and hands each command
// to the part of the program that carries it out.
#pragma once

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "core/analysis/block_filter.h" // Channel
#include "core/display/view_geometry.h"
#include "gui/app/command_line.h"
#include "gui/app/owned_dialogs.h"
#include "gui/display/wave_point.h"

class QCheckBox;
class QCustomPlot;
class QMenu;
class QMouseEvent;
class QTreeWidgetItem;
class QWheelEvent;

namespace Ui {
class TForm_Main;
}

namespace joltscope {

class DataListPager;
class DeviceListController;
class FileDesign;
class FileTreeController;
struct LoadedRecording;
class SaveDeleteController;
class ShocksTab;

class TForm_Main : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm_Main(ProgramOptions options, QWidget* parent = nullptr);
    ~TForm_Main() override;

    // What the command line asked for: recordings, card folders and serial ports.
    const ProgramOptions& Options() const { return options_; }

    // Reads a recording behind the reading tip; when it opened, it becomes the current
    // recording and is shown. A refused file leaves the current one as it is. False only
    // when no path is given.
    bool LoadRecording(const QString& path);
    // Opens the recordings named on the command line, one after the other.
    void OpenCommandLineFiles();

    // The recording shown, or nullptr before the first one opened.
    const FileDesign* CurrentRecording() const;
    QString CurrentRecordingPath() const;

public slots:
    // After a file search: the files of the searched volumes are checked when they matched.
    void MarkFilteredFiles(const QStringList& matches);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    // Toolbar.
    void RzToolbarButton_OpenFileClick();
    void RzToolbarButton_SaveClick();
    void RzToolbarButton_DeleteFileClick();
    void RzToolbarButton_ExportClick();
    void RzToolbarButton_PrintClick();
    void RzToolbarButton_FilterFileClick();
    void RzToolbarButton_SetDeviceClick();
    void RzToolbarButton_HelpClick();

    // Wave tools.
    void CheckBoxShowX_ChannelClick();
    void CheckBoxShowY_ChannelClick();
    void CheckBoxShowZ_ChannelClick();
    void RzToolbarButton_RecoveryWaveClick();
    void RzToolbarButtonZoomUpClick();
    void RzToolbarButtonZoomDownClick();
    void RzRadioButton_ZoomHorizonClick();
    void RzRadioButton_ZoomVerticalClick();
    void RzRadioButton_BothDirClick();

    // Data list: filters and pages.
    void RzToolbarButton_FilterTimeClick();
    void RzToolbarButton_FilterWarnClick();
    void RzToolbarButton_FirstPageClick();
    void RzToolbarButton_PrePageClick();
    void RzToolbarButton_NextPageClick();
    void RzToolbarButton_LastPageClick();

    // File tree and device list.
    void DlbclickFileList_new(QTreeWidgetItem* item);
    void DevListDblClick();
    void DevDisConnectClick();
    void RzToolbarButton_DevFreshClick();

    // Charts: a button pressed or released, the wheel turned. Moving the pointer changes no
    // view, so the charts' move events go nowhere.
    void MouseDown_AllWave_Channal(QMouseEvent* event);
    void MouseUp_AllWave_Channal(QMouseEvent* event);
    void MouseWheel_AllWave_Channel(QWheelEvent* event);
    void MouseDown_T_Channal(QMouseEvent* event);
    void MouseUp_T_Channal(QMouseEvent* event);
    void MouseWheel_T_Channel(QWheelEvent* event);
    void MouseDown_H_Channal(QMouseEvent* event);
    void MouseUp_H_Channal(QMouseEvent* event);
    void MouseWheel_H_Channel(QWheelEvent* event);
    void Chart_FFTMouseDown(QMouseEvent* event);
    void Chart_FFTMouseUp(QMouseEvent* event);
    void Chart_FFTMouseWheel(QWheelEvent* event);

private:
    // The seven chart views, in the order they are made; X, Y and Z stay unbound.
    enum class View { X, Y, Z, Temperature, Humidity, AllWaves, Spectrum, Count };

    void SetUpWindowDefinition();
    void CreateOwnedDialogs();
    void ConnectRoutes();
    void FormCreate();
    void FormClose();

    void ShowCardVolumes();
    void BindChartViews();
    void ConnectChartMouse(QCustomPlot& chart, View view);
    void SetUpDataViews();
    void DrawWaves();
    void ChannelBoxClicked(QCheckBox& box, Channel channel);
    CWavePoint& ViewOf(View view) { return views_[static_cast<std::size_t>(view)]; }
    // The view of the chart tab in front; null when the front tab holds no chart.
    CWavePoint* ViewOfActiveTab();

    void ResetDataList();
    void ShowDataPage(std::int64_t first, std::int64_t last);
    void ShowFileInfo();
    void ShowShockOnVibrationChart(AxisRange range);

    std::unique_ptr<Ui::TForm_Main> ui_;
    ProgramOptions options_;
    QMenu* PopupMenu_DevOperate = nullptr;
    OwnedDialogs dialogs_;
    FileTreeController* fileTree_ = nullptr;
    SaveDeleteController* saveDelete_ = nullptr;
    DeviceListController* deviceList_ = nullptr;
    std::shared_ptr<LoadedRecording> recording_;
    std::unique_ptr<DataListPager> dataList_;
    ShocksTab* shocksTab_ = nullptr;

    std::array<CWavePoint, static_cast<std::size_t>(View::Count)> views_;
    // Held for the whole of a wave redraw.
    std::mutex waveLock_;
    // Acceleration channels whose box is ticked, as counted by the boxes' handlers.
    int shownChannels = 0;
    double startInstant = 0.0;
    double endInstant = 0.0;
    AxisRange allWavesRange_;
};

} // namespace joltscope
