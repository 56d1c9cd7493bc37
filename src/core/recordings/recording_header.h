// The decoded header of a recording file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "core/recordings/recording_format.h"

namespace joltscope {

// Text fields keep the file's bytes (code-page text); decode them with DecodeText for display.
struct RecordingHeader {
    std::string formatVersion;
    std::string deviceName;
    std::string softwareVersion;
    float triggerValue = 0.0F;      // g
    float triggerLowerLimit = 0.0F; // g
    std::string vehicleType;
    std::string vehicleNum;
    std::string goods;
    std::string startPos;
    std::string endPos;
    std::string driverName;
    std::array<std::uint8_t, 3> recordDate{};

    bool operator==(const RecordingHeader&) const = default;
};

// Decodes the first 256 bytes of a file; empty when the format version is not ours.
std::optional<RecordingHeader>
DecodeRecordingHeader(std::span<const std::uint8_t, kHeaderSize> bytes);

// True when the file is larger than the header and carries our format version; fills header.
// Reads the header only: the record area is not checked.
bool ProbeHeader(const std::filesystem::path& path, RecordingHeader& header);

} // namespace joltscope
