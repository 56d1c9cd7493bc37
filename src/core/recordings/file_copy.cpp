/*
 * Copies a recording in 64 KiB chunks from a read-only descriptor into a ReplacementFile beside
 * the target. CopyFileSafely opens and checks the source, CopyContents moves the bytes, reports
 * progress and checks sizes, and ReadSome retries reads cut short by a signal. Commit runs only
 * after all of that succeeded.
 */
#include "core/recordings/file_copy.h"

#include "core/common/replacement_file.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace joltscope {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
    ssize_t got = 0;
    do {
        got = ::read(fd, buffer, size);
    } while (got < 0 && errno == EINTR);
    return got;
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
    // The size is taken from fstat before the copy, so a source that grew or shrank meanwhile
    // returns here, before any commit.
    if (copied != size)
        return CopyResult::SourceChanged;
    // The copy keeps the recording's modification time, so the folder still shows when the
    // recorder wrote it.
    const struct timespec times[2] = {sourceStatus.st_atim, sourceStatus.st_mtim};
    ::futimens(temporary.get(), times);
    // Reads the size back as the file system reports it, so a short write shows as
    // TargetUnwritable.
    struct stat written {};
    if (::fstat(temporary.get(), &written) != 0 ||
        static_cast<std::uint64_t>(written.st_size) != size)
        return CopyResult::TargetUnwritable;
    return CopyResult::Copied;
}

} // namespace

bool IsSameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    // The error_code overload does not throw; a missing path sets the error, and the result is
    // false.
    return fs::equivalent(a, b, error) && !error;
}

CopyResult CopyFileSafely(const fs::path& source, const fs::path& target,
                          const CopyProgress& progress) {
    FileDescriptor input(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat sourceStatus {};
    // fstat on the descriptor checks the very file that will be read; open follows links, so a
    // link to a plain file is copied while a folder or device is refused.
    if (!input.valid() || ::fstat(input.get(), &sourceStatus) != 0 ||
        !S_ISREG(sourceStatus.st_mode))
        return CopyResult::SourceUnreadable;

    ReplacementFile temporary(target);
    if (!temporary.IsOpen())
        return CopyResult::TargetUnwritable;
    const CopyResult result =
        CopyContents(input.get(), sourceStatus, temporary.Descriptor(), progress);
    if (result != CopyResult::Copied)
        return result;
    return temporary.Commit() ? CopyResult::Copied : CopyResult::TargetUnwritable;
}

} // namespace joltscope
