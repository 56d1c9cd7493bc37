// Serial line settings in the codes the recorder connection uses, and their termios form.
#pragma once

#include <termios.h>

namespace joltscope {

// Parity codes: 0 none, 1 odd, 2 even, 3 mark, 4 space.
// Stop-bit codes: 0 one, 1 one and a half, 2 two.
struct LineSettings {
    int baudRate = 115200;
    int parity = 0;
    int dataBits = 8;
    int stopBits = 0;
};

// Puts t into raw mode (no echo, no line editing, no flow control, no byte translation)
// with the given settings. False, leaving t unchanged, when the line cannot take them:
// an unknown baud rate or code, data bits outside 5..8, or one and a half stop bits with
// more than 5 data bits (a UART sends 1.5 stop bits only for 5-bit characters).
bool ApplyLineSettings(termios& t, const LineSettings& settings);

} // namespace joltscope
