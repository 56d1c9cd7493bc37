/*
 * Starts programs with posix_spawn and reads their output through pipes. RunProcess pipes both
 * standard output and standard error. It closes the parent's write ends, drains both pipes with
 * poll until each reaches end of file, and only then collects the exit status. BackgroundProcess
 * pipes only standard output. It reads the first line under a deadline, and on destruction it
 * sends SIGTERM and reaps the child.
 */
#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace joltscope::testing {
namespace {

struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() {
        int fds[2];
        // O_CLOEXEC keeps both ends out of the spawned program, except where dup2 places them on
        // its standard streams. Without it, the child would hold its own write end open and the
        // parent would never see end of file.
        if (::pipe2(fds, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        read = fds[0];
        write = fds[1];
    }
};

// Starts program with its standard output (and error, when given) into the pipes' ends.
int Spawn(const std::string& program, const std::vector<std::string>& args, int outFd, int errFd) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    if (errFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + program);
    return pid;
}

int WaitForExit(int pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal reports 128 plus the signal number, the way shells do, so SIGTERM
    // (15) gives 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args) {
    Pipe out;
    Pipe err;
    const int pid = Spawn(program, args, out.write, err.write);
    ::close(out.write);
    ::close(err.write);
    ProcessResult result;
    pollfd fds[2] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}};
    std::string* texts[2] = {&result.out, &result.err};
    int open = 2;
    // Both pipes are read in the same loop, so a child that fills one pipe while the other goes
    // unread cannot stall.
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            // End of file (0) or a read error closes that pipe and counts it as done.
            if (got > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(got));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    result.exitCode = WaitForExit(pid);
    return result;
}

BackgroundProcess::BackgroundProcess(const std::string& program,
                                     const std::vector<std::string>& args) {
    Pipe out;
    pid_ = Spawn(program, args, out.write, -1);
    ::close(out.write);
    outFd_ = out.read;
}

BackgroundProcess::~BackgroundProcess() {
    ::kill(pid_, SIGTERM);
    WaitForExit(pid_);
    ::close(outFd_);
}

std::string BackgroundProcess::FirstLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string line;
    // Reading one byte at a time consumes nothing past the newline. Running out of time, a poll
    // failure or end of file returns an empty string, even if part of a line had arrived. With the
    // default 5 s and a first byte after 2 s, about 3000 ms are left for the next one.
    while (line.empty() || line.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd out{outFd_, POLLIN, 0};
        char c = 0;
        if (left.count() <= 0 || ::poll(&out, 1, static_cast<int>(left.count())) <= 0 ||
            ::read(outFd_, &c, 1) != 1)
            return {};
        line += c;
    }
    // Drops the newline itself.
    line.pop_back();
    return line;
}

} // namespace joltscope::testing
