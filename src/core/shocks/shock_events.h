// The shock events of a decoded recording.
#pragma once

#include <vector>

#include "core/shocks/shock_event.h"

namespace joltscope {

class FileDesign;

// Events of a decoded recording, in recording order: one per burst that does not continue
// the burst before it, together with the bursts that do. One pass over each event's samples.
std::vector<ShockEvent> FindShockEvents(const FileDesign& design);

} // namespace joltscope
