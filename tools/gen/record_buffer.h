// Collects encoded sample records and hands them on in large chunks, so writing hundreds of
// megabytes costs few system calls.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/recordings/recording_format.h"
#include "gen/acceleration.h"

namespace joltscope::gen {

class RecordBuffer {
public:
    using Drain = std::function<void(std::span<const std::uint8_t>)>;

    // Values beyond limitRaw (in 1/256 g) are clamped to it.
    RecordBuffer(std::size_t chunkBytes, std::int32_t limitRaw, Drain drain);

    void Put(SampleKind kind, std::uint32_t secondOfDay, const Acceleration& acceleration,
             std::int8_t temperature, std::int8_t humidity);
    // Hands on what is collected; call once at the end.
    void Flush();

private:
    void PutAcceleration(std::uint8_t* at, double g) const;

    std::vector<std::uint8_t> chunk_;
    std::size_t used_ = 0;
    std::int32_t limitRaw_;
    Drain drain_;
};

} // namespace joltscope::gen
