/*
 * Keeps an entry's day only at positions where it changes; a lookup binary-searches those changes.
 */
#include "core/recordings/recording_days.h"

#include <algorithm>

namespace joltscope {

void EntryDays::Add(std::size_t position, std::uint32_t day) {
    // Day 0 needs no stored change, because DayAt gives 0 before the first one; for example, days
    // 0, 0, 1 at positions 0, 1, 2 store only {2, 1}.
    if (changes_.empty() ? day != 0 : day != changes_.back().day)
        changes_.push_back({position, day});
}

std::uint32_t EntryDays::DayAt(std::size_t position) const {
    // The last change at or before the position.
    const auto after =
        std::upper_bound(changes_.begin(), changes_.end(), position,
                         [](std::size_t p, const Change& change) { return p < change.position; });
    return after == changes_.begin() ? 0 : (after - 1)->day;
}

} // namespace joltscope
