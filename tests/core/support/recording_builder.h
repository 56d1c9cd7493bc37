// Builds recording files byte by byte for tests: a valid header, then sample records.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "core/recordings/recording_format.h"
#include "core/recordings/time_of_day.h"

namespace joltscope::testing {

using TimeOfDay = joltscope::TimeOfDay;

class RecordingBuilder {
public:
    // Starts with a valid header: format version, device "JS-0001", software "V1.00",
    // trigger 2.0 g, lower limit 0.5 g, transport texts and date 15/6/11.
    RecordingBuilder();

    // Overwrites header bytes from offset on (text without its terminator).
    RecordingBuilder& HeaderBytes(std::size_t offset, std::string_view bytes);
    RecordingBuilder& HeaderByte(std::size_t offset, std::uint8_t value);

    // Appends one record; accelerations in g are stored as the nearest 1/256 g.
    RecordingBuilder& Sample(SampleKind kind, TimeOfDay time, double x, double y, double z,
                             std::int8_t temperature = 20, std::int8_t humidity = 50);
    RecordingBuilder& Periodic(TimeOfDay time, double x = 0, double y = 0, double z = 1.0,
                               std::int8_t temperature = 20, std::int8_t humidity = 50);
    RecordingBuilder& Trigger(TimeOfDay time, double x, double y, double z,
                              std::int8_t temperature = 20, std::int8_t humidity = 50);
    // Appends raw bytes after the records (to break the record area on purpose).
    RecordingBuilder& RawBytes(const std::vector<std::uint8_t>& bytes);

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    // Writes the file and returns its path.
    std::filesystem::path WriteTo(const std::filesystem::path& path) const;

private:
    std::vector<std::uint8_t> bytes_;
};

// Shocks along Z on a road at rest: a periodic sample at rest, then a half-sine of peaks[n] g over
// one block of 512 trigger samples, and so on, the shocks at hour:00:01, :03, :05 …, a periodic
// sample at rest after the last one.
RecordingBuilder HalfSineShocksOnZ(std::uint8_t hour, std::span<const double> peaks);

} // namespace joltscope::testing
