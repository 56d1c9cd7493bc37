// The simulated recorder's serial port: a pseudo-terminal whose other side programs open
// like any serial port.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "sim/faults.h"

namespace joltscope::sim {

class PtyPort {
public:
    // Answers the bytes of one read with the transmissions to send.
    using Handler = std::function<std::vector<Transmission>(std::span<const std::uint8_t>)>;

    // Creates the pseudo-terminal and, when link is not empty, a symbolic link to it there
    // (replacing an old link). Throws std::runtime_error when either fails.
    explicit PtyPort(const std::filesystem::path& link = {});
    ~PtyPort();
    PtyPort(const PtyPort&) = delete;
    PtyPort& operator=(const PtyPort&) = delete;

    // The path programs open, such as /dev/pts/3.
    const std::string& Path() const { return path_; }

    // Serves until Stop(): passes what arrives to the handler and sends its transmissions at
    // their times, while further requests keep arriving.
    void Run(const Handler& handler);
    // Ends Run. Safe from a signal handler and from another thread.
    void Stop();

private:
    void SendDue(std::chrono::steady_clock::time_point now);

    int masterFd_ = -1;
    int terminalFd_ = -1; // held open so the line stays up between the programs that open it
    int stopFd_ = -1;
    std::string path_;
    std::filesystem::path link_;
    std::multimap<std::chrono::steady_clock::time_point, std::vector<std::uint8_t>> scheduled_;
};

} // namespace joltscope::sim
