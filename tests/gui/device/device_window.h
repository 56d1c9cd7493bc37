// Recorders simulated on pseudo-terminals behind links in a test folder, and the device
// settings window, alone or inside the main window, searching only those links.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/app/tform_main.h"
#include "gui/device/serial_port_list.h"
#include "gui/device/tform_deviceset.h"
#include "sim/served_recorder.h"
#include "support/named_control.h"
#include "support/system_root_fixture.h"
#include "support/temp_dir.h"

namespace joltscope::testing {

inline QString Text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Plugging a recorder in makes its link; unplugging it removes the link and the port.
class Recorders {
public:
    std::filesystem::path Link(const std::string& name) const { return dir_ / name; }
    // Every link ever plugged, in the order first plugged: the ports the windows search.
    QStringList Ports() const { return ports_; }

    sim::ServedRecorder& Plug(const std::string& name, std::vector<std::string> options = {}) {
        const std::string link = Link(name).string();
        options.insert(options.end(), {"--name", name, "--link", link});
        const std::vector<std::string_view> views(options.begin(), options.end());
        auto& recorder = plugged_[name];
        recorder.reset(); // a recorder plugged in again gets a new port
        recorder = std::make_unique<sim::ServedRecorder>(views);
        if (!ports_.contains(Text(Link(name))))
            ports_.append(Text(Link(name)));
        return *recorder;
    }
    void Unplug(const std::string& name) { plugged_.erase(name); }
    sim::ServedRecorder& operator[](const std::string& name) { return *plugged_.at(name); }

    // Codes of the requests a recorder received.
    std::vector<std::uint8_t> Codes(const std::string& name) {
        std::vector<std::uint8_t> codes;
        for (const sim::Request& request : plugged_.at(name)->Requests())
            codes.push_back(request.code);
        return codes;
    }
    // The payload of the last request with this code; empty when none came.
    std::vector<std::uint8_t> LastPayload(const std::string& name, DeviceCommand command) {
        std::vector<std::uint8_t> payload;
        for (const sim::Request& request : plugged_.at(name)->Requests()) {
            if (request.code == static_cast<std::uint8_t>(command))
                payload = request.payload;
        }
        return payload;
    }
    int Count(const std::string& name, DeviceCommand command) {
        const std::vector<std::uint8_t> codes = Codes(name);
        return static_cast<int>(
            std::count(codes.begin(), codes.end(), static_cast<std::uint8_t>(command)));
    }

    TempDir dir_;

private:
    std::map<std::string, std::unique_ptr<sim::ServedRecorder>> plugged_;
    QStringList ports_;
};

// The window's searches find the recorders' links that are there, and none of the system's ports.
inline TForm_DeviceSet::PortLister LinksOf(const Recorders& recorders) {
    return [&recorders] { return CandidatePortNames(recorders.Ports(), false); };
}

inline bool Idle(const TForm_DeviceSet& window) {
    return !window.IsBusy();
}

inline QString TextOf(const QObject& window, const char* label) {
    return Control<QLabel>(window, label).text();
}

inline void Click(const QObject& window, const char* button) {
    QTest::mouseClick(&Control<QPushButton>(window, button), Qt::LeftButton);
}

inline QStringList ListTexts(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.item(i)->text());
    return texts;
}

// The main window on a system without card volumes, searching the recorders' links only.
struct MainWindow {
    explicit MainWindow(const Recorders& recorders) {
        ProgramOptions options;
        options.systemRoot = Text(system.root());
        options.serialPorts = recorders.Ports();
        options.systemSerialPorts = false;
        main = std::make_unique<TForm_Main>(options);
        deviceSet = main->findChild<TForm_DeviceSet*>();
        list = main->findChild<QListWidget*>(QStringLiteral("RzListBox_DeviceList"));
    }
    TempDir dir;
    SystemRootFixture system{dir / "system"};
    std::unique_ptr<TForm_Main> main;
    TForm_DeviceSet* deviceSet = nullptr;
    QListWidget* list = nullptr;
};

} // namespace joltscope::testing
