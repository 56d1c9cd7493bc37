// joltscope-cli report in a build without the Qt program: the report's page and picture are
// drawn by the program's windows code, which this build leaves out.
#include <cstdio>

#include "cli/recording_commands.h"

namespace joltscope::cli {

int RunReportCommand(SubcommandArgs /*args*/) {
    std::fputs("joltscope-cli: report: this build has no Qt program (JOLTSCOPE_GUI=OFF)\n", stderr);
    return kExitBadArguments;
}

} // namespace joltscope::cli
