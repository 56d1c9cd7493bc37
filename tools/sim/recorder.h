// A recorder as it answers on its command port: its clock, name, versions, thresholds and
// transport information, and its reply to each request.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "core/device/device_records.h"

namespace joltscope::sim {

// The recorder's clock: a time of day and date that runs on from the moment it was set.
class RecorderClock {
public:
    using Steady = std::chrono::steady_clock;

    explicit RecorderClock(std::chrono::local_seconds start,
                           Steady::time_point now = Steady::now());
    void Set(std::chrono::local_seconds time, Steady::time_point now = Steady::now());
    std::chrono::local_seconds Now(Steady::time_point now = Steady::now()) const;

private:
    std::chrono::local_seconds setTo_;
    Steady::time_point setAt_;
};

// The PC's local time, to the second.
std::chrono::local_seconds LocalNow();

class Recorder {
public:
    Recorder(const DeviceInfo& values, std::chrono::local_seconds clockStart);

    // The reply to one request: a reply frame with its checksum, or the refusal when the
    // request's checksum is wrong, its code is unknown or its payload does not fit.
    // Set commands take effect.
    std::vector<std::uint8_t> Answer(std::uint8_t code, std::span<const std::uint8_t> payload,
                                     bool checksumOk);

    // The reply frame to a request with this code, without carrying anything out: a query's
    // reply carries the value asked for, a set command's reply has no payload.
    std::vector<std::uint8_t> ReplyFor(std::uint8_t code) const;

    // The values the recorder holds now, its clock included.
    DeviceInfo Values() const;

private:
    bool Apply(std::uint8_t code, std::span<const std::uint8_t> payload);

    DeviceInfo values_;
    RecorderClock clock_;
};

} // namespace joltscope::sim
