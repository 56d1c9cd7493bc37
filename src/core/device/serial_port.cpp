#include "core/device/serial_port.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace joltscope {
namespace {

std::string DevicePath(const std::string& portName) {
    return portName.find('/') == std::string::npos ? "/dev/" + portName : portName;
}

// Holds a descriptor until released, so that a failed Open leaves nothing open.
class UniqueFd {
public:
    explicit UniqueFd(int fd)
        : fd_(fd) {}
    ~UniqueFd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

} // namespace

CSerialPort::~CSerialPort() {
    Close();
}

bool CSerialPort::Open(const std::string& portName, int baudRate, int parity, int dataBits,
                       int stopBits) {
    if (opened_)
        return false;
    UniqueFd port(::open(DevicePath(portName).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (port.get() < 0)
        return false;
    // The lock keeps out other programs that lock serial ports; exclusive mode refuses any
    // further open of the line while it is ours.
    if (::flock(port.get(), LOCK_EX | LOCK_NB) != 0 || ::ioctl(port.get(), TIOCEXCL) != 0)
        return false;
    termios settings{};
    if (::tcgetattr(port.get(), &settings) != 0 ||
        !ApplyLineSettings(settings, {baudRate, parity, dataBits, stopBits}) ||
        ::tcsetattr(port.get(), TCSANOW, &settings) != 0 || ::tcflush(port.get(), TCIOFLUSH) != 0) {
        ::ioctl(port.get(), TIOCNXCL);
        return false;
    }
    UniqueFd cancel(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (cancel.get() < 0) {
        ::ioctl(port.get(), TIOCNXCL);
        return false;
    }
    fd_ = port.release();
    cancelFd_ = cancel.release();
    hungUp_ = false;
    opened_ = true;
    return true;
}

void CSerialPort::Interrupt() {
    std::scoped_lock lock(cancelMutex_);
    if (opened_) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(cancelFd_, &one, sizeof one);
    }
}

void CSerialPort::Close() {
    if (!opened_)
        return;
    Interrupt();
    {
        // Read and Write leave at once once cancelFd_ is readable; wait for them so that no
        // descriptor is closed under a thread still using it.
        std::scoped_lock lock(readMutex_, writeMutex_, cancelMutex_);
        if (!opened_.exchange(false))
            return;
        ReleaseDescriptors();
    }
}

void CSerialPort::ReleaseDescriptors() {
    // Exclusive mode belongs to the line, not to this descriptor: give it back.
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    ::close(cancelFd_);
    fd_ = -1;
    cancelFd_ = -1;
}

void CSerialPort::WaitForCancel() const {
    pollfd cancel{cancelFd_, POLLIN, 0};
    while (::poll(&cancel, 1, -1) < 0 && errno == EINTR) {
    }
}

std::size_t CSerialPort::Read(std::span<std::uint8_t> destination) {
    std::scoped_lock lock(readMutex_);
    if (!opened_ || destination.empty())
        return 0;
    if (hungUp_) {
        // A line that hung up brings no more bytes; waiting here keeps the reader from spinning.
        WaitForCancel();
        return 0;
    }
    std::size_t count = 0;
    int timeout = -1; // no limit until the first byte
    while (count < destination.size()) {
        pollfd fds[2] = {{fd_, POLLIN, 0}, {cancelFd_, POLLIN, 0}};
        const int ready = ::poll(fds, 2, timeout);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0 || fds[1].revents != 0)
            return 0;
        if (ready == 0)
            return count; // the line was quiet for kChunkGap: the chunk is complete
        if ((fds[0].revents & POLLIN) != 0) {
            const ssize_t got = ::read(fd_, destination.data() + count, destination.size() - count);
            if (got > 0) {
                count += static_cast<std::size_t>(got);
                timeout = static_cast<int>(kChunkGap.count());
                continue;
            }
            if (got < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
        }
        // End of file, a read error or a hang-up: the device is gone.
        hungUp_ = true;
        return count;
    }
    return count;
}

std::size_t CSerialPort::Write(std::span<const std::uint8_t> bytes) {
    std::scoped_lock lock(writeMutex_);
    if (!opened_ || bytes.empty() || bytes.size() > kBufferSize)
        return 0;
    const auto deadline = std::chrono::steady_clock::now() + kWriteTimeout;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t sent = ::write(fd_, bytes.data() + written, bytes.size() - written);
        if (sent > 0) {
            written += static_cast<std::size_t>(sent);
            continue;
        }
        if (sent < 0 && errno != EAGAIN && errno != EINTR)
            return 0;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return 0;
        pollfd fds[2] = {{fd_, POLLOUT, 0}, {cancelFd_, POLLIN, 0}};
        if (::poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR)
            return 0;
        if (fds[1].revents != 0)
            return 0;
    }
    return written;
}

} // namespace joltscope
