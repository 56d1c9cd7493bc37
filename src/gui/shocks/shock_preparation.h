// The preparation step of a recording's load with its shock events: the events are found on
// their own thread while the charts' drawing is prepared, so the first paint waits for neither
// one after the other.
#pragma once

namespace joltscope {

struct LoadedRecording;

void PrepareDrawingAndShocks(LoadedRecording& recording);

} // namespace joltscope
