/*
 * Creates a pseudo-terminal master and opens its terminal side in raw mode, returning both
 * descriptors and the terminal's path. Any failure closes what was opened and throws.
 */
#include "core/device/pseudo_terminal_pair.h"

#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace joltscope {

PseudoTerminalPair OpenPseudoTerminalPair(int extraMasterFlags) {
    PseudoTerminalPair pair;
    // fail closes each descriptor already opened (one not yet opened is still -1) and then throws,
    // so the caller never gets a half-open pair.
    const auto fail = [&pair](const std::string& message) {
        for (const int fd : {pair.terminalFd, pair.masterFd}) {
            if (fd >= 0)
                ::close(fd);
        }
        throw std::runtime_error(message);
    };
    pair.masterFd = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | extraMasterFlags);
    if (pair.masterFd < 0 || ::grantpt(pair.masterFd) != 0 || ::unlockpt(pair.masterFd) != 0)
        fail("cannot create a pseudo-terminal");
    // ptsname runs only after grantpt and unlockpt succeeded, because fail throws before this line
    // otherwise.
    pair.path = ::ptsname(pair.masterFd);
    pair.terminalFd = ::open(pair.path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios raw{};
    if (pair.terminalFd < 0 || ::tcgetattr(pair.terminalFd, &raw) != 0)
        fail("cannot open " + pair.path);
    ::cfmakeraw(&raw);
    if (::tcsetattr(pair.terminalFd, TCSANOW, &raw) != 0)
        fail("cannot set " + pair.path + " to raw mode");
    return pair;
}

} // namespace joltscope
