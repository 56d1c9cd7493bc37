// joltscope-cli: the core's functions for scripts and batch checks, one subcommand each.
#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/device_command.h"
#include "cli/recording_commands.h"
#include "cli/subcommand.h"

namespace {

using joltscope::cli::SubcommandArgs;

// name is compared exactly with the first argument, and run receives the arguments after it.
// summary is used only in the usage listing.
struct Subcommand {
    std::string_view name;
    int (*run)(SubcommandArgs args);
    std::string_view summary;
};

// The order of this array is the order of the usage listing, and the first matching name wins.
constexpr Subcommand kSubcommands[] = {
    {"info", joltscope::cli::RunInfoCommand,
     "header, times, extremes and list sizes of a recording"},
    {"dump", joltscope::cli::RunDumpCommand, "the whole recording model as JSON"},
    {"export", joltscope::cli::RunExportCommand,
     "every data row of a recording as CSV, text file or spreadsheet"},
    {"search", joltscope::cli::RunSearchCommand, "the recordings whose acceleration reached G"},
    {"report", joltscope::cli::RunReportCommand, "the printed report as PDF and word document"},
    {"select", joltscope::cli::RunSelectCommand, "the selection list by warning value or time"},
    {"events", joltscope::cli::RunEventsCommand, "the shock events of recordings as a table"},
    {"device", joltscope::cli::RunDeviceCommand, "read and set a recorder on a serial port"},
};

// "%-10.*s" pads each name to 10 columns. The sizes are passed as precisions because a string_view
// need not end in a NUL.
void PrintUsage(std::FILE* out) {
    std::fputs("Usage: joltscope-cli SUBCOMMAND [ARGUMENTS]\n\nSubcommands:\n", out);
    for (const Subcommand& subcommand : kSubcommands)
        std::fprintf(out, "  %-10.*s %.*s\n", static_cast<int>(subcommand.name.size()),
                     subcommand.name.data(), static_cast<int>(subcommand.summary.size()),
                     subcommand.summary.data());
    std::fputs("\n'joltscope-cli SUBCOMMAND --help' tells more.\n", out);
}

} // namespace

int main(int argc, char* argv[]) {
    // argv[0], the program's own name, is left out.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) {
        PrintUsage(stderr);
        return joltscope::cli::kExitBadArguments;
    }
    // -h is accepted only here; the subcommands check for --help.
    if (args[0] == "--help" || args[0] == "-h") {
        PrintUsage(stdout);
        return joltscope::cli::kExitSuccess;
    }
    for (const Subcommand& subcommand : kSubcommands) {
        if (subcommand.name == args[0])
            return subcommand.run(SubcommandArgs(args).subspan(1));
    }
    std::fprintf(stderr, "joltscope-cli: unknown subcommand '%.*s'\n\n",
                 static_cast<int>(args[0].size()), args[0].data());
    PrintUsage(stderr);
    return joltscope::cli::kExitBadArguments;
}
