/*
 * Packs samples into 12-byte records in a reusable chunk and passes each full chunk to the drain.
 * Put flushes only when the chunk is already full, just before writing the next record, so a final
 * Flush is needed to pass on the last partial chunk.
 */
#include "gen/record_buffer.h"

#include <algorithm>
#include <cmath>

namespace joltscope::gen {

// The chunk is rounded down to whole records and holds at least one, so a flush never splits a
// record; 8 MiB holds 699050 records.
RecordBuffer::RecordBuffer(std::size_t chunkBytes, std::int32_t limitRaw, Drain drain)
    : chunk_(std::max(chunkBytes / kSampleRecordSize, std::size_t{1}) * kSampleRecordSize)
    , limitRaw_(limitRaw)
    , drain_(std::move(drain)) {}

void RecordBuffer::PutAcceleration(std::uint8_t* at, double g) const {
    // The value is rounded to 1/256 g, clamped, then stored big-endian as 16-bit two's complement:
    // -1.5 g gives -384, which is stored as the bytes 0xFE 0x80.
    const auto raw = static_cast<std::int32_t>(
        std::clamp(std::lround(g * 256), -long{limitRaw_}, long{limitRaw_}));
    const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(raw));
    at[0] = static_cast<std::uint8_t>(bits >> 8);
    at[1] = static_cast<std::uint8_t>(bits & 0xFF);
}

void RecordBuffer::Put(SampleKind kind, std::uint32_t secondOfDay, const Acceleration& acceleration,
                       std::int8_t temperature, std::int8_t humidity) {
    if (used_ == chunk_.size())
        Flush();
    std::uint8_t* record = chunk_.data() + used_;
    record[0] = static_cast<std::uint8_t>(kind);
    record[1] = static_cast<std::uint8_t>(secondOfDay / 3600);
    record[2] = static_cast<std::uint8_t>(secondOfDay / 60 % 60);
    record[3] = static_cast<std::uint8_t>(secondOfDay % 60);
    PutAcceleration(record + 4, acceleration.x);
    PutAcceleration(record + 6, acceleration.y);
    PutAcceleration(record + 8, acceleration.z);
    record[10] = static_cast<std::uint8_t>(temperature);
    record[11] = static_cast<std::uint8_t>(humidity);
    used_ += kSampleRecordSize;
}

void RecordBuffer::Flush() {
    if (used_ > 0)
        drain_(std::span<const std::uint8_t>(chunk_.data(), used_));
    used_ = 0;
}

} // namespace joltscope::gen
