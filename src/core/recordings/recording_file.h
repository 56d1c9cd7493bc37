// Reading a recording file: checks of size and header, then the record area in chunks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "core/recordings/open_error.h"
#include "core/recordings/recording_header.h"

namespace joltscope {

class RecordingFile {
public:
    RecordingFile() = default;
    ~RecordingFile();
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    // Opens read-only and checks size, format version and record area; fills header.
    bool Open(const std::filesystem::path& path, RecordingHeader& header, OpenError& error);

    std::uint64_t FileSize() const { return fileSize_; }
    std::uint64_t RecordCount() const { return (fileSize_ - kHeaderSize) / kSampleRecordSize; }
    // Bytes read so far, header included.
    std::uint64_t Position() const { return position_; }

    // Fills buffer (a multiple of 12 bytes) with the next records; returns the bytes read,
    // 0 at the end of the file, or false on a failed read.
    bool ReadRecords(std::span<std::uint8_t> buffer, std::size_t& bytesRead, OpenError& error);

private:
    int descriptor_ = -1;
    std::uint64_t fileSize_ = 0;
    std::uint64_t position_ = 0;
};

} // namespace joltscope
