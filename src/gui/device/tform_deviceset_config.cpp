// The page "Device upgrade": export and import of configuration files behind the password.
#include <QFileDialog>

#include <algorithm>

#include "core/device/config_file.h"
#include "core/device/recorder_sequences.h"
#include "gui/app/edition.h"
#include "gui/device/tform_deviceset.h"
#include "ui_TForm_DeviceSet.h"

namespace joltscope {
namespace {

// Joins the failed commands' names with ", " for the import warning; each command is narrowed to a
// byte for CommandName.
QString CommandNames(const std::vector<FailedCommand>& commands) {
    QStringList names;
    for (const FailedCommand& failed : commands)
        names.append(
            QString::fromStdString(CommandName(static_cast<std::uint8_t>(failed.command))));
    return names.join(QStringLiteral(", "));
}

} // namespace

QString TForm_DeviceSet::ConfigFilter() {
    // Two filters separated by ";;", the separator QFileDialog expects: .config files first, then
    // all files.
    return tr("CONFIG files(*.config)") + QStringLiteral(";;") + tr("All files (*)");
}

bool TForm_DeviceSet::CheckPassword() const {
    // The free function needs joltscope:: here, because this member of the same name hides it.
    return joltscope::CheckPassword(ui_->RzEdit_Password->text().toStdString());
}

// Unlike DeviceForCommand, the recorder need not be open here; ReadDeviceInfo and the import job
// check that themselves.
std::shared_ptr<CDeviceComBase> TForm_DeviceSet::DeviceForConfiguration() {
    if (IsBusy())
        return nullptr;
    if (currentDevice == nullptr) {
        Message(QMessageBox::Warning, tr("Not connected with device", "configuration"));
        return nullptr;
    }
    if (!CheckPassword()) {
        Message(QMessageBox::Warning, tr("Please input password"));
        return nullptr;
    }
    return currentDevice;
}

void TForm_DeviceSet::RzButton_DevExportConfigClick() {
    if (DeviceForConfiguration() == nullptr)
        return;
    // Export reads all values again first, so the file holds what the recorder carries now; the
    // recorder is the one selected at the click, even if the selection changes before the read
    // ends.
    ReadDeviceInfo([this, device = currentDevice](bool read) {
        if (!read) {
            Message(QMessageBox::Warning, tr("Get the device information failed,  please check "
                                             "the connection with device"));
            return;
        }
        ExportConfiguration(device);
    });
}

void TForm_DeviceSet::ExportConfiguration(const std::shared_ptr<CDeviceComBase>& device) {
    const DeviceInfo info = device->GetInfo();
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(ConfigFilter());
    // The recorder's name is the suggested file name.
    dialog.selectFile(NameOf(*device));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const std::filesystem::path target =
        ConfigFilePath(dialog.selectedFiles().constFirst().toStdString());
    // WriteConfigFile returns a problem text on failure and no value on success.
    if (const auto problem = WriteConfigFile(target, info)) {
        Message(QMessageBox::Warning,
                tr("Export failed") + "\n" + QString::fromStdString(*problem));
        return;
    }
    Message(QMessageBox::Information, tr("Export successed"));
}

void TForm_DeviceSet::RzButton_DevImportConfigClick() {
    const auto device = DeviceForConfiguration();
    if (device == nullptr)
        return;
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile lets the dialog accept a name that does not exist; such a name then fails in
    // ReadConfigFile.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(ConfigFilter());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const ConfigFileRead file = ReadConfigFile(dialog.selectedFiles().constFirst().toStdString());
    // Each of the three statuses ends the click; only Read goes on to the recorder.
    switch (file.status) {
    case ConfigFileRead::Status::CannotOpen:
        Message(QMessageBox::Warning,
                tr("Import failed") + "\n" + QString::fromLocal8Bit(file.reason.c_str()));
        return;
    case ConfigFileRead::Status::WrongSize:
        Message(QMessageBox::Warning, tr("File is not available"));
        return;
    case ConfigFileRead::Status::Read:
        ImportConfiguration(device, file.info);
        return;
    }
}

void TForm_DeviceSet::ImportConfiguration(const std::shared_ptr<CDeviceComBase>& device,
                                          const DeviceInfo& config) {
    struct Outcome {
        std::vector<FailedCommand> failed;
        bool readBack = false;
        bool wasOpen = false;
    };
    // The name shown before the import is the key for the entry to rename afterwards, because the
    // import may change the recorder's name.
    const QString shownName = ui_->RzLabelSerialNum->text();
    worker_.Run(
        [device, config] {
            Outcome outcome;
            // Taken before the import; when false, no read back is tried and the window reports
            // that the recorder is not connected.
            outcome.wasOpen = device->IsOpen();
            outcome.failed = joltscope::ImportConfiguration(*device, config);
            outcome.readBack = outcome.wasOpen && !ReadAllValues(*device).has_value();
            return outcome;
        },
        [this, device, config, shownName](Outcome outcome) {
            if (!outcome.wasOpen)
                Message(QMessageBox::Critical, tr("Not connceted with device"));
            // The values are shown only if this recorder is still the selected one.
            if (device == currentDevice)
                ShowDeviceInfo();
            // The name the recorder carries now: as read back, or as sent when it took it.
            const bool nameSent = std::none_of(
                outcome.failed.begin(), outcome.failed.end(), [](const FailedCommand& failed) {
                    return failed.command == DeviceCommand::SetDeviceName;
                });
            QString name;
            // A name read back wins; otherwise the configuration's name, if its command did not
            // fail; otherwise the name stays empty and the entry keeps its old text.
            if (outcome.readBack)
                name = NameOf(*device);
            else if (nameSent)
                name = QString::fromStdString(
                    DecodeText(TextOf(config.deviceName), EditionCodePage()));
            QComboBox& list = *ui_->RzComboBox_DevList;
            const int entry = list.findText(shownName, Qt::MatchExactly | Qt::MatchCaseSensitive);
            // Renamed only when a new name is known and the old name is still in the list.
            if (!name.isEmpty() && entry >= 0) {
                list.setItemText(entry, name);
                list.setCurrentIndex(entry);
            }
            // Published even when nothing was renamed.
            PublishDeviceList();
            // Any failed command turns the result into a warning that lists them: if only
            // SetDeviceName failed and nothing was read back, the entry keeps its old name and the
            // warning names that one command.
            if (outcome.failed.empty())
                Message(QMessageBox::Information, tr("Import successed"));
            else
                Message(QMessageBox::Warning,
                        tr("Import failed") + "\n" +
                            tr("These commands failed: %1").arg(CommandNames(outcome.failed)));
        });
}

} // namespace joltscope
