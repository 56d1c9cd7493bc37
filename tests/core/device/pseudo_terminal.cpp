/*
 * Implements the test's pseudo-terminal helper and byte-building helpers. The constructor takes
 * the master and terminal descriptors from OpenPseudoTerminalPair. Write and Read work on the
 * master side. HangUp, which the destructor also calls, closes both descriptors.
 */
#include "pseudo_terminal.h"

#include <cerrno>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "core/device/pseudo_terminal_pair.h"

namespace joltscope::testing {

PseudoTerminal::PseudoTerminal() {
    PseudoTerminalPair pair = OpenPseudoTerminalPair();
    masterFd_ = pair.masterFd;
    terminalFd_ = pair.terminalFd;
    path_ = std::move(pair.path);
}

PseudoTerminal::~PseudoTerminal() {
    HangUp();
}

// Loops over partial writes and retries on EINTR; any other error throws, failing the test.
void PseudoTerminal::Write(std::span<const std::uint8_t> bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t sent = ::write(masterFd_, bytes.data() + written, bytes.size() - written);
        if (sent < 0 && errno != EINTR)
            throw std::runtime_error("cannot write to the pseudo-terminal");
        if (sent > 0)
            written += static_cast<std::size_t>(sent);
    }
}

// All waits share one deadline, so the total time stays within timeout however the bytes trickle
// in.
std::vector<std::uint8_t> PseudoTerminal::Read(std::size_t count,
                                               std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::vector<std::uint8_t> bytes;
    while (bytes.size() < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd master{masterFd_, POLLIN, 0};
        // Stops on timeout or a poll error and returns what came so far, possibly fewer than count
        // bytes.
        if (left.count() <= 0 || ::poll(&master, 1, static_cast<int>(left.count())) <= 0)
            break;
        std::uint8_t buffer[256];
        // Reads no more than is still missing, so bytes beyond count stay queued for the next
        // read.
        const ssize_t got =
            ::read(masterFd_, buffer, std::min(sizeof buffer, count - bytes.size()));
        if (got <= 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

std::vector<std::uint8_t> PseudoTerminal::ReadFor(std::chrono::milliseconds wait) {
    // SIZE_MAX cannot be reached, so only the wait ends the read.
    return Read(SIZE_MAX, wait);
}

void PseudoTerminal::HangUp() {
    if (terminalFd_ >= 0)
        ::close(terminalFd_);
    if (masterFd_ >= 0)
        ::close(masterFd_);
    // Setting both to -1 makes a second HangUp, such as the destructor's after an explicit call,
    // close nothing.
    terminalFd_ = masterFd_ = -1;
}

std::vector<std::uint8_t> Hex(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    std::string digits;
    for (const char c : text) {
        if (c == ' ')
            continue;
        digits += c;
        // Spaces are skipped and digits taken in pairs, so an odd trailing digit is dropped.
        if (digits.size() == 2) {
            bytes.push_back(static_cast<std::uint8_t>(std::stoul(digits, nullptr, 16)));
            digits.clear();
        }
    }
    return bytes;
}

std::vector<std::uint8_t> Padded(std::string_view text, std::size_t width) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // resize also truncates text longer than width.
    bytes.resize(width, 0);
    return bytes;
}

} // namespace joltscope::testing
