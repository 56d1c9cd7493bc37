// joltscope-gen: writes made-up recordings and demo cards for the demo, tests and benchmarks.
#include <cstdio>
#include <string>
#include <vector>

#include "gen/command_line.h"
#include "gen/demo_card.h"
#include "gen/recording_generator.h"

namespace {

using namespace joltscope::gen;

constexpr int kBadArguments = 2;
constexpr int kWriteFailed = 1;

// Formats a second of the day as hh:mm:ss; callers pass values below 86400, so 86000 gives
// 23:53:20.
std::string TimeOfDayText(std::uint32_t secondOfDay) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", secondOfDay / 3600, secondOfDay / 60 % 60,
                  secondOfDay % 60);
    return text;
}

int Run(const RecordingCommand& command) {
    const GenerationResult result = WriteRecording(command.options, command.output);
    if (!result.ok()) {
        std::fprintf(stderr, "joltscope-gen: %s\n", result.error.c_str());
        // Options the planner refuses count as bad arguments and exit with 2; failures to create
        // or write the file exit with 1.
        return result.failure == GenerationFailure::OptionsNotMet ? kBadArguments : kWriteFailed;
    }
    const RecordingSummary& summary = result.summary;
    // The last recorded second, counted from the start of the first day; the clock text wraps it,
    // and the day marker says how many midnights it passed. A start of 86000 with 1000 s gives a
    // last second of 86999, shown as 23:53:20 to 00:09:59 (+1d).
    const std::uint32_t last = summary.startSecondOfDay + summary.durationSeconds - 1;
    const std::uint32_t days = last / kSecondsPerDay;
    const std::string dayMarker = days > 0 ? " (+" + std::to_string(days) + "d)" : "";
    std::printf("%s: %llu bytes, %llu periodic samples, %llu trigger samples in %llu shocks, "
                "%s to %s%s\n",
                command.output.c_str(), static_cast<unsigned long long>(summary.bytes),
                static_cast<unsigned long long>(summary.periodicSamples),
                static_cast<unsigned long long>(summary.triggerSamples),
                static_cast<unsigned long long>(summary.shocks),
                TimeOfDayText(summary.startSecondOfDay).c_str(),
                TimeOfDayText(last % kSecondsPerDay).c_str(), dayMarker.c_str());
    return 0;
}

int Run(const CardCommand& command) {
    const std::string error = WriteDemoCard(command.folder, command.seed);
    if (!error.empty()) {
        std::fprintf(stderr, "joltscope-gen: %s\n", error.c_str());
        return kWriteFailed;
    }
    std::printf("%s: demo card written\n", command.folder.c_str());
    return 0;
}

int Run(const HelpCommand&) {
    std::fputs(kUsage, stdout);
    return 0;
}

int Run(const CommandLineError& error) {
    std::fprintf(stderr, "joltscope-gen: %s\n\n%s", error.message.c_str(), kUsage);
    return kBadArguments;
}

} // namespace

int main(int argc, char* argv[]) {
    // argv[0], the program name, is skipped; the parsed variant is dispatched to the Run overload
    // for whichever alternative it holds, and that Run's value becomes the exit code.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return std::visit([](const auto& command) { return Run(command); },
                      ParseCommandLine(arguments));
}
