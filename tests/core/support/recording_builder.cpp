/*
 * Builds recording files byte by byte in memory, for tests. The constructor fills a zeroed header
 * with working field values. HeaderBytes and HeaderByte overwrite header bytes in place. Each
 * Sample call appends one 12-byte record after the header. RawBytes appends arbitrary bytes, and
 * WriteTo dumps the whole buffer to disk. HalfSineShocksOnZ chains these calls to lay out a run of
 * shocks.
 */
#include "support/recording_builder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace joltscope::testing {
namespace {

// Stores g as a signed count of 1/256 g, high byte first. For example, 1.5 g becomes 384 and is
// written as 0x01, 0x80, while -1 g becomes -256 and is written as 0xFF, 0x00. The clamp saturates
// out-of-range values, so 200 g is stored as 32767 instead of wrapping.
void PutRaw16(std::vector<std::uint8_t>& bytes, double g)
{
    const long raw = std::clamp(std::lround(g * 256.0), -32768L, 32767L);
    const auto value = static_cast<std::uint16_t>(static_cast<std::int16_t>(raw));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

} // namespace

// The header starts all zero, so text shorter than its field is followed by zero bytes, and every
// field not set below stays zero.
RecordingBuilder::RecordingBuilder() : bytes_(kHeaderSize, 0)
{
    using namespace header_field;
    HeaderBytes(kFormatVersionOffset, kFormatVersion);
    HeaderBytes(kDeviceNameOffset, "JS-0001");
    HeaderBytes(kSoftwareVersionOffset, "V1.00");
    HeaderByte(kTriggerValueOffset, 0x20);
    HeaderByte(kTriggerLowerLimitOffset, 0x08);
    HeaderBytes(kVehicleTypeOffset, "Truck");
    HeaderBytes(kVehicleNumOffset, "AB-1234");
    HeaderBytes(kGoodsOffset, "Glassware");
    HeaderBytes(kStartPosOffset, "Harbour");
    HeaderBytes(kEndPosOffset, "Warehouse 7");
    HeaderBytes(kDriverNameOffset, "R. Ortega");
    HeaderByte(kRecordDateOffset, 15);
    HeaderByte(kRecordDateOffset + 1, 6);
    HeaderByte(kRecordDateOffset + 2, 11);
}

RecordingBuilder& RecordingBuilder::HeaderBytes(std::size_t offset, std::string_view bytes)
{
    // The whole span is checked before anything is copied, so text that is too long throws and
    // leaves the header untouched.
    if (offset + bytes.size() > kHeaderSize)
        throw std::out_of_range("header field beyond the header");
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    return *this;
}

RecordingBuilder& RecordingBuilder::HeaderByte(std::size_t offset, std::uint8_t value)
{
    // at() gives the same out_of_range guard for a single byte. Unlike HeaderBytes, it also
    // accepts offsets that lie past the header, in the record area.
    bytes_.at(offset) = value;
    return *this;
}

RecordingBuilder& RecordingBuilder::Sample(SampleKind kind, TimeOfDay time, double x, double y,
                                           double z, std::int8_t temperature, std::int8_t humidity)
{
    // Record layout: kind, hour, minute, second, then X, Y and Z at two bytes each, then
    // temperature and humidity, for 12 bytes in all.
    bytes_.push_back(static_cast<std::uint8_t>(kind));
    bytes_.push_back(time.hour);
    bytes_.push_back(time.minute);
    bytes_.push_back(time.second);
    PutRaw16(bytes_, x);
    PutRaw16(bytes_, y);
    PutRaw16(bytes_, z);
    bytes_.push_back(static_cast<std::uint8_t>(temperature));
    bytes_.push_back(static_cast<std::uint8_t>(humidity));
    return *this;
}

RecordingBuilder& RecordingBuilder::Periodic(TimeOfDay time, double x, double y, double z,
                                             std::int8_t temperature, std::int8_t humidity)
{
    return Sample(SampleKind::Periodic, time, x, y, z, temperature, humidity);
}

RecordingBuilder& RecordingBuilder::Trigger(TimeOfDay time, double x, double y, double z,
                                            std::int8_t temperature, std::int8_t humidity)
{
    return Sample(SampleKind::Trigger, time, x, y, z, temperature, humidity);
}

RecordingBuilder& RecordingBuilder::RawBytes(const std::vector<std::uint8_t>& bytes)
{
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

std::filesystem::path RecordingBuilder::WriteTo(const std::filesystem::path& path) const
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // The stream state is checked after the write, so a short or failed write throws instead of
    // leaving a truncated file unnoticed.
    file.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
    return path;
}

RecordingBuilder HalfSineShocksOnZ(std::uint8_t hour, std::span<const double> peaks)
{
    constexpr int kBlock = 512;
    RecordingBuilder builder;
    std::uint8_t second = 0;
    // Each shock takes two seconds: a periodic sample at rest, then the whole block of trigger
    // samples stamped with the next second.
    for (const double peak : peaks) {
        builder.Periodic({hour, 0, second++}, 0.0, 0.0, 0.0);
        const TimeOfDay time{hour, 0, second++};
        for (int i = 0; i < kBlock; ++i) {
            // The sine runs from 0 at i = 0 to 0 at i = 511. Since 511 is odd, no sample lands
            // exactly on the top. For a 10 g peak the highest sample is 9.99995 g, which rounds to
            // 2560, exactly 10 g.
            builder.Trigger(time, 0.0, 0.0, peak * std::sin(std::numbers::pi * i / (kBlock - 1)));
        }
    }
    // This periodic sample at rest closes the last shock.
    builder.Periodic({hour, 0, second}, 0.0, 0.0, 0.0);
    return builder;
}

} // namespace joltscope::testing
