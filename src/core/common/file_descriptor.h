// An open POSIX file descriptor owned by one object, and writing a whole buffer to one.
#pragma once

#include <cstddef>
#include <utility>

namespace joltscope {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1)
        : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept
        : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, so that a late write error (network or full disks report them here) counts.
    bool Close();

private:
    int fd_;
};

// Writes every byte, retrying after interruptions; false with errno set on failure.
bool WriteAll(int fd, const char* data, std::size_t size);

} // namespace joltscope
