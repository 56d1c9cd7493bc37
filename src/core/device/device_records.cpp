/*
 * Packs recorder values into fixed byte layouts and unpacks them, writing integers as four
 * little-endian bytes and copying text fields at their full width. EncodeDeviceInfo and
 * DecodeDeviceInfo place the clock, the three texts, the three single bytes and the transport
 * block at the device_info_field offsets. Between them these fields cover all 235 bytes, so a
 * record decoded and then encoded again gives back the same bytes.
 */
#include "core/device/device_records.h"

#include <algorithm>

namespace joltscope {
namespace {

void PutInt32(std::uint8_t* out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::int32_t GetInt32(const std::uint8_t* in) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    // The bytes are gathered unsigned and then converted, so FF FF FF FF reads back as -1.
    return static_cast<std::int32_t>(bits);
}

template <std::size_t Width>
std::uint8_t* PutField(std::uint8_t* out, const FixedText<Width>& field) {
    // Returns the position after the field, which lets the transport texts be written one after
    // another.
    return std::copy(field.begin(), field.end(), out);
}

template <std::size_t Width>
const std::uint8_t* GetField(const std::uint8_t* in, FixedText<Width>& field) {
    std::copy_n(in, Width, field.begin());
    return in + Width;
}

} // namespace

DeviceTimeBytes EncodeDeviceTime(const DeviceTime& time) {
    const std::array<std::int32_t, 9> values{time.second,      time.minute,      time.hour,
                                             time.day,         time.month,       time.year,
                                             time.reserved[0], time.reserved[1], time.reserved[2]};
    DeviceTimeBytes bytes{};
    for (std::size_t i = 0; i < values.size(); ++i)
        PutInt32(bytes.data() + 4 * i, values[i]);
    return bytes;
}

DeviceTime DecodeDeviceTime(std::span<const std::uint8_t, kDeviceTimeSize> bytes) {
    const std::uint8_t* in = bytes.data();
    DeviceTime time;
    time.second = GetInt32(in);
    time.minute = GetInt32(in + 4);
    time.hour = GetInt32(in + 8);
    time.day = GetInt32(in + 12);
    time.month = GetInt32(in + 16);
    time.year = GetInt32(in + 20);
    for (std::size_t i = 0; i < time.reserved.size(); ++i)
        time.reserved[i] = GetInt32(in + 24 + 4 * i);
    return time;
}

TransportInfoBytes EncodeTransportInfo(const TransportInfo& transport) {
    TransportInfoBytes bytes{};
    std::uint8_t* out = bytes.data();
    out = PutField(out, transport.vehicleType);
    out = PutField(out, transport.vehicleNum);
    out = PutField(out, transport.goods);
    out = PutField(out, transport.startPos);
    out = PutField(out, transport.endPos);
    // The six widths add up to kTransportInfoSize, as the size check on TransportInfo requires, so
    // the last field ends at byte 160.
    PutField(out, transport.driverName);
    return bytes;
}

TransportInfo DecodeTransportInfo(std::span<const std::uint8_t, kTransportInfoSize> bytes) {
    TransportInfo transport;
    const std::uint8_t* in = bytes.data();
    in = GetField(in, transport.vehicleType);
    in = GetField(in, transport.vehicleNum);
    in = GetField(in, transport.goods);
    in = GetField(in, transport.startPos);
    in = GetField(in, transport.endPos);
    GetField(in, transport.driverName);
    return transport;
}

DeviceInfoBytes EncodeDeviceInfo(const DeviceInfo& info) {
    using namespace device_info_field;
    // The record is zero-filled first, though each byte is then written by one of the fields
    // below.
    DeviceInfoBytes bytes{};
    const DeviceTimeBytes time = EncodeDeviceTime(info.time);
    std::copy(time.begin(), time.end(), bytes.begin() + kTimeOffset);
    PutField(bytes.data() + kDeviceNameOffset, info.deviceName);
    PutField(bytes.data() + kSoftwareVersionOffset, info.softwareVersion);
    PutField(bytes.data() + kFormatVersionOffset, info.formatVersion);
    bytes[kTriggerValueOffset] = info.triggerValue;
    bytes[kTriggerLowerLimitOffset] = info.triggerLowerLimit;
    bytes[kReservedOffset] = info.reserved;
    const TransportInfoBytes transport = EncodeTransportInfo(info.transport);
    std::copy(transport.begin(), transport.end(), bytes.begin() + kTransportOffset);
    return bytes;
}

DeviceInfo DecodeDeviceInfo(std::span<const std::uint8_t, kDeviceInfoSize> bytes) {
    using namespace device_info_field;
    DeviceInfo info;
    // subspan with template arguments gives the fixed-size span that DecodeDeviceTime takes.
    info.time = DecodeDeviceTime(bytes.subspan<kTimeOffset, kDeviceTimeSize>());
    GetField(bytes.data() + kDeviceNameOffset, info.deviceName);
    GetField(bytes.data() + kSoftwareVersionOffset, info.softwareVersion);
    GetField(bytes.data() + kFormatVersionOffset, info.formatVersion);
    // The thresholds and the reserved byte are copied as raw bytes, with no conversion to g.
    info.triggerValue = bytes[kTriggerValueOffset];
    info.triggerLowerLimit = bytes[kTriggerLowerLimitOffset];
    info.reserved = bytes[kReservedOffset];
    info.transport = DecodeTransportInfo(bytes.subspan<kTransportOffset, kTransportInfoSize>());
    return info;
}

} // namespace joltscope
