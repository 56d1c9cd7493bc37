// Byte layout of a recording file: a 256-byte header followed by 12-byte sample records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace joltscope {

inline constexpr std::size_t kHeaderSize = 256;
inline constexpr std::size_t kSampleRecordSize = 12;
inline constexpr std::string_view kFormatVersion = "XD2015012501";

// Offsets and widths of the header fields.
namespace header_field {
inline constexpr std::size_t kFormatVersionOffset = 4, kFormatVersionWidth = 12;
inline constexpr std::size_t kDeviceNameOffset = 16, kDeviceNameWidth = 12;
inline constexpr std::size_t kSoftwareVersionOffset = 28, kSoftwareVersionWidth = 12;
inline constexpr std::size_t kTriggerValueOffset = 40;
inline constexpr std::size_t kTriggerLowerLimitOffset = 41;
inline constexpr std::size_t kVehicleTypeOffset = 42, kVehicleTypeWidth = 20;
inline constexpr std::size_t kVehicleNumOffset = 62, kVehicleNumWidth = 20;
inline constexpr std::size_t kGoodsOffset = 82, kGoodsWidth = 20;
inline constexpr std::size_t kStartPosOffset = 102, kStartPosWidth = 40;
inline constexpr std::size_t kEndPosOffset = 142, kEndPosWidth = 40;
inline constexpr std::size_t kDriverNameOffset = 182, kDriverNameWidth = 20;
inline constexpr std::size_t kRecordDateOffset = 203, kRecordDateWidth = 3;
} // namespace header_field

// Kinds of sample record (byte 0 of a record).
enum class SampleKind : std::uint8_t { Periodic = 0, Trigger = 1 };

// Big-endian signed 16-bit value in units of 1/256 g, as stored in a sample record.
inline float DecodeAcceleration(std::uint8_t high, std::uint8_t low) {
    const auto raw = static_cast<std::int16_t>(static_cast<std::uint16_t>((high << 8) | low));
    return static_cast<float>(raw * 0.00390625);
}

// A threshold byte n stands for n/16 g, in recordings and on the serial line alike.
inline float DecodeThreshold(std::uint8_t value) {
    return static_cast<float>((value << 4) * 0.00390625);
}

// Temperature and humidity are signed bytes without scaling.
inline std::int8_t DecodeSignedByte(std::uint8_t value) {
    return static_cast<std::int8_t>(value);
}

// A fixed-width text field: the bytes up to the first zero byte, at most width bytes.
inline std::string ReadFixedText(const std::uint8_t* field, std::size_t width) {
    std::size_t length = 0;
    while (length < width && field[length] != 0)
        ++length;
    return std::string(reinterpret_cast<const char*>(field), length);
}

} // namespace joltscope
