// The values a recorder reports, and their byte-packed form: the 235-byte record that
// configuration files hold byte for byte, with its 36-byte clock and 160-byte transport parts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/recordings/recording_format.h"

namespace joltscope {

inline constexpr std::size_t kDeviceTimeSize = 36;
inline constexpr std::size_t kTransportInfoSize = 160;
inline constexpr std::size_t kDeviceInfoSize = 235;
inline constexpr std::size_t kDeviceTextWidth = 12; // device name and the two versions

// A text field: code-page bytes, zero-padded; a text that fills the field has no terminator.
template <std::size_t Width> using FixedText = std::array<std::uint8_t, Width>;

// The recorder's clock, year in full. The reserved integers are never written by a reply;
// they are kept so that a configuration file survives a round trip byte for byte.
struct DeviceTime {
    std::int32_t second = 0;
    std::int32_t minute = 0;
    std::int32_t hour = 0;
    std::int32_t day = 0;
    std::int32_t month = 0;
    std::int32_t year = 0;
    std::array<std::int32_t, 3> reserved{};

    bool operator==(const DeviceTime&) const = default;
};

// The six transport texts, in the order and widths that recording headers use too.
struct TransportInfo {
    FixedText<header_field::kVehicleTypeWidth> vehicleType{};
    FixedText<header_field::kVehicleNumWidth> vehicleNum{};
    FixedText<header_field::kGoodsWidth> goods{};
    FixedText<header_field::kStartPosWidth> startPos{};
    FixedText<header_field::kEndPosWidth> endPos{};
    FixedText<header_field::kDriverNameWidth> driverName{};

    bool operator==(const TransportInfo&) const = default;
};
static_assert(sizeof(TransportInfo) == kTransportInfoSize);

// Thresholds are bytes n standing for n/16 g (see DecodeThreshold and EncodeThreshold).
struct DeviceInfo {
    DeviceTime time;
    FixedText<kDeviceTextWidth> deviceName{};
    FixedText<kDeviceTextWidth> softwareVersion{};
    FixedText<kDeviceTextWidth> formatVersion{};
    std::uint8_t triggerValue = 0;
    std::uint8_t triggerLowerLimit = 0;
    std::uint8_t reserved = 0;
    TransportInfo transport;

    bool operator==(const DeviceInfo&) const = default;
};

// Offsets of the fields in the 235-byte record.
namespace device_info_field {
inline constexpr std::size_t kTimeOffset = 0;
inline constexpr std::size_t kDeviceNameOffset = 36;
inline constexpr std::size_t kSoftwareVersionOffset = 48;
inline constexpr std::size_t kFormatVersionOffset = 60;
inline constexpr std::size_t kTriggerValueOffset = 72;
inline constexpr std::size_t kTriggerLowerLimitOffset = 73;
inline constexpr std::size_t kReservedOffset = 74;
inline constexpr std::size_t kTransportOffset = 75;
static_assert(kTimeOffset + kDeviceTimeSize == kDeviceNameOffset);
static_assert(kTransportOffset + kTransportInfoSize == kDeviceInfoSize);
} // namespace device_info_field

using DeviceTimeBytes = std::array<std::uint8_t, kDeviceTimeSize>;
using TransportInfoBytes = std::array<std::uint8_t, kTransportInfoSize>;
using DeviceInfoBytes = std::array<std::uint8_t, kDeviceInfoSize>;

// Nine little-endian 32-bit integers, second first.
DeviceTimeBytes EncodeDeviceTime(const DeviceTime& time);
DeviceTime DecodeDeviceTime(std::span<const std::uint8_t, kDeviceTimeSize> bytes);

TransportInfoBytes EncodeTransportInfo(const TransportInfo& transport);
TransportInfo DecodeTransportInfo(std::span<const std::uint8_t, kTransportInfoSize> bytes);

DeviceInfoBytes EncodeDeviceInfo(const DeviceInfo& info);
DeviceInfo DecodeDeviceInfo(std::span<const std::uint8_t, kDeviceInfoSize> bytes);

// The bytes of a text field up to its first zero byte.
template <std::size_t Width> std::string TextOf(const FixedText<Width>& field) {
    return ReadFixedText(field.data(), Width);
}

// A text field holding the given code-page bytes, cut at the field's width. Encode text with
// EncodeText(utf8, codePage, Width) first so that no multi-byte character is cut in two.
template <std::size_t Width> FixedText<Width> MakeFixedText(std::string_view bytes) {
    FixedText<Width> field{};
    for (std::size_t i = 0; i < bytes.size() && i < Width; ++i)
        field[i] = static_cast<std::uint8_t>(bytes[i]);
    return field;
}

} // namespace joltscope
