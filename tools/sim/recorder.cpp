/*
 * Simulates the recorder's side of the command protocol: each request is checked and applied to
 * the held values, then answered with a reply frame built from a fresh snapshot of them. The clock
 * is kept as a set local time plus steady-clock time elapsed since it was set, and is turned into
 * DeviceTime fields only when values are read. Incoming clock payloads pass through
 * FromDeviceTime, which rejects impossible dates and times. A failed check at any stage gives the
 * same fixed refusal bytes.
 */
#include "sim/recorder.h"

#include <ctime>
#include <optional>

#include "core/device/device_protocol.h"

namespace joltscope::sim {
namespace {

using namespace std::chrono;

// Splits the time at midnight: floor<days> gives the date, and the remainder (0 to 86399 seconds)
// gives the time of day. For example, a remainder of 47262 seconds becomes 13:07:42.
DeviceTime ToDeviceTime(local_seconds time) {
    const local_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{time - day};
    DeviceTime result;
    result.year = static_cast<int>(date.year());
    result.month = static_cast<int>(static_cast<unsigned>(date.month()));
    result.day = static_cast<int>(static_cast<unsigned>(date.day()));
    result.hour = static_cast<int>(clock.hours().count());
    result.minute = static_cast<int>(clock.minutes().count());
    result.second = static_cast<int>(clock.seconds().count());
    return result;
}

// Empty when the six clock values are no valid date and time.
std::optional<local_seconds> FromDeviceTime(const DeviceTime& time) {
    // year_month_day checks only the calendar, so an impossible day such as 30 February makes
    // date.ok() false; the time fields are range-checked by hand, and a second of 60 is refused.
    const year_month_day date{year{time.year}, month{static_cast<unsigned>(time.month)},
                              day{static_cast<unsigned>(time.day)}};
    if (!date.ok() || time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59 ||
        time.second < 0 || time.second > 59)
        return std::nullopt;
    return local_days{date} + hours{time.hour} + minutes{time.minute} + seconds{time.second};
}

// Every failure path returns this same copy of the refusal bytes.
std::vector<std::uint8_t> Refusal() {
    return {kRefusalReply.begin(), kRefusalReply.end()};
}

} // namespace

// Pairs the local time the recorder shows with the steady-clock instant it was set at.
RecorderClock::RecorderClock(local_seconds start, Steady::time_point now)
    : setTo_(start)
    , setAt_(now) {}

// Re-anchors the clock, so Now counts on from the new time.
void RecorderClock::Set(local_seconds time, Steady::time_point now) {
    setTo_ = time;
    setAt_ = now;
}

local_seconds RecorderClock::Now(Steady::time_point now) const {
    return setTo_ + floor<seconds>(now - setAt_);
}

// tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1.
local_seconds LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const local_days day{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

Recorder::Recorder(const DeviceInfo& values, local_seconds clockStart)
    : values_(values)
    , clock_(clockStart) {}

// The copy's time is overwritten with the running clock, so callers never see the stored time
// field.
DeviceInfo Recorder::Values() const {
    DeviceInfo values = values_;
    values.time = ToDeviceTime(clock_.Now());
    return values;
}

// The || short-circuits: a request with a bad checksum is refused before Apply runs, so a corrupt
// set command changes nothing.
std::vector<std::uint8_t> Recorder::Answer(std::uint8_t code, std::span<const std::uint8_t> payload,
                                           bool checksumOk) {
    if (!checksumOk || !Apply(code, payload))
        return Refusal();
    return ReplyFor(code);
}

// Returns whether the request is acceptable. Only set commands whose payloads pass their size and
// content checks change the state.
bool Recorder::Apply(std::uint8_t code, std::span<const std::uint8_t> payload) {
    switch (static_cast<DeviceCommand>(code)) {
    case DeviceCommand::SetTime: {
        // A clock payload must have exactly the encoded size; a shorter or longer one is refused
        // before decoding.
        if (payload.size() != kClockPayloadSize)
            return false;
        const auto time = FromDeviceTime(DecodeClock(payload.first<kClockPayloadSize>()));
        if (!time)
            return false;
        clock_.Set(*time);
        return true;
    }
    case DeviceCommand::SetDeviceName:
        // An empty name, or one longer than the fixed text field, is refused.
        if (payload.empty() || payload.size() > kDeviceTextWidth)
            return false;
        values_.deviceName = MakeFixedText<kDeviceTextWidth>(
            std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()));
        return true;
    case DeviceCommand::SetTransportInfo:
        if (payload.size() != kTransportInfoSize)
            return false;
        values_.transport = DecodeTransportInfo(payload.first<kTransportInfoSize>());
        return true;
    case DeviceCommand::SetThresholds:
        if (payload.size() != kThresholdsPayloadSize)
            return false;
        // Byte 0 is the trigger value and byte 1 the lower limit, the same order GetThresholds
        // replies with.
        values_.triggerValue = payload[0];
        values_.triggerLowerLimit = payload[1];
        return true;
    default:
        // A query carries no payload; a code outside the table is refused.
        return payload.empty() && StoredReplySize(code).has_value();
    }
}

// Does not validate the code: any code that is not a query falls to the empty-payload frame. The
// Values snapshot makes GetTime report the clock as it runs at reply time.
std::vector<std::uint8_t> Recorder::ReplyFor(std::uint8_t code) const {
    const DeviceInfo values = Values();
    switch (static_cast<DeviceCommand>(code)) {
    case DeviceCommand::GetTime:
        return BuildFrame(kReplyStart, code, EncodeClock(values.time));
    case DeviceCommand::GetDeviceName:
        return BuildFrame(kReplyStart, code, values.deviceName);
    case DeviceCommand::GetSoftwareVersion:
        return BuildFrame(kReplyStart, code, values.softwareVersion);
    case DeviceCommand::GetFormatVersion:
        return BuildFrame(kReplyStart, code, values.formatVersion);
    case DeviceCommand::GetTransportInfo:
        return BuildFrame(kReplyStart, code, EncodeTransportInfo(values.transport));
    case DeviceCommand::GetThresholds: {
        const std::array<std::uint8_t, 2> thresholds{values.triggerValue, values.triggerLowerLimit};
        return BuildFrame(kReplyStart, code, thresholds);
    }
    default: // set commands are confirmed without payload
        return BuildFrame(kReplyStart, code, {});
    }
}

} // namespace joltscope::sim
