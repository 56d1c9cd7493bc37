// The serial ports present on the PC, and the names under which the recorder connection
// opens them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace joltscope {

// One serial port found on the PC.
struct SSerInfo {
    std::string devicePath;   // path under which the port opens, such as /dev/ttyUSB0
    std::string portName;     // short name such as ttyUSB0 or COM5; may be empty
    std::string friendlyName; // name for display, normally ending in "(portName)"
    bool isUsb = false;
    std::string description;
};

// The port name inside a friendly name: the text from the first "COM" up to the first ")",
// so "USB Serial Port (COM5)" gives "COM5". Empty when there is no ")" after a "COM"; a name
// with a ")" but no "COM" gives its beginning up to the ")".
std::string PortNameFromFriendlyName(std::string_view friendlyName);

// The candidate names to probe for recorders, one per port, in the order of the list: a
// port's device path, or, for a port listed without one, the name cut from its friendly name.
// A port listed twice under the same path (found by the system and also named on the
// command line) is a candidate once.
std::vector<std::string> ListPortNames(const std::vector<SSerInfo>& ports);

} // namespace joltscope
