// The device settings window: the recorders connected to the PC, and the selected recorder's
// clock, trigger value and transport texts, read and set; on its page "Device upgrade" the
// export and import of configuration files. Every recorder command runs on the worker thread;
// while one runs, the window says so and its command buttons take no clicks.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/device/recorder_probe.h"
#include "gui/device/device_worker.h"

class QTimer;

namespace Ui {
class TForm_DeviceSet;
}

namespace joltscope {

class TForm_DeviceSet : public QDialog {
    Q_OBJECT

public:
    // The ports to probe for recorders; may throw when the ports cannot be listed.
    using PortLister = std::function<std::vector<std::string>()>;

    // Starts looking for recorders on the ports that listPorts names at once.
    explicit TForm_DeviceSet(PortLister listPorts, QWidget* parent = nullptr);
    ~TForm_DeviceSet() override;

    // Probes every port and lists the recorders found; selects the first.
    void ScanDevices();
    // Probes the ports not listed yet and drops the recorders whose port is gone.
    void RefreshDeviceList();
    // Lists a recorder that answered, and selects it when it is the only one or the one shown.
    void AddDevice(FoundRecorder device);
    void RemoveDevice(const std::string& portName);
    void SelectDevice(const QString& name);
    void SelectDeviceAt(int position);
    // Closes the first recorder of that name and drops it from the list; a refresh brings it
    // back while its port is there.
    void DisconnectDevice(const QString& name);
    // Hands the listed names to whoever listens to deviceListPublished.
    void PublishDeviceList();
    // Reads all values of the selected recorder on the worker, then calls done with the outcome.
    void ReadDeviceInfo(std::function<void(bool read)> done);
    void ShowDeviceInfo();
    void ShowConnected(bool connected);
    bool CheckPassword() const;

    // A recorder command or probe runs, or its result is being shown.
    bool IsBusy() const { return worker_.IsBusy(); }
    QStringList DeviceNames() const;

signals:
    void deviceListPublished(const QStringList& names);
    void busyChanged(bool busy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnDevListChange(int index);
    void RzButton_GetDevTimeClick();
    void RzButton_SetDevTimeAsLocalClick();
    void RzButton_SetDevDateTimeClick();
    void RzButton_SetThresholdClick();
    void RzButton_SetTransInfoClick();
    void RzButton_DevExportConfigClick();
    void RzButton_DevImportConfigClick();

private:
    struct ProbeResult {
        std::vector<FoundRecorder> found;
        std::vector<std::string> gonePorts;
        QString listingError; // the ports could not be listed
    };

    void FormCreate();
    void ConnectHandlers();
    bool DevDateOnKeyPress();
    void ShowBusy(bool busy);
    void ShowClock(const DeviceTime& time);
    void Message(QMessageBox::Icon kind, const QString& text);
    // The selected recorder for a command button: none while a command runs (the click is
    // ignored), and none when it is not open, which a message of the given kind says.
    std::shared_ptr<CDeviceComBase>
    DeviceForCommand(QMessageBox::Icon notConnected = QMessageBox::Critical);
    // The selected recorder for a configuration button, once the password is right; otherwise
    // none, with the message that says why.
    std::shared_ptr<CDeviceComBase> DeviceForConfiguration();
    QString NameOf(const CDeviceComBase& device) const;
    void ApplyProbe(ProbeResult result, bool scan);
    // Sets the clock on the worker and says how it went.
    void SetClock(const std::shared_ptr<CDeviceComBase>& device, const DeviceTime& time);
    void SayWhetherSet(bool set, const QString& succeeded, const QString& failed);
    // The file type choice of both configuration file dialogs.
    static QString ConfigFilter();
    void ExportConfiguration(const std::shared_ptr<CDeviceComBase>& device);
    void ImportConfiguration(const std::shared_ptr<CDeviceComBase>& device,
                             const DeviceInfo& config);

    std::unique_ptr<Ui::TForm_DeviceSet> ui_;
    PortLister listPorts_;
    std::vector<std::shared_ptr<CDeviceComBase>> devices;
    std::shared_ptr<CDeviceComBase> currentDevice;
    QTimer* localClock_ = nullptr;
    // Last, so that it goes first: it cancels what runs and joins its thread before the
    // recorders and the controls above go.
    DeviceWorker worker_{this};
};

} // namespace joltscope
