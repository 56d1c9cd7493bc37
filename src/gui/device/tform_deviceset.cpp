/*
 * The constructor fills the clock and trigger choices, starts a one-second local clock and scans
 * for recorders. Every recorder command goes through worker_.Run: its first function runs on the
 * worker thread with copies of what it needs, and its second runs back on the window's thread to
 * show the result. devices and the entries of RzComboBox_DevList are added and removed together
 * and matched by recorder name. currentDevice is one of devices or null, and results about a
 * recorder check that it is still current before they change the view.
 */
#include "gui/device/tform_deviceset.h"

#include <QDate>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <exception>

#include "core/device/recorder_sequences.h"
#include "core/device/settings_values.h"
#include "gui/app/edition.h"
#include "gui/device/transport_fields.h"
#include "gui/recordings/user_message.h"
#include "ui_TForm_DeviceSet.h"

namespace joltscope {
namespace {

// Index into TriggerValueChoices that stays selected only until ShowDeviceInfo selects the
// recorder's own value.
constexpr int kDefaultTriggerChoice = 1; // 1.0 g
// Indexes into RzPageControl2: the Simplified Chinese edition opens on the time page, every other
// edition on the transport page.
constexpr int kTimePage = 0;
constexpr int kTransportPage = 2;

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// Adds the entries 0 to last, so an entry's index equals its number; RzButton_SetDevDateTimeClick
// relies on this when it reads currentIndex as hour, minute or second.
void FillNumbers(QComboBox& list, int last) {
    for (int number = 0; number <= last; ++number)
        list.addItem(QString::number(number));
}

} // namespace

TForm_DeviceSet::TForm_DeviceSet(PortLister listPorts, QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::TForm_DeviceSet>())
    , listPorts_(std::move(listPorts)) {
    ui_->setupUi(this);
    // Fixed at the size setupUi gave, so the window cannot be resized.
    setFixedSize(size());
    ConnectHandlers();
    // Comes after ConnectHandlers so that the busyChanged the scan emits at once already reaches
    // ShowBusy.
    FormCreate();
}

TForm_DeviceSet::~TForm_DeviceSet() {
    // Stops the worker in the destructor body, before any member is destroyed, so no job that
    // captured this still runs against a half-destroyed window; the worker's own destructor then
    // finds it stopped.
    worker_.Stop();
}

void TForm_DeviceSet::ConnectHandlers() {
    // activated fires only on a user's choice, not on setCurrentIndex from code, so selecting an
    // entry in code starts no second read.
    connect(ui_->RzComboBox_DevList, &QComboBox::activated, this,
            &TForm_DeviceSet::OnDevListChange);
    const auto onClick = [this](QPushButton* button, void (TForm_DeviceSet::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    onClick(ui_->RzButton_GetDevTime, &TForm_DeviceSet::RzButton_GetDevTimeClick);
    onClick(ui_->RzButton_SetDevTimeAsLocal, &TForm_DeviceSet::RzButton_SetDevTimeAsLocalClick);
    onClick(ui_->RzButton_SetDevDateTime, &TForm_DeviceSet::RzButton_SetDevDateTimeClick);
    onClick(ui_->RzButton_SetThreshold, &TForm_DeviceSet::RzButton_SetThresholdClick);
    onClick(ui_->RzButton_SetTransInfo, &TForm_DeviceSet::RzButton_SetTransInfoClick);
    onClick(ui_->RzButton_DevExportConfig, &TForm_DeviceSet::RzButton_DevExportConfigClick);
    onClick(ui_->RzButton_DevImportConfig, &TForm_DeviceSet::RzButton_DevImportConfigClick);
    // Key presses on the date edit go to eventFilter, which swallows them.
    ui_->RzDateTimeEdit_Date->installEventFilter(this);
    connect(&worker_, &DeviceWorker::busyChanged, this, &TForm_DeviceSet::ShowBusy);
}

void TForm_DeviceSet::FormCreate() {
    FillNumbers(*ui_->RzComboBox_Hour, 23);
    FillNumbers(*ui_->RzComboBox_Minute, 59);
    FillNumbers(*ui_->RzComboBox_Second, 59);
    // One reading of the clock feeds the date, the time fields and the first text of the local
    // clock label, so they all agree.
    const DeviceTime now = LocalClockNow();
    ui_->RzDateTimeEdit_Date->setDate(QDate(now.year, now.month, now.day));
    ui_->RzComboBox_Hour->setCurrentIndex(now.hour);
    ui_->RzComboBox_Minute->setCurrentIndex(now.minute);
    ui_->RzComboBox_Second->setCurrentIndex(now.second);
    for (const std::string& choice : TriggerValueChoices())
        ui_->RzComboBox_ActiveValue->addItem(FromStd(choice));
    ui_->RzComboBox_ActiveValue->setCurrentIndex(kDefaultTriggerChoice);

    // A child of the window, so Qt deletes it with the dialog.
    localClock_ = new QTimer(this);
    connect(localClock_, &QTimer::timeout, this, [this] {
        ui_->RzClockStatus_LocalTime->setText(FromStd(DeviceClockText(LocalClockNow())));
    });
    localClock_->start(1000);
    // Shown at once, because the timer fires for the first time only after a second.
    ui_->RzClockStatus_LocalTime->setText(FromStd(DeviceClockText(now)));

    ui_->RzPageControl2->setCurrentIndex(
        CurrentEdition() == Edition::SimplifiedChinese ? kTimePage : kTransportPage);
    // The scan runs on the worker; the list and the first recorder's values appear only when
    // ApplyProbe runs.
    ScanDevices();
    ui_->RzPageControl1->setCurrentIndex(0);
}

bool TForm_DeviceSet::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the date edit are intercepted; every other event goes to the default
    // handling.
    if (watched == ui_->RzDateTimeEdit_Date && event->type() == QEvent::KeyPress)
        return DevDateOnKeyPress();
    return QDialog::eventFilter(watched, event);
}

// The date is chosen from the calendar only.
bool TForm_DeviceSet::DevDateOnKeyPress() {
    // Returning true consumes the key press, so typing never changes the date.
    return true;
}

void TForm_DeviceSet::ShowBusy(bool busy) {
    ui_->Label_Busy->setText(busy ? tr("Talking to the recorder...") : QString());
    // Every push button of the window, the configuration buttons included, and the device list are
    // disabled while busy, so no other recorder can be picked during a command.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setEnabled(!busy);
    ui_->RzComboBox_DevList->setEnabled(!busy);
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    // Passed on to whoever listens to this window's busyChanged.
    emit busyChanged(busy);
}

void TForm_DeviceSet::Message(QMessageBox::Icon kind, const QString& text) {
    ShowUserMessage(this, kind, text);
}

QString TForm_DeviceSet::NameOf(const CDeviceComBase& device) const {
    // The recorder's deviceName decoded with the edition's code page; this text is also the key
    // that matches devices with combo box entries.
    return FromStd(DecodeText(TextOf(device.GetInfo().deviceName), EditionCodePage()));
}

QStringList TForm_DeviceSet::DeviceNames() const {
    QStringList names;
    for (int i = 0; i < ui_->RzComboBox_DevList->count(); ++i)
        names.append(ui_->RzComboBox_DevList->itemText(i));
    return names;
}

void TForm_DeviceSet::ScanDevices() {
    worker_.Run(
        [this, listPorts = listPorts_] {
            ProbeResult result;
            try {
                result.found = ProbeRecorders(listPorts(), worker_.Connections());
            } catch (const std::exception& error) {
                result.listingError = QString::fromLocal8Bit(error.what());
            }
            return result;
        },
        [this](ProbeResult result) { ApplyProbe(std::move(result), true); });
}

void TForm_DeviceSet::RefreshDeviceList() {
    // The listed ports are collected on the window's thread, where devices changes, and copied
    // into the job.
    std::vector<std::string> listedPorts;
    for (const auto& device : devices)
        listedPorts.push_back(device->GetPortName());
    worker_.Run(
        [this, listPorts = listPorts_, listedPorts] {
            ProbeResult result;
            try {
                // plan.probe names the ports to probe and plan.remove the ports whose recorders
                // are to be dropped.
                const RefreshPlan plan = PlanRefresh(listedPorts, listPorts());
                result.found = ProbeRecorders(plan.probe, worker_.Connections());
                result.gonePorts = plan.remove;
            } catch (const std::exception& error) {
                result.listingError = QString::fromLocal8Bit(error.what());
            }
            return result;
        },
        [this](ProbeResult result) { ApplyProbe(std::move(result), false); });
}

void TForm_DeviceSet::ApplyProbe(ProbeResult result, bool scan) {
    // When listing failed, found and gonePorts stay empty, so the message is the only effect and
    // the list stays as it was.
    if (!result.listingError.isEmpty()) {
        Message(QMessageBox::Critical,
                tr("The serial ports could not be listed:") + "\n" + result.listingError);
        return;
    }
    // A scan appends every recorder found, then selects the first entry once; a refresh goes
    // through AddDevice and RemoveDevice, which change the selection only for a recorder that came
    // back or went.
    if (scan) {
        for (FoundRecorder& device : result.found) {
            ui_->RzComboBox_DevList->addItem(NameOf(*device));
            devices.push_back(std::move(device));
        }
        // If the scan found nothing, no list is published and nothing is selected.
        if (ui_->RzComboBox_DevList->count() > 0) {
            ui_->RzComboBox_DevList->setCurrentIndex(0);
            PublishDeviceList();
            // Entry 0 and devices[0] are the same recorder when the list was empty before the
            // scan, as it is when FormCreate starts it.
            SelectDeviceAt(0);
        }
        return;
    }
    for (FoundRecorder& device : result.found)
        AddDevice(std::move(device));
    // Additions come before removals, and the list is published once after both.
    for (const std::string& port : result.gonePorts)
        RemoveDevice(port);
    PublishDeviceList();
}

void TForm_DeviceSet::AddDevice(FoundRecorder device) {
    const QString name = NameOf(*device);
    devices.push_back(std::move(device));
    QComboBox& list = *ui_->RzComboBox_DevList;
    list.addItem(name);
    // The first recorder in an empty list becomes the selected one and is read.
    if (list.count() == 1) {
        list.setCurrentIndex(0);
        SelectDevice(name);
    } else if (name == ui_->RzLabelSerialNum->text()) {
        // The recorder shown went away and came back.
        list.setCurrentIndex(list.count() - 1);
        SelectDevice(name);
    }
}

void TForm_DeviceSet::RemoveDevice(const std::string& portName) {
    // Matched by port name; only the first recorder on that port is removed.
    const auto found = std::find_if(devices.begin(), devices.end(), [&](const auto& device) {
        return device->GetPortName() == portName;
    });
    if (found == devices.end())
        return;
    // The copy keeps the recorder alive after erase, for its name, Close and the comparison with
    // currentDevice.
    const std::shared_ptr<CDeviceComBase> device = *found;
    devices.erase(found);
    const QString name = NameOf(*device);
    device->Close();
    QComboBox& list = *ui_->RzComboBox_DevList;
    // The entry is found by exact, case-sensitive name; with two recorders of the same name, the
    // first matching entry goes.
    const int entry = list.findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0)
        list.removeItem(entry);
    // The values shown stay; only the status says that the recorder went.
    if (device == currentDevice) {
        // With currentDevice reset, command buttons then report that no recorder is connected.
        ShowConnected(false);
        currentDevice.reset();
    }
}

void TForm_DeviceSet::DisconnectDevice(const QString& name) {
    // Goes by name, so with duplicate names only the first recorder is closed.
    const auto found = std::find_if(devices.begin(), devices.end(),
                                    [&](const auto& device) { return NameOf(*device) == name; });
    if (found != devices.end())
        RemoveDevice((*found)->GetPortName());
    // Published even when no recorder had that name.
    PublishDeviceList();
}

void TForm_DeviceSet::PublishDeviceList() {
    emit deviceListPublished(DeviceNames());
}

void TForm_DeviceSet::SelectDevice(const QString& name) {
    const auto found = std::find_if(devices.begin(), devices.end(),
                                    [&](const auto& device) { return NameOf(*device) == name; });
    if (found != devices.end())
        SelectDeviceAt(static_cast<int>(found - devices.begin()));
}

void TForm_DeviceSet::SelectDeviceAt(int position) {
    // Out-of-range positions are ignored, which also covers an empty list.
    if (position < 0 || position >= static_cast<int>(devices.size()))
        return;
    currentDevice = devices[static_cast<std::size_t>(position)];
    // The callback keeps the recorder it read, so that when the result arrives it can tell whether
    // that recorder is still the selected one.
    ReadDeviceInfo([this, device = currentDevice](bool read) {
        if (device != currentDevice)
            return; // another recorder was selected meanwhile, or this one went
        if (!read) {
            Message(QMessageBox::Warning,
                    tr("Get device information failed, \nplease check the connection with device"));
            ShowConnected(false);
            return;
        }
        ShowDeviceInfo();
        ShowConnected(true);
        QComboBox& list = *ui_->RzComboBox_DevList;
        const QString name = NameOf(*device);
        // Every entry with that name becomes current in turn, so with duplicates the last one
        // stays selected; setCurrentIndex does not fire activated, so no new read starts.
        for (int i = 0; i < list.count(); ++i) {
            if (list.itemText(i) == name)
                list.setCurrentIndex(i);
        }
    });
}

void TForm_DeviceSet::ReadDeviceInfo(std::function<void(bool read)> done) {
    const std::shared_ptr<CDeviceComBase> device = currentDevice;
    // Here done(false) runs at once on the window's thread and no worker job is queued, so IsBusy
    // never turns true.
    if (device == nullptr || !device->IsOpen()) {
        Message(QMessageBox::Critical, tr("Not connceted with device"));
        done(false);
        return;
    }
    // The job yields true when ReadAllValues returns no value, which done takes as a successful
    // read.
    worker_.Run([device] { return !ReadAllValues(*device).has_value(); }, std::move(done));
}

void TForm_DeviceSet::ShowDeviceInfo() {
    if (currentDevice == nullptr)
        return;
    const DeviceInfo info = currentDevice->GetInfo();
    const CodePage codePage = EditionCodePage();
    const auto text = [codePage](const auto& field) {
        return FromStd(DecodeText(TextOf(field), codePage));
    };
    // findText gives -1 when the recorder's value is not among the choices, and index -1 leaves
    // the combo box with no selection.
    ui_->RzComboBox_ActiveValue->setCurrentIndex(ui_->RzComboBox_ActiveValue->findText(
        FromStd(TriggerValueText(info.triggerValue)), Qt::MatchExactly));
    // AddDevice and ImportConfiguration read this label back as the name of the recorder shown.
    ui_->RzLabelSerialNum->setText(text(info.deviceName));
    ui_->RzLabel_SoftVer->setText(text(info.softwareVersion));
    ui_->RzLabel_DataFormat->setText(text(info.formatVersion));
    ShowTransportInfo(*ui_, info.transport, codePage);
    ShowClock(info.time);
}

void TForm_DeviceSet::ShowClock(const DeviceTime& time) {
    ui_->RzClockStatus_DevDateTime->setText(FromStd(DeviceClockText(time)));
}

void TForm_DeviceSet::ShowConnected(bool connected) {
    ui_->RzLabel_DevState->setText(connected ? tr("Connected") : tr("Not connected"));
}

void TForm_DeviceSet::OnDevListChange(int index) {
    // Ignored while busy and for index -1, which means no entry.
    if (!IsBusy() && index >= 0)
        SelectDevice(ui_->RzComboBox_DevList->itemText(index));
}

std::shared_ptr<CDeviceComBase> TForm_DeviceSet::DeviceForCommand(QMessageBox::Icon notConnected) {
    // While a command runs the click is dropped with no message.
    if (IsBusy())
        return nullptr;
    if (currentDevice != nullptr && currentDevice->IsOpen())
        return currentDevice;
    Message(notConnected, tr("Not connected with device"));
    return nullptr;
}

void TForm_DeviceSet::RzButton_GetDevTimeClick() {
    const auto device = DeviceForCommand(QMessageBox::Information);
    if (device == nullptr)
        return;
    // Carries both the success flag and the time read from the worker to the window's thread.
    struct Reading {
        bool read = false;
        DeviceTime time;
    };
    worker_.Run(
        [device] {
            Reading reading;
            reading.read = device->GetTime(reading.time);
            return reading;
        },
        [this](Reading reading) {
            if (!reading.read) {
                Message(QMessageBox::Critical, tr("Get time failed"));
                return;
            }
            ShowClock(reading.time);
            // The device clock label is enabled once a time has been read.
            ui_->RzClockStatus_DevDateTime->setEnabled(true);
        });
}

void TForm_DeviceSet::RzButton_SetDevTimeAsLocalClick() {
    if (const auto device = DeviceForCommand())
        SetClock(device, LocalClockNow());
}

void TForm_DeviceSet::RzButton_SetDevDateTimeClick() {
    const auto device = DeviceForCommand();
    if (device == nullptr)
        return;
    const QDate date = ui_->RzDateTimeEdit_Date->date();
    DeviceTime time;
    time.year = date.year();
    time.month = date.month();
    time.day = date.day();
    // The entries' positions are their values.
    time.hour = ui_->RzComboBox_Hour->currentIndex();
    time.minute = ui_->RzComboBox_Minute->currentIndex();
    time.second = ui_->RzComboBox_Second->currentIndex();
    SetClock(device, time);
}

// Both functions capture the same time: the worker sends it, and on success the window shows that
// value without reading the clock back.
void TForm_DeviceSet::SetClock(const std::shared_ptr<CDeviceComBase>& device,
                               const DeviceTime& time) {
    worker_.Run([device, time] { return device->SetTime(time); },
                [this, time](bool set) {
                    if (set)
                        ShowClock(time);
                    SayWhetherSet(set, tr("Set successed", "clock"), tr("Set failed", "clock"));
                });
}

void TForm_DeviceSet::SayWhetherSet(bool set, const QString& succeeded, const QString& failed) {
    if (set)
        Message(QMessageBox::Information, succeeded);
    else
        Message(QMessageBox::Critical, failed);
}

void TForm_DeviceSet::RzButton_SetThresholdClick() {
    const auto device = DeviceForCommand();
    if (device == nullptr)
        return;
    // Parsed from the selected entry's text; a text that does not parse gives no value, and
    // nothing is sent.
    const std::optional<float> trigger =
        ParseTriggerValue(ui_->RzComboBox_ActiveValue->currentText().toStdString());
    if (!trigger) {
        Message(QMessageBox::Warning, tr("Please choose a trigger value"));
        return;
    }
    // The lower trigger limit 16.0 g goes out as the byte 0.
    worker_.Run([device, value = *trigger] { return device->SetThresholds(value, 16.0F); },
                [this](bool set) {
                    SayWhetherSet(set, tr("Set successed", "trigger value"),
                                  tr("Set failed", "trigger value"));
                });
}

void TForm_DeviceSet::RzButton_SetTransInfoClick() {
    const auto device = DeviceForCommand();
    if (device == nullptr)
        return;
    TransportInfo transport;
    // ReadTransportInfo fills transport from the page's fields and returns a non-empty text when a
    // field cannot be used; in that case nothing is sent.
    if (const QString problem = ReadTransportInfo(*ui_, EditionCodePage(), transport);
        !problem.isEmpty()) {
        Message(QMessageBox::Warning, problem);
        return;
    }
    // transport is copied into the job, so later edits on the page do not affect what is sent.
    worker_.Run([device, transport] { return device->SetTransportInfo(transport); },
                [this](bool set) {
                    SayWhetherSet(set, tr("Set successed", "transport information"),
                                  tr("Set failed", "transport information"));
                });
}

} // namespace joltscope
