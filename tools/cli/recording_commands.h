// joltscope-cli subcommands on recording files; each lives in its own file.
#pragma once

#include <string>

#include "cli/subcommand.h"

namespace joltscope::cli {

int RunInfoCommand(SubcommandArgs args);   // info_command.cpp
int RunDumpCommand(SubcommandArgs args);   // dump_command.cpp
int RunExportCommand(SubcommandArgs args); // export_command.cpp
int RunSearchCommand(SubcommandArgs args); // search_command.cpp
int RunReportCommand(SubcommandArgs args); // report_command.cpp
int RunSelectCommand(SubcommandArgs args); // select_command.cpp
int RunEventsCommand(SubcommandArgs args); // events_command.cpp

// A warning value given on the command line (--min); false with error set when refused.
bool TakeWarningValue(const std::string& text, double& value, std::string& error);

} // namespace joltscope::cli
