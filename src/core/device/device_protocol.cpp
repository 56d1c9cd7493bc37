/*
 * Builds request frames and reads reply frames for the recorder's ten commands, and moves values
 * between the line and DeviceInfo. A request is BuildFrame with the request start bytes and a
 * checksum appended. A received chunk goes through ParseReplyChunk, and its payload reaches
 * DeviceInfo only through StoreReplyPayload, which first checks the length that StoredReplySize
 * gives for the code.
 */
#include "core/device/device_protocol.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <stdexcept>

namespace joltscope {
namespace {

// The clock byte counts years from here: 2024 goes out as 24, and 24 comes back as 2024.
constexpr int kYearBase = 2000;

template <std::size_t Width>
void CopyInto(FixedText<Width>& field, std::span<const std::uint8_t> payload) {
    // Copies exactly Width bytes; StoreReplyPayload has already checked that the payload holds
    // that many.
    std::copy_n(payload.begin(), Width, field.begin());
}

} // namespace

std::string CommandName(std::uint8_t code) {
    static constexpr std::array<std::string_view, 10> kNames{"SetTime",
                                                             "GetTime",
                                                             "SetDeviceName",
                                                             "GetDeviceName",
                                                             "GetSoftwareVersion",
                                                             "GetFormatVersion",
                                                             "SetTransportInfo",
                                                             "GetTransportInfo",
                                                             "SetThresholds",
                                                             "GetThresholds"};
    // The table follows the DeviceCommand codes 0x00 to 0x09, so a code indexes it directly.
    if (code < kNames.size())
        return std::string(kNames[code]);
    char text[8];
    // Eight bytes hold "0xFF" and its terminator.
    std::snprintf(text, sizeof text, "0x%02X", code);
    return text;
}

std::uint8_t Checksum(std::span<const std::uint8_t> bytes) {
    // The cast inside the lambda wraps each partial sum: AA 75 01 00 adds up to 0x120 and gives
    // 0x20.
    return std::accumulate(
        bytes.begin(), bytes.end(), std::uint8_t{0},
        [](std::uint8_t sum, std::uint8_t byte) { return static_cast<std::uint8_t>(sum + byte); });
}

void AppendChecksum(std::vector<std::uint8_t>& frame) {
    frame.push_back(Checksum(frame));
}

std::vector<std::uint8_t> BuildFrame(std::span<const std::uint8_t, 2> start, std::uint8_t code,
                                     std::span<const std::uint8_t> payload) {
    // The length travels in one byte, so 255 is the most it can state.
    if (payload.size() > 0xFF)
        throw std::invalid_argument("a frame carries at most 255 payload bytes");
    std::vector<std::uint8_t> frame(start.begin(), start.end());
    // The frame holds four header bytes, the payload and one checksum byte. The GetTime request is
    // AA 75 01 00 20, with the start bytes counted in the checksum.
    frame.reserve(kFrameHeaderSize + payload.size() + 1);
    frame.push_back(code);
    frame.push_back(static_cast<std::uint8_t>(payload.size()));
    frame.insert(frame.end(), payload.begin(), payload.end());
    AppendChecksum(frame);
    return frame;
}

std::vector<std::uint8_t> BuildRequest(DeviceCommand command,
                                       std::span<const std::uint8_t> payload) {
    return BuildFrame(kRequestStart, static_cast<std::uint8_t>(command), payload);
}

std::array<std::uint8_t, kClockPayloadSize> EncodeClock(const DeviceTime& time) {
    return {static_cast<std::uint8_t>(time.year - kYearBase),
            static_cast<std::uint8_t>(time.month),
            static_cast<std::uint8_t>(time.day),
            static_cast<std::uint8_t>(time.hour),
            static_cast<std::uint8_t>(time.minute),
            static_cast<std::uint8_t>(time.second)};
}

DeviceTime DecodeClock(std::span<const std::uint8_t, kClockPayloadSize> bytes) {
    DeviceTime time;
    time.year = bytes[0] + kYearBase;
    time.month = bytes[1];
    time.day = bytes[2];
    time.hour = bytes[3];
    time.minute = bytes[4];
    time.second = bytes[5];
    return time;
}

std::uint8_t EncodeThreshold(float g) {
    // g·256·0.0625 equals g·16, truncated toward zero: 2.5 g gives 40, and 1.03 g gives 16.
    const auto units = static_cast<std::int32_t>(g * 256.0F * 0.0625F);
    return static_cast<std::uint8_t>(units & 0xFF);
}

std::optional<std::size_t> StoredReplySize(std::uint8_t code) {
    // Any byte may be cast to the enum, because its underlying type is fixed. Codes without a case
    // go to default.
    switch (static_cast<DeviceCommand>(code)) {
    case DeviceCommand::GetTime:
        return kClockPayloadSize;
    case DeviceCommand::GetDeviceName:
    case DeviceCommand::GetSoftwareVersion:
    case DeviceCommand::GetFormatVersion:
        return kDeviceTextWidth;
    case DeviceCommand::GetTransportInfo:
        return kTransportInfoSize;
    case DeviceCommand::GetThresholds:
        return kThresholdsPayloadSize;
    default:
        return std::nullopt;
    }
}

std::optional<ReplyChunk> ParseReplyChunk(std::span<const std::uint8_t> chunk) {
    // The refusal is tested before the start bytes, since it also begins 55 7A and would otherwise
    // read as code FB with 202 payload bytes.
    if (chunk.size() >= kRefusalReply.size() &&
        std::equal(kRefusalReply.begin(), kRefusalReply.end(), chunk.begin()))
        return ReplyChunk{.refusal = true, .code = 0, .payload = {}};
    if (chunk.size() < kFrameHeaderSize ||
        !std::equal(kReplyStart.begin(), kReplyStart.end(), chunk.begin()))
        return std::nullopt;
    // A chunk 55 7A 01 06 followed by six bytes gives code 1 with those six bytes as payload. With
    // only five of them, the chunk is rejected.
    const std::size_t payloadSize = chunk[3];
    if (chunk.size() < kFrameHeaderSize + payloadSize)
        return std::nullopt;
    return ReplyChunk{.code = chunk[2], .payload = chunk.subspan(kFrameHeaderSize, payloadSize)};
}

bool StoreReplyPayload(DeviceInfo& info, std::uint8_t code, std::span<const std::uint8_t> payload) {
    // nullopt is unequal to every size, so set commands and unknown codes are refused here, before
    // the switch.
    if (StoredReplySize(code) != payload.size())
        return false;
    switch (static_cast<DeviceCommand>(code)) {
    case DeviceCommand::GetTime: {
        const DeviceTime clock = DecodeClock(payload.first<kClockPayloadSize>());
        // Only the six clock values come from the recorder; the reserved integers stay.
        info.time.year = clock.year;
        info.time.month = clock.month;
        info.time.day = clock.day;
        info.time.hour = clock.hour;
        info.time.minute = clock.minute;
        info.time.second = clock.second;
        break;
    }
    case DeviceCommand::GetDeviceName:
        CopyInto(info.deviceName, payload);
        break;
    case DeviceCommand::GetSoftwareVersion:
        CopyInto(info.softwareVersion, payload);
        break;
    case DeviceCommand::GetFormatVersion:
        CopyInto(info.formatVersion, payload);
        break;
    case DeviceCommand::GetTransportInfo:
        info.transport = DecodeTransportInfo(payload.first<kTransportInfoSize>());
        break;
    case DeviceCommand::GetThresholds:
        // The threshold bytes are kept undecoded, as the record holds them.
        info.triggerValue = payload[0];
        info.triggerLowerLimit = payload[1];
        break;
    default:
        return false;
    }
    return true;
}

} // namespace joltscope
