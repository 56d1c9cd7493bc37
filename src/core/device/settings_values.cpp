/*
 * Supplies the values of the device settings window. These are the trigger choices and threshold
 * texts at one decimal, parsing of a trigger text, the clock as shown and as read from the PC, and
 * which ports to probe or drop when the recorder list is refreshed.
 */
#include "core/device/settings_values.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>

#include "core/recordings/recording_format.h"

namespace joltscope {
namespace {

constexpr int kTriggerChoiceCount = 24;

std::string FormatTenths(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

std::vector<std::string> TriggerValueChoices() {
    std::vector<std::string> choices;
    choices.reserve(kTriggerChoiceCount);
    // Example: i = 0 gives 0.5 and i = 23 gives 12.0. Every value is an exact half, so "%.1f"
    // prints it without rounding.
    for (int i = 0; i < kTriggerChoiceCount; ++i)
        choices.push_back(FormatTenths(0.5 * i + 0.5));
    return choices;
}

std::string TriggerValueText(std::uint8_t byte) {
    return FormatTenths(DecodeThreshold(byte));
}

std::optional<float> ParseTriggerValue(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts no leading '+' or spaces, and the whole text must be used up, so "1.5 g"
    // is refused.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

std::string DeviceClockText(const DeviceTime& time) {
    char text[96];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%d:%d", time.year, time.month, time.day,
                  time.hour, time.minute, time.second);
    return text;
}

DeviceTime LocalClockNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own tm instead of the shared static one that std::localtime
    // uses.
    localtime_r(&now, &local);
    DeviceTime time;
    time.year = local.tm_year + 1900;
    time.month = local.tm_mon + 1;
    time.day = local.tm_mday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    time.second = std::min(local.tm_sec, 59);
    return time;
}

RefreshPlan PlanRefresh(const std::vector<std::string>& listedPorts,
                        const std::vector<std::string>& candidates) {
    RefreshPlan plan;
    // Both lists are searched linearly, and the checks against plan.probe and plan.remove keep
    // duplicated inputs from showing up twice. Example: listed {a, b} and candidates {b, c, c}
    // give probe {c} and remove {a}.
    for (const std::string& candidate : candidates) {
        if (!Contains(listedPorts, candidate) && !Contains(plan.probe, candidate))
            plan.probe.push_back(candidate);
    }
    for (const std::string& port : listedPorts) {
        if (!Contains(candidates, port) && !Contains(plan.remove, port))
            plan.remove.push_back(port);
    }
    return plan;
}

} // namespace joltscope
