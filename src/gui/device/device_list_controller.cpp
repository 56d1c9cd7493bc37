/*
 * Connects the main window's device list to the device settings window. The constructor subscribes
 * to the window's deviceListPublished signal, so each published list replaces the list's entries
 * through ShowNames. Each command asks ReadyDeviceSet for the window, which returns it only while
 * it exists and is not busy. deviceSet_ is a QPointer, so it reads as null once the window has
 * been destroyed.
 */
#include "gui/device/device_list_controller.h"

#include <QListWidget>

#include "gui/device/tform_deviceset.h"

namespace joltscope {

DeviceListController::DeviceListController(TForm_DeviceSet* deviceSet, QListWidget* deviceList,
                                           QObject* parent)
    : QObject(parent)
    , deviceSet_(deviceSet)
    , deviceList_(deviceList) {
    if (deviceSet_ != nullptr)
        connect(deviceSet_, &TForm_DeviceSet::deviceListPublished, this,
                &DeviceListController::ShowNames);
}

TForm_DeviceSet* DeviceListController::ReadyDeviceSet() const {
    // Every command that talks to recorders goes through this check. It returns null both when the
    // window is gone and while it is busy.
    return deviceSet_ != nullptr && !deviceSet_->IsBusy() ? deviceSet_ : nullptr;
}

QString DeviceListController::SelectedName() const {
    const QListWidgetItem* selected = deviceList_->currentItem();
    // The current item may exist without being selected. In that case an empty name is returned
    // rather than the text of an unselected entry.
    return selected != nullptr && selected->isSelected() ? selected->text() : QString();
}

void DeviceListController::ShowNames(const QStringList& names) {
    deviceList_->clear();
    deviceList_->addItems(names);
}

void DeviceListController::ShowSettings() {
    if (deviceSet_ != nullptr)
        deviceSet_->exec();
}

void DeviceListController::SelectAndShowSettings() {
    // An empty list or a missing window does nothing at all. A busy window is still shown; only
    // the selection of the recorder is skipped.
    if (deviceList_->count() == 0 || deviceSet_ == nullptr)
        return;
    if (TForm_DeviceSet* deviceSet = ReadyDeviceSet())
        deviceSet->SelectDevice(SelectedName()); // no entry selected matches no recorder
    deviceSet_->exec();
}

void DeviceListController::Refresh() {
    if (TForm_DeviceSet* deviceSet = ReadyDeviceSet())
        deviceSet->RefreshDeviceList();
}

void DeviceListController::DisconnectSelected() {
    // With no entries there is nothing to disconnect. Otherwise the call goes through only when
    // the window is ready.
    if (deviceList_->count() == 0)
        return;
    if (TForm_DeviceSet* deviceSet = ReadyDeviceSet())
        deviceSet->DisconnectDevice(SelectedName());
}

} // namespace joltscope
