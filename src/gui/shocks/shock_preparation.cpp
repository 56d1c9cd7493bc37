/*
 * Runs FindShockEvents on a std::async thread while PrepareDrawing works in the calling thread,
 * then stores the events once both are done.
 */
#include "gui/shocks/shock_preparation.h"

#include <future>

#include "core/shocks/shock_events.h"
#include "gui/display/recording_charts.h"
#include "gui/recordings/recording_loader.h"

namespace joltscope {

void PrepareDrawingAndShocks(LoadedRecording& recording) {
    auto events = std::async(std::launch::async, [&design = recording.design] {
        return std::make_shared<const std::vector<ShockEvent>>(FindShockEvents(design));
    });
    PrepareDrawing(recording);
    // get() waits for the search and passes on any exception it threw.
    recording.shockEvents = events.get();
}

} // namespace joltscope
