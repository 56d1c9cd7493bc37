// The main window's side of the device settings window: its recorder list on the page "Online
// device" mirrors the window's, a double click selects a recorder and shows the window, and the
// list's refresh button and pop-up item "断开" act on the window's list. While the window talks
// to a recorder these ask nothing of it.
#pragma once

#include <QObject>
#include <QPointer>

class QListWidget;

namespace joltscope {

class TForm_DeviceSet;

class DeviceListController : public QObject {
    Q_OBJECT

public:
    // deviceSet may be nullptr (the window is gone); the list is the main window's.
    DeviceListController(TForm_DeviceSet* deviceSet, QListWidget* deviceList, QObject* parent);

    // "Device Set": shows the settings window modally.
    void ShowSettings();
    // Double click: selects the recorder of the selected entry, then shows the window.
    void SelectAndShowSettings();
    void Refresh();
    // "断开": disconnects the recorder of the selected entry.
    void DisconnectSelected();

private:
    TForm_DeviceSet* ReadyDeviceSet() const;
    QString SelectedName() const;
    void ShowNames(const QStringList& names);

    QPointer<TForm_DeviceSet> deviceSet_;
    QListWidget* deviceList_;
};

} // namespace joltscope
