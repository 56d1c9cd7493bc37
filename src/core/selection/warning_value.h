// The warning value of the selections and the file search, and the test of a recording's
// acceleration extremes against it.
#pragma once

#include <optional>
#include <string_view>

#include "core/recordings/file_design.h"

namespace joltscope {

enum class WarningValueCheck { NotANumber, OutOfRange, Accepted };

struct WarningValue {
    WarningValueCheck check = WarningValueCheck::NotANumber;
    double value = 0.0;
};

// A decimal number, blanks around it allowed, that is above 0 and at most 16 g.
WarningValue ParseWarningValue(std::string_view text);

// X, Y and Z minimum and maximum of the samples a warning value is tested against: those of
// the trigger samples, or, in a recording without any, those of its periodic samples.
// Nothing when the recording has neither.
std::optional<Extremes> AccelerationExtremes(const FileDesign& recording);

// The warning dialog's message when ReachesWarningValue is false (UTF-8, both editions).
inline constexpr const char* kNothingReachesText = "没有找到符合条件的数据";

// True when |X|, |Y| or |Z| of a minimum or a maximum of AccelerationExtremes reaches limit.
bool ReachesWarningValue(const FileDesign& recording, float limit);

} // namespace joltscope
