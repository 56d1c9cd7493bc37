// What the simulated recorder sends in answer to one request, its faults applied.
#pragma once

#include <vector>

#include "sim/faults.h"
#include "sim/recorder.h"
#include "sim/request_reader.h"

namespace joltscope::sim {

std::vector<Transmission> Respond(Recorder& recorder, const Faults& faults, const Request& request);

} // namespace joltscope::sim
