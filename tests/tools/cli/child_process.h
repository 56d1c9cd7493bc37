// Runs the built tools as separate processes, as scripts would.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace joltscope::testing {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program to its end and collects what it printed.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);

// A program left running until destruction, which ends it with SIGTERM.
class BackgroundProcess {
public:
    BackgroundProcess(const std::string& program, const std::vector<std::string>& args);
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    // The first line the program printed, waiting for it at most timeout; empty when none.
    std::string FirstLine(std::chrono::milliseconds timeout = std::chrono::seconds(5));

private:
    int pid_ = -1;
    int outFd_ = -1;
};

} // namespace joltscope::testing
