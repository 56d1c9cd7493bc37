/*
 * Parses the warning value typed by the user and tests a recording against it through the channel
 * extremes. AccelerationExtremes uses the recording's stored trigger extremes when it has them,
 * and otherwise scans the periodic entries, skipping burst entries. ReachesWarningValue tests only
 * those minima and maxima.
 */
#include "core/selection/warning_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace joltscope {
namespace {

// Upper bound in g of an accepted value; 16 itself is included.
constexpr double kMaxWarningValue = 16.0;

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // Only spaces and tabs are trimmed, and an all-blank text becomes empty and fails as not a
    // number.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool Reaches(const ChannelValues& values, float limit) {
    return std::fabs(values.x) >= limit || std::fabs(values.y) >= limit ||
           std::fabs(values.z) >= limit;
}

} // namespace

WarningValue ParseWarningValue(std::string_view text) {
    text = TrimBlanks(text);
    // from_chars does not take a leading '+', so one is stripped: "+2.5" parses as 2.5, but "++2"
    // still fails.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    // from_chars ignores the locale, so a comma decimal separator leaves end short of the text and
    // fails, as does any trailing character.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Infinity and NaN, which from_chars can read, are refused as not a number.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value))
        return {WarningValueCheck::NotANumber, 0.0};
    // Zero, negative values and values above 16 are out of range but still return the parsed
    // value.
    if (value <= 0.0 || value > kMaxWarningValue)
        return {WarningValueCheck::OutOfRange, value};
    return {WarningValueCheck::Accepted, value};
}

std::optional<Extremes> AccelerationExtremes(const FileDesign& recording) {
    if (recording.HasTriggerExtremes())
        return recording.GetExtremes();
    std::optional<Extremes> extremes;
    for (const HourGroup& group : recording.GetHourGroups()) {
        for (const DataPoint& entry : group) {
            // Burst entries are skipped here; their samples count only through the stored trigger
            // extremes.
            if (entry.HasBurst())
                continue;
            if (!extremes) {
                // The first periodic entry seeds both min and max, so later comparisons are made
                // against real values; temperature and humidity are left at zero.
                const ChannelValues first{entry.x, entry.y, entry.z, 0, 0};
                extremes = Extremes{first, first};
            }
            ChannelValues& min = extremes->min;
            ChannelValues& max = extremes->max;
            min.x = std::min(min.x, entry.x);
            min.y = std::min(min.y, entry.y);
            min.z = std::min(min.z, entry.z);
            max.x = std::max(max.x, entry.x);
            max.y = std::max(max.y, entry.y);
            max.z = std::max(max.z, entry.z);
        }
    }
    return extremes;
}

bool ReachesWarningValue(const FileDesign& recording, float limit) {
    const std::optional<Extremes> extremes = AccelerationExtremes(recording);
    // Testing the minima and maxima is enough: with limit 2, a min x of -2.5 reaches through its
    // magnitude even when every max stays below 2.
    return extremes && (Reaches(extremes->min, limit) || Reaches(extremes->max, limit));
}

} // namespace joltscope
