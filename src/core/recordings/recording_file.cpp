/*
 * Opens a recording read-only and checks its size, header and record area, then hands the record
 * area out in chunks the size of the caller's buffer. Open must succeed before ReadRecords is
 * called. Open leaves the position just after the 256-byte header, and each ReadRecords call
 * advances it by the bytes read. Every failure fills an OpenError with a rule, a byte offset and a
 * text.
 */
#include "core/recordings/recording_file.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace joltscope {
namespace {

// Reads up to size bytes; fewer only at the end of the file.
bool ReadFully(int descriptor, std::uint8_t* data, std::size_t size, std::size_t& done) {
    done = 0;
    // read may return fewer bytes than asked for, so it loops. A read interrupted by a signal is
    // retried, and a zero return means end of file, which leaves done short of size.
    while (done < size) {
        const ssize_t count = ::read(descriptor, data + done, size - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace

RecordingFile::~RecordingFile() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool RecordingFile::Open(const std::filesystem::path& path, RecordingHeader& header,
                         OpenError& error) {
    // Read-only: recordings on write-protected cards and read-only files open as well,
    // and opening never changes a file.
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor_ < 0 || ::fstat(descriptor_, &status) != 0) {
        error = {OpenRule::CannotOpen, 0, 0, std::strerror(errno)};
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        error = {OpenRule::CannotOpen, 0, 0, "not a regular file"};
        return false;
    }
    fileSize_ = static_cast<std::uint64_t>(status.st_size);
    // A file of exactly 256 bytes has a header but no records, so it is refused as too short.
    if (fileSize_ <= kHeaderSize) {
        error = {OpenRule::TooShort, 0, 0, "size " + std::to_string(fileSize_) + " bytes"};
        return false;
    }
    std::array<std::uint8_t, kHeaderSize> bytes{};
    std::size_t done = 0;
    if (!ReadFully(descriptor_, bytes.data(), bytes.size(), done) || done != bytes.size()) {
        error = {OpenRule::ReadFailed, 0, done,
                 errno != 0 ? std::strerror(errno) : "file ended early"};
        return false;
    }
    position_ = kHeaderSize;
    auto decoded = DecodeRecordingHeader(bytes);
    if (!decoded) {
        error = {OpenRule::WrongFormatVersion, 0, header_field::kFormatVersionOffset, {}};
        return false;
    }
    header = std::move(*decoded);
    const std::uint64_t recordArea = fileSize_ - kHeaderSize;
    // The record area must hold at least one whole 12-byte record. The offset reported is where
    // the trailing partial record begins: for example, a 30-byte area gives 256 + 24 = 280.
    if (recordArea < kSampleRecordSize || recordArea % kSampleRecordSize != 0) {
        error = {OpenRule::BadRecordArea, 0,
                 kHeaderSize + recordArea - recordArea % kSampleRecordSize,
                 std::to_string(recordArea) + " bytes"};
        return false;
    }
    return true;
}

bool RecordingFile::ReadRecords(std::span<std::uint8_t> buffer, std::size_t& bytesRead,
                                OpenError& error) {
    const std::uint64_t left = fileSize_ - position_;
    // Asks for no more than is left, so the last chunk is shorter than the buffer and a call at
    // the end reads 0 bytes.
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), left));
    // Cleared so that a short read with no system error can be told apart from a failed one.
    errno = 0;
    if (!ReadFully(descriptor_, buffer.data(), wanted, bytesRead) || bytesRead != wanted) {
        // A file that shrank while being read ends early: it is not the file that was checked.
        error = {OpenRule::ReadFailed, 0, position_ + bytesRead,
                 errno != 0 ? std::strerror(errno) : "file ended early"};
        return false;
    }
    position_ += bytesRead;
    return true;
}

} // namespace joltscope
