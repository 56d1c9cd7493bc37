// joltscope-cli device: reads and sets one recorder through its serial port.
#pragma once

#include "cli/subcommand.h"

namespace joltscope::cli {

int RunDeviceCommand(SubcommandArgs args);

} // namespace joltscope::cli
