/*
 * Translates the connection's numeric line codes into termios flags and applies them to a raw-mode
 * copy of the caller's termios. Each helper maps one setting and returns false for a code it does
 * not know. ApplyLineSettings runs all the helpers before changing anything, so a rejected setting
 * leaves the caller's struct as it was.
 */
#include "core/device/line_settings.h"

#include <array>
#include <utility>

namespace joltscope {
namespace {

bool BaudConstant(int baudRate, speed_t& speed) {
    // The rate is found by linear search. A rate not in the table, such as 14400, is refused
    // instead of being rounded to a neighbour.
    static constexpr std::array<std::pair<int, speed_t>, 16> kRates{{
        {300, B300},
        {600, B600},
        {1200, B1200},
        {2400, B2400},
        {4800, B4800},
        {9600, B9600},
        {19200, B19200},
        {38400, B38400},
        {57600, B57600},
        {115200, B115200},
        {230400, B230400},
        {460800, B460800},
        {500000, B500000},
        {921600, B921600},
        {1000000, B1000000},
        {2000000, B2000000},
    }};
    for (const auto& [rate, constant] : kRates) {
        if (rate == baudRate) {
            speed = constant;
            return true;
        }
    }
    return false;
}

bool CharacterSize(int dataBits, tcflag_t& size) {
    switch (dataBits) {
    case 5:
        size = CS5;
        return true;
    case 6:
        size = CS6;
        return true;
    case 7:
        size = CS7;
        return true;
    case 8:
        size = CS8;
        return true;
    default:
        return false;
    }
}

bool ParityFlags(int parity, tcflag_t& flags) {
    switch (parity) {
    case 0:
        flags = 0;
        return true;
    case 1:
        flags = PARENB | PARODD;
        return true;
    case 2:
        flags = PARENB;
        return true;
    case 3: // mark: the parity bit is always 1
        flags = PARENB | CMSPAR | PARODD;
        return true;
    case 4: // space: the parity bit is always 0
        flags = PARENB | CMSPAR;
        return true;
    default:
        return false;
    }
}

bool StopBitFlags(int stopBits, int dataBits, tcflag_t& flags) {
    switch (stopBits) {
    case 0:
        flags = 0;
        return true;
    case 1:
        flags = CSTOPB;
        // flags is set here even when the call returns false; ApplyLineSettings then discards it.
        return dataBits == 5;
    case 2:
        flags = CSTOPB;
        return true;
    default:
        return false;
    }
}

} // namespace

bool ApplyLineSettings(termios& t, const LineSettings& settings) {
    speed_t speed = 0;
    tcflag_t size = 0;
    tcflag_t parity = 0;
    tcflag_t stop = 0;
    if (!BaudConstant(settings.baudRate, speed) || !CharacterSize(settings.dataBits, size) ||
        !ParityFlags(settings.parity, parity) ||
        !StopBitFlags(settings.stopBits, settings.dataBits, stop))
        return false;

    // The changes go to a copy, so a failing cfsetispeed or cfsetospeed leaves t untouched.
    termios raw = t;
    cfmakeraw(&raw);
    // cfmakeraw does not clear IXOFF, IXANY or INPCK. Clearing them here turns off software flow
    // control on input and input parity checking.
    raw.c_iflag &= ~(IXOFF | IXANY | INPCK);
    // The size, parity, stop and hardware flow-control bits are cleared before the chosen ones are
    // set. Without this, the CS8 set by cfmakeraw would mix with CS5 to CS7. CLOCAL ignores the
    // modem control lines and CREAD enables the receiver.
    raw.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    raw.c_cflag |= CLOCAL | CREAD | size | parity | stop;
    // Reads never block in the driver: the port waits with poll() and reads what is there.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    if (cfsetispeed(&raw, speed) != 0 || cfsetospeed(&raw, speed) != 0)
        return false;
    t = raw;
    return true;
}

} // namespace joltscope
