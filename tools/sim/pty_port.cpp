/*
 * Serves the recorder side of a pseudo-terminal in one poll loop. Run waits on the master end and
 * on an eventfd, with a timeout set by the earliest scheduled transmission. Each read goes to the
 * handler. Its transmissions are stored in scheduled_, timed from the moment the read completed.
 * SendDue writes every transmission whose time has come, earliest first. Stop writes to the
 * eventfd, which makes Run return at its next wake-up.
 */
#include "sim/pty_port.h"

#include <cerrno>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "core/device/pseudo_terminal_pair.h"

namespace joltscope::sim {

PtyPort::PtyPort(const std::filesystem::path& link) {
    PseudoTerminalPair pair = OpenPseudoTerminalPair(O_NONBLOCK);
    masterFd_ = pair.masterFd;
    terminalFd_ = pair.terminalFd;
    path_ = std::move(pair.path);
    stopFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stopFd_ < 0)
        throw std::runtime_error("cannot create an event");
    if (!link.empty()) {
        std::error_code ignored;
        // Any existing file at link is removed first, with errors ignored. link_ is set only after
        // create_symlink succeeds, so the destructor removes only a link this port made.
        std::filesystem::remove(link, ignored);
        std::filesystem::create_symlink(path_, link); // throws with the reason
        link_ = link;
    }
}

PtyPort::~PtyPort() {
    if (!link_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(link_, ignored);
    }
    for (const int fd : {stopFd_, terminalFd_, masterFd_}) {
        if (fd >= 0)
            ::close(fd);
    }
}

// Writing to the eventfd only raises its counter; poll in Run then sees stopFd_ readable. The
// write's result is ignored.
void PtyPort::Stop() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(stopFd_, &one, sizeof one);
}

void PtyPort::Run(const Handler& handler) {
    using namespace std::chrono;
    while (true) {
        // -1 makes poll wait with no limit when nothing is scheduled. Rounding the wait up keeps
        // poll from waking just before the due time, and an overdue transmission gives 0.
        int timeout = -1;
        if (!scheduled_.empty()) {
            const auto wait = ceil<milliseconds>(scheduled_.begin()->first - steady_clock::now());
            timeout = static_cast<int>(std::max<milliseconds::rep>(wait.count(), 0));
        }
        pollfd fds[2] = {{masterFd_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
        // An interrupted poll, such as one cut short by SIGINT, is not an error. The loop goes on,
        // and the stop event is seen on the next check.
        if (::poll(fds, 2, timeout) < 0 && errno != EINTR)
            throw std::runtime_error("cannot wait for the port");
        // The stop check comes before reading, so transmissions still scheduled are never sent.
        if (fds[1].revents != 0)
            return;
        const auto now = steady_clock::now();
        if ((fds[0].revents & POLLIN) != 0) {
            std::uint8_t buffer[1024];
            // A read of zero bytes, or -1 for a non-blocking read with nothing ready, is skipped.
            const ssize_t got = ::read(masterFd_, buffer, sizeof buffer);
            if (got > 0) {
                for (Transmission& transmission :
                     handler(std::span(buffer, static_cast<std::size_t>(got))))
                    scheduled_.emplace(now + transmission.after, std::move(transmission.bytes));
            }
        }
        // Due transmissions are sent after every wake-up, whether it came from a read or from the
        // timeout.
        SendDue(steady_clock::now());
    }
}

void PtyPort::SendDue(std::chrono::steady_clock::time_point now) {
    // scheduled_ is ordered by time. Transmissions due at the same moment stay in the order they
    // were added, so two pieces scheduled for the same instant go out in sequence.
    while (!scheduled_.empty() && scheduled_.begin()->first <= now) {
        const std::vector<std::uint8_t>& bytes = scheduled_.begin()->second;
        // Nobody reading: the bytes are dropped, as on an unplugged line.
        [[maybe_unused]] const auto written = ::write(masterFd_, bytes.data(), bytes.size());
        // The entry is erased whatever write returned, so it is never retried.
        scheduled_.erase(scheduled_.begin());
    }
}

} // namespace joltscope::sim
