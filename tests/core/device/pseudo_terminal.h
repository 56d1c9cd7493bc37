// A pseudo-terminal for serial-port tests: the test holds the master side and plays the
// device, the code under test opens Path() as its serial port.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace joltscope::testing {

class PseudoTerminal {
public:
    // Also opens the terminal side once, in raw mode, and keeps it open so that the line
    // stays up while the code under test opens and closes it.
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const std::string& Path() const { return path_; }
    // The terminal side, for reading its line settings.
    int TerminalFd() const { return terminalFd_; }

    void Write(std::span<const std::uint8_t> bytes);
    // Reads until count bytes came or the timeout passed; returns what came.
    std::vector<std::uint8_t> Read(std::size_t count,
                                   std::chrono::milliseconds timeout = std::chrono::seconds(2));
    // Everything that arrives within the wait.
    std::vector<std::uint8_t> ReadFor(std::chrono::milliseconds wait);
    // Closes both sides: the line hangs up for whoever has it open.
    void HangUp();

private:
    int masterFd_ = -1;
    int terminalFd_ = -1;
    std::string path_;
};

// "AA 75 01" as bytes.
std::vector<std::uint8_t> Hex(std::string_view text);
// Text bytes followed by zero bytes up to width.
std::vector<std::uint8_t> Padded(std::string_view text, std::size_t width);

} // namespace joltscope::testing
