/*
 * Turns the 256-byte header block into named fields, and probes a path for such a header without
 * looking at the record area. DecodeRecordingHeader reads the format version first and stops there
 * if it differs. ProbeHeader adds a size check and a plain stream read around it.
 */
#include "core/recordings/recording_header.h"

#include <fstream>
#include <system_error>

namespace joltscope {

std::optional<RecordingHeader>
DecodeRecordingHeader(std::span<const std::uint8_t, kHeaderSize> bytes) {
    using namespace header_field;
    const std::uint8_t* data = bytes.data();
    RecordingHeader header;
    header.formatVersion = ReadFixedText(data + kFormatVersionOffset, kFormatVersionWidth);
    // Nothing else is read from a header with another version, so this layout is applied only to
    // files that carry the expected version.
    if (header.formatVersion != kFormatVersion)
        return std::nullopt;
    header.deviceName = ReadFixedText(data + kDeviceNameOffset, kDeviceNameWidth);
    header.softwareVersion = ReadFixedText(data + kSoftwareVersionOffset, kSoftwareVersionWidth);
    header.triggerValue = DecodeThreshold(data[kTriggerValueOffset]);
    header.triggerLowerLimit = DecodeThreshold(data[kTriggerLowerLimitOffset]);
    header.vehicleType = ReadFixedText(data + kVehicleTypeOffset, kVehicleTypeWidth);
    header.vehicleNum = ReadFixedText(data + kVehicleNumOffset, kVehicleNumWidth);
    header.goods = ReadFixedText(data + kGoodsOffset, kGoodsWidth);
    header.startPos = ReadFixedText(data + kStartPosOffset, kStartPosWidth);
    header.endPos = ReadFixedText(data + kEndPosOffset, kEndPosWidth);
    header.driverName = ReadFixedText(data + kDriverNameOffset, kDriverNameWidth);
    for (std::size_t i = 0; i < kRecordDateWidth; ++i)
        header.recordDate[i] = data[kRecordDateOffset + i];
    return header;
}

bool ProbeHeader(const std::filesystem::path& path, RecordingHeader& header) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // As in RecordingFile::Open, a file no larger than the header is refused; a failed size query,
    // such as for a missing file, also gives false.
    if (error || size <= kHeaderSize)
        return false;
    std::ifstream file(path, std::ios::binary);
    std::array<std::uint8_t, kHeaderSize> bytes{};
    if (!file.read(reinterpret_cast<char*>(bytes.data()), bytes.size()))
        return false;
    // The header is reset before decoding, so a version mismatch leaves it empty rather than
    // holding an earlier file's values.
    header = RecordingHeader{};
    auto decoded = DecodeRecordingHeader(bytes);
    if (!decoded)
        return false;
    header = std::move(*decoded);
    return true;
}

} // namespace joltscope
