#include "core/device/port_names.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace joltscope {
namespace {

TEST(PortNamesTest, CutsThePortNameOutOfAFriendlyName) {
    struct Case {
        const char* friendlyName;
        const char* portName;
    };
    const Case cases[] = {
        {"USB Serial Port (COM5)", "COM5"},
        {"Communications Port (COM12)", "COM12"},
        {"COM3", ""},                               // listed by number: no ")"
        {"Bluetooth (ttyS0)", "Bluetooth (ttyS0)"}, // no "COM": from the start to the ")"
        {"x) COM4", ""},                            // ")" before "COM"
        {"", ""},
        {"ECOM (COM7)", "COM (COM7"}, // the first "COM" counts, even inside a word
    };
    for (const Case& c : cases)
        EXPECT_EQ(PortNameFromFriendlyName(c.friendlyName), c.portName) << c.friendlyName;
}

SSerInfo Port(std::string devicePath, std::string friendlyName = {}) {
    SSerInfo port;
    port.devicePath = std::move(devicePath);
    port.friendlyName = std::move(friendlyName);
    return port;
}

TEST(PortNamesTest, GivesOneCandidatePerPortInListOrder) {
    testing::TempDir dir;
    const auto port = dir / "ttyUSB0";
    std::fclose(std::fopen(port.c_str(), "w"));
    std::filesystem::create_symlink(port, dir / "recorder");

    const std::vector<SSerInfo> ports{
        Port("/dev/ttyUSB1", "CP2102 (ttyUSB1)"),
        Port(port.string()),
        Port("", "USB Serial Port (COM5)"),
        Port((dir / "recorder").string()), // the same port again, through a link
        Port("", "Modem (COM5)"),          // another port with an equal name
        Port("", "COM3"),
    };
    EXPECT_EQ(ListPortNames(ports),
              (std::vector<std::string>{"/dev/ttyUSB1", port.string(), "COM5", "COM5", ""}));
    EXPECT_TRUE(ListPortNames({}).empty());
}

} // namespace
} // namespace joltscope
