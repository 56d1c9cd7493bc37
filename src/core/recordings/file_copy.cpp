#include "core/recordings/file_copy.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace joltscope {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

// Owns one open descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1)
        : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(FileDescriptor&& other) noexcept
        : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, so that a late write error (network or full disks report them here) counts.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// A new, empty file beside target with a hidden name that no other copy uses.
FileDescriptor CreateTemporaryBeside(const fs::path& target, fs::path& temporary) {
    const std::string stem =
        "." + target.filename().string() + ".part-" + std::to_string(::getpid()) + "-";
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        temporary = target.parent_path() / (stem + std::to_string(attempt));
        FileDescriptor file(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file.valid() || errno != EEXIST)
            return file;
    }
    return FileDescriptor{};
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
    ssize_t got = 0;
    do {
        got = ::read(fd, buffer, size);
    } while (got < 0 && errno == EINTR);
    return got;
}

// Makes the rename itself survive a power cut.
void SyncFolder(const fs::path& folder) {
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.valid())
        ::fsync(directory.get());
}

CopyResult CopyContents(int source, const struct stat& sourceStatus, FileDescriptor& temporary,
                        const CopyProgress& progress) {
    const auto size = static_cast<std::uint64_t>(sourceStatus.st_size);
    std::array<char, kChunkSize> buffer{};
    std::uint64_t copied = 0;
    for (;;) {
        const ssize_t got = ReadSome(source, buffer.data(), buffer.size());
        if (got < 0)
            return CopyResult::SourceUnreadable;
        if (got == 0)
            break;
        if (!WriteAll(temporary.get(), buffer.data(), static_cast<std::size_t>(got)))
            return CopyResult::TargetUnwritable;
        copied += static_cast<std::uint64_t>(got);
        if (progress)
            progress(copied, size);
    }
    if (copied != size)
        return CopyResult::SourceChanged;
    // The copy keeps the recording's modification time, so the folder still shows when the
    // recorder wrote it.
    const struct timespec times[2] = {sourceStatus.st_atim, sourceStatus.st_mtim};
    ::futimens(temporary.get(), times);
    struct stat written {};
    if (::fsync(temporary.get()) != 0 || ::fstat(temporary.get(), &written) != 0 ||
        static_cast<std::uint64_t>(written.st_size) != size || !temporary.Close())
        return CopyResult::TargetUnwritable;
    return CopyResult::Copied;
}

} // namespace

bool IsSameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

CopyResult CopyFileSafely(const fs::path& source, const fs::path& target,
                          const CopyProgress& progress) {
    FileDescriptor input(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat sourceStatus {};
    if (!input.valid() || ::fstat(input.get(), &sourceStatus) != 0 ||
        !S_ISREG(sourceStatus.st_mode))
        return CopyResult::SourceUnreadable;

    fs::path temporaryPath;
    FileDescriptor temporary = CreateTemporaryBeside(target, temporaryPath);
    if (!temporary.valid())
        return CopyResult::TargetUnwritable;
    CopyResult result = CopyContents(input.get(), sourceStatus, temporary, progress);
    if (result == CopyResult::Copied && ::rename(temporaryPath.c_str(), target.c_str()) != 0)
        result = CopyResult::TargetUnwritable;
    if (result != CopyResult::Copied) {
        ::unlink(temporaryPath.c_str());
        return result;
    }
    SyncFolder(target.parent_path().empty() ? fs::path(".") : target.parent_path());
    return CopyResult::Copied;
}

} // namespace joltscope
