// joltscope-cli search --min G FILE...: the recordings in which |X|, |Y| or |Z| reached G,
// by the extremes that opening each file computes; matching paths one per line.
#include <cmath>
#include <cstdio>
#include <string>

#include "cli/arguments.h"
#include "cli/recording_commands.h"
#include "cli/recording_output.h"

namespace joltscope::cli {
namespace {

constexpr std::string_view kUsage =
    "Usage: joltscope-cli search --min G FILE...\n"
    "      the files whose X, Y or Z reached G g (0 < G <= 16), one per line\n";

// The warning value as the file search takes it: a number above 0 and at most 16.
bool ParseWarningValue(const std::string& text, double& value, std::string& error) {
    std::size_t used = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || !std::isfinite(value)) {
        error = "--min needs a number, not " + text;
        return false;
    }
    if (value <= 0.0 || value > 16.0) {
        error = "--min must be above 0 and at most 16";
        return false;
    }
    return true;
}

bool Reaches(const Extremes& extremes, float limit) {
    const auto reaches = [limit](const ChannelValues& v) {
        return std::fabs(v.x) >= limit || std::fabs(v.y) >= limit || std::fabs(v.z) >= limit;
    };
    return reaches(extremes.min) || reaches(extremes.max);
}

} // namespace

int RunSearchCommand(SubcommandArgs args) {
    Arguments arguments(args);
    if (arguments.TakeFlag("--help")) {
        std::fputs(kUsage.data(), stdout);
        return kExitSuccess;
    }
    std::string error;
    const auto minimum = arguments.TakeOption("--min", error);
    const auto files = arguments.Positionals(error);
    double value = 0.0;
    if (error.empty() && !minimum)
        error = "search needs --min G";
    if (error.empty())
        ParseWarningValue(*minimum, value, error);
    if (error.empty() && files.empty())
        error = "search needs at least one FILE";
    if (!error.empty())
        return UsageError("search", kUsage, error);

    const auto limit = static_cast<float>(value);
    // One model serves the whole search; every open starts afresh.
    FileDesign design;
    for (const std::string& file : files) {
        RecordingHeader header;
        if (!ProbeHeader(file, header)) {
            std::fprintf(stderr, "joltscope-cli: %s: skipped, not a recording\n", file.c_str());
            continue;
        }
        if (!design.OpenFile(file)) {
            std::fprintf(stderr, "joltscope-cli: %s: skipped, %s\n", file.c_str(),
                         design.LastError().describe().c_str());
            continue;
        }
        if (Reaches(design.GetExtremes(), limit))
            std::printf("%s\n", file.c_str());
    }
    return std::fflush(stdout) == 0 ? kExitSuccess : kExitWriteFailed;
}

} // namespace joltscope::cli
