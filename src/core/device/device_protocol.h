// The recorder's command protocol: request and reply frames, their checksum, and the
// encodings of the clock and the thresholds on the line.
//
// Request: AA 75, command code, payload length L, L payload bytes, checksum of all before it.
// Reply:   55 7A, command code, payload length L, L payload bytes (what follows is not read).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/device/device_records.h"

namespace joltscope {

enum class DeviceCommand : std::uint8_t {
    SetTime = 0x00,
    GetTime = 0x01,
    SetDeviceName = 0x02,
    GetDeviceName = 0x03,
    GetSoftwareVersion = 0x04,
    GetFormatVersion = 0x05,
    SetTransportInfo = 0x06,
    GetTransportInfo = 0x07,
    SetThresholds = 0x08,
    GetThresholds = 0x09,
};

inline constexpr std::array<std::uint8_t, 2> kRequestStart{0xAA, 0x75};
inline constexpr std::array<std::uint8_t, 2> kReplyStart{0x55, 0x7A};
// The recorder refuses whatever command is in flight with these bytes at the start of a chunk.
inline constexpr std::array<std::uint8_t, 4> kRefusalReply{0x55, 0x7A, 0xFB, 0xCA};
inline constexpr std::size_t kFrameHeaderSize = 4;
inline constexpr std::size_t kClockPayloadSize = 6;
inline constexpr std::size_t kThresholdsPayloadSize = 2;

// A readable name of a command, such as "GetTime"; "0x1F" style for codes outside the table.
std::string CommandName(std::uint8_t code);

// The sum of the bytes, modulo 256.
std::uint8_t Checksum(std::span<const std::uint8_t> bytes);

// Appends the checksum of all bytes in the frame.
void AppendChecksum(std::vector<std::uint8_t>& frame);

// Start bytes, code, payload length, payload and checksum. The payload holds at most 255 bytes.
std::vector<std::uint8_t> BuildFrame(std::span<const std::uint8_t, 2> start, std::uint8_t code,
                                     std::span<const std::uint8_t> payload);

std::vector<std::uint8_t> BuildRequest(DeviceCommand command,
                                       std::span<const std::uint8_t> payload = {});

// Clock on the line: year − 2000 (modulo 256), month, day, hour, minute, second, one byte each.
std::array<std::uint8_t, kClockPayloadSize> EncodeClock(const DeviceTime& time);
DeviceTime DecodeClock(std::span<const std::uint8_t, kClockPayloadSize> bytes);

// A threshold in g as its byte: the low 8 bits of the integer part of g·16, so 16.0 g wraps to 0.
// DecodeThreshold turns a byte back into g.
std::uint8_t EncodeThreshold(float g);

// The payload length of the reply to a query whose payload the connection stores; empty for
// the set commands and codes outside the table, whose replies store nothing.
std::optional<std::size_t> StoredReplySize(std::uint8_t code);

// What a received chunk says, read from its first byte on.
struct ReplyChunk {
    bool refusal = false;
    std::uint8_t code = 0;
    std::span<const std::uint8_t> payload; // refers into the chunk
};

// Reads the reply at the start of a chunk. Empty when the chunk is not a reply: it does not
// begin with 55 7A, or it holds fewer bytes than its length byte announces.
std::optional<ReplyChunk> ParseReplyChunk(std::span<const std::uint8_t> chunk);

// Stores a reply's payload in info when its code is a query's and its length is that query's
// reply length; otherwise leaves info as it is and returns false.
bool StoreReplyPayload(DeviceInfo& info, std::uint8_t code, std::span<const std::uint8_t> payload);

} // namespace joltscope
