// joltscope-cli search --min G FILE...: the recordings in which |X|, |Y| or |Z| reached G, by
// the extremes that opening each file computes (the periodic samples of a recording without
// trigger samples); matching paths one per line, in the order given.
#include <cstdio>
#include <string>

#include "cli/arguments.h"
#include "cli/recording_commands.h"
#include "core/selection/file_search.h"
#include "core/selection/warning_value.h"

namespace joltscope::cli {
namespace {

constexpr std::string_view kUsage =
    "Usage: joltscope-cli search --min G FILE...\n"
    "      the files whose X, Y or Z reached G g (0 < G <= 16), one per line\n";

} // namespace

// value is stored even when the check fails. error is set only for a non-number or an out-of-range
// value, and the result is true only when error is empty, so callers pass an empty error.
bool TakeWarningValue(const std::string& text, double& value, std::string& error) {
    const WarningValue parsed = ParseWarningValue(text);
    value = parsed.value;
    if (parsed.check == WarningValueCheck::NotANumber)
        error = "--min needs a number, not " + text;
    else if (parsed.check == WarningValueCheck::OutOfRange)
        error = "--min must be above 0 and at most 16";
    return error.empty();
}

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
    // Each check runs only if nothing failed before it, so the first problem is the one reported.
    if (error.empty() && !minimum)
        error = "search needs --min G";
    if (error.empty())
        TakeWarningValue(*minimum, value, error);
    if (error.empty() && files.empty())
        error = "search needs at least one FILE";
    if (!error.empty())
        return UsageError("search", kUsage, error);

    // SearchFiles gets filesystem paths, while the callback uses index i to print each file
    // exactly as it was given.
    const std::vector<std::filesystem::path> paths(files.begin(), files.end());
    // Each file's outcome arrives with its index. Matches go to stdout, unreadable or undecoded
    // files go to stderr, and any other outcome prints nothing.
    SearchFiles(paths, static_cast<float>(value), FileSearchWorkers(),
                [&](std::size_t i, FileSearchOutcome outcome, const std::string& reason) {
                    const char* file = files[i].c_str();
                    if (outcome == FileSearchOutcome::Match)
                        std::printf("%s\n", file);
                    else if (outcome == FileSearchOutcome::ReadFailed)
                        std::fprintf(stderr, "joltscope-cli: %s: skipped, not a recording\n", file);
                    else if (outcome == FileSearchOutcome::NotDecoded)
                        std::fprintf(stderr, "joltscope-cli: %s: skipped, %s\n", file,
                                     reason.c_str());
                });
    // Skipped files do not change the exit code: only a failed flush of stdout does.
    return std::fflush(stdout) == 0 ? kExitSuccess : kExitWriteFailed;
}

} // namespace joltscope::cli
