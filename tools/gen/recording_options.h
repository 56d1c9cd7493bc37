// What a generated recording should look like: its length, its clock, its shocks, its header.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/common/code_page.h"

namespace joltscope::gen {

// Trigger samples per second of a burst.
inline constexpr std::uint32_t kTriggerRate = 3200;
inline constexpr std::uint32_t kSecondsPerDay = 86400;
// A trip may ride for days; the recorder's clock wraps at every midnight.
inline constexpr std::uint32_t kLongestTripDays = 60;
inline constexpr std::uint32_t kLongestTripSeconds = kLongestTripDays * kSecondsPerDay;

// The length of a recording is given in one of three ways.
enum class LengthUnit {
    Seconds,        // the trip's duration
    TriggerSamples, // exactly this many trigger samples in all shock bursts
    Bytes,          // the file size; met to within one record (the size is 256 + 12 * records)
};

struct RecordingLength {
    LengthUnit unit = LengthUnit::Seconds;
    std::uint64_t amount = 600;
};

// Transport texts as UTF-8; they are stored in the header in the recording's code page.
struct TransportTexts {
    std::string vehicleType;
    std::string vehicleNum;
    std::string goods;
    std::string startPos;
    std::string endPos;
    std::string driverName;
};

TransportTexts EnglishTransportTexts();
TransportTexts ChineseTransportTexts(); // goods "玻璃器皿" and other GBK texts

// A shock of exactly known shape, for checking what readers make of it: a clean half sine of
// heightG over durationMs along one axis, on top of the resting sensor's reading.
struct ExactShock {
    double atSeconds = 0; // from the start of the recording to the first burst sample
    double heightG = 0;   // signed; beyond ±16 g the recorder's range limits it
    double durationMs = 0;
    int axis = 2; // 0 X, 1 Y, 2 Z
};

struct RecordingOptions {
    std::uint64_t seed = 1;
    RecordingLength length{};
    std::uint32_t startSecondOfDay = 8 * 3600; // 08:00:00
    // Overrides the start: midnight falls in the middle of the recording, so the clock
    // goes from 23:59:59 to 00:00:00 (the recorder's time of day wraps).
    bool crossMidnight = false;
    // Number of shock events. Default: one per two minutes for a duration, trigger samples
    // divided by burstSamples for a trigger-sample count; not available with a file size.
    std::optional<std::uint32_t> shocks{};
    // Mean length of a shock burst in trigger samples; each burst lies within ±25 % of it.
    std::uint32_t burstSamples = 4800;
    std::uint32_t intervalSeconds = 1; // between periodic samples
    // Lets shock peaks go beyond the recorder's ±16 g, for testing the clamping of readers.
    bool exceedRange = false;
    // When given, these are the recording's only shocks, in time order, and the road is
    // quiet: periodic samples and bursts carry no noise, so the resting level is exact.
    std::vector<ExactShock> exactShocks;

    std::string deviceName = "JSR-000417";
    std::string softwareVersion = "V2.13";
    std::uint8_t triggerValue = 32;                    // n/16 g: 2.0 g
    std::uint8_t triggerLowerLimit = 8;                // 0.5 g
    std::array<std::uint8_t, 3> recordDate{15, 6, 11}; // year - 2000, month, day
    CodePage codePage = CodePage::Windows1252;
    TransportTexts transport = EnglishTransportTexts();
};

// Switches options to the Simplified-Chinese edition's texts: GBK code page, Chinese transport
// texts.
void UseChineseTexts(RecordingOptions& options);

} // namespace joltscope::gen
