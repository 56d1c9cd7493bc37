// A new pseudo-terminal for whoever plays a recorder: the simulator and the serial-port tests.
#pragma once

#include <string>

namespace joltscope {

// The master side plays the device; programs open path as their serial port. The terminal side
// is opened once in raw mode (an echo would send a device's own replies back to it) and held, so
// the line stays up while programs open and close the port.
struct PseudoTerminalPair {
    int masterFd = -1;
    int terminalFd = -1;
    std::string path;
};

// Opens the master side with O_RDWR | O_NOCTTY | O_CLOEXEC plus extraMasterFlags (e.g. O_NONBLOCK).
// Throws std::runtime_error, leaving nothing open, when the system refuses.
PseudoTerminalPair OpenPseudoTerminalPair(int extraMasterFlags = 0);

} // namespace joltscope
