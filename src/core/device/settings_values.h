// The values the device settings window offers and shows: trigger-value choices, the clock as
// shown, the PC's clock, and which ports a refresh of the recorder list probes or drops.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/device/device_records.h"

namespace joltscope {

// The 24 trigger values offered, 0.5 to 12.0 g in steps of 0.5, as "%.1f" texts.
std::vector<std::string> TriggerValueChoices();

// A threshold byte as the choices write it: n/16 g as "%.1f", so 0.25 g gives "0.2", which
// is no choice.
std::string TriggerValueText(std::uint8_t byte);

// The g value of a chosen trigger text; empty when nothing is chosen or the text is no number.
std::optional<float> ParseTriggerValue(std::string_view text);

// The clock as the window shows it: "2015/6/11 10:2:3", without leading zeros.
std::string DeviceClockText(const DeviceTime& time);

// The PC's local date and time, a leap second going out as :59.
DeviceTime LocalClockNow();

struct RefreshPlan {
    std::vector<std::string> probe;  // candidates not listed yet, in order, each once
    std::vector<std::string> remove; // listed ports that are no candidates any more, in order
};

RefreshPlan PlanRefresh(const std::vector<std::string>& listedPorts,
                        const std::vector<std::string>& candidates);

} // namespace joltscope
