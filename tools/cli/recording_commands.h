// joltscope-cli subcommands on recording files; each lives in its own file.
#pragma once

#include "cli/subcommand.h"

namespace joltscope::cli {

int RunInfoCommand(SubcommandArgs args);   // info_command.cpp
int RunDumpCommand(SubcommandArgs args);   // dump_command.cpp
int RunExportCommand(SubcommandArgs args); // export_command.cpp
int RunSearchCommand(SubcommandArgs args); // search_command.cpp
int RunReportCommand(SubcommandArgs args); // report_command.cpp

} // namespace joltscope::cli
