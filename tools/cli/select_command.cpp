// joltscope-cli select FILE (--min G | --from hh:mm:ss --to hh:mm:ss) [--csv OUT]: the rows of
// the selection list, as CSV: the title row, one row per selected sample with the texts the
// list shows, and the total row. A selection the window would refuse is told on stderr with
// the window's message, and nothing is written.
#include <cstdio>
#include <optional>
#include <string>

#include "cli/arguments.h"
#include "cli/recording_commands.h"
#include "cli/recording_output.h"
#include "core/selection/sample_selection.h"
#include "core/selection/selection_texts.h"
#include "core/selection/time_window.h"
#include "core/selection/warning_value.h"

namespace joltscope::cli {
namespace {

constexpr std::string_view kUsage =
    "Usage: joltscope-cli select FILE (--min G | --from hh:mm:ss --to hh:mm:ss) [--csv OUT]\n"
    "      the selection list by warning value (0 < G <= 16) or by time window, as CSV\n";

// The window would show a message instead of the list.
constexpr int kExitRefused = 1;

// Exactly three conversions are required. The trailing %c catches extra text, so "08:00:00x" gives
// 4 and is refused, and "08:00" gives 2. Each %2u reads one or two digits, so "8:5:3" is accepted.
std::optional<TimeOfDay> ParseTimeOfDay(const std::string& text) {
    unsigned hour = 0;
    unsigned minute = 0;
    unsigned second = 0;
    char end = 0;
    if (std::sscanf(text.c_str(), "%2u:%2u:%2u%c", &hour, &minute, &second, &end) != 3 ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return TimeOfDay{static_cast<std::uint8_t>(hour), static_cast<std::uint8_t>(minute),
                     static_cast<std::uint8_t>(second)};
}

// Calls cellText for each of the kSelectionColumns columns and puts a comma before every cell
// except the first.
void WriteRow(Output& out, const auto& cellText) {
    for (int column = 0; column < kSelectionColumns; ++column)
        out << (column == 0 ? "" : ",") << cellText(column);
    out << "\n";
}

// Writes the title row, one row per selected sample and the total row, then returns whether the
// flush succeeded.
bool WriteSelection(const SampleSelection& selection, std::FILE* file) {
    Output out(file);
    WriteRow(out, [](int column) { return SelectionTitles()[column]; });
    for (std::size_t i = 0; i < selection.Count(); ++i) {
        const SelectedSample row = selection.Row(i);
        WriteRow(out, [&](int column) { return SelectionCellText(row, column); });
    }
    WriteRow(out, [&](int column) { return SelectionTotalText(selection.Count(), column); });
    return out.Flush();
}

// Prints the window's message for the refused selection and returns kExitRefused, so nothing is
// written.
int Refused(const std::string& file, const char* message) {
    std::fprintf(stderr, "joltscope-cli: %s: %s\n", file.c_str(), message);
    return kExitRefused;
}

} // namespace

int RunSelectCommand(SubcommandArgs args) {
    Arguments arguments(args);
    if (arguments.TakeFlag("--help")) {
        std::fputs(kUsage.data(), stdout);
        return kExitSuccess;
    }
    std::string error;
    const auto minimum = arguments.TakeOption("--min", error);
    const auto from = arguments.TakeOption("--from", error);
    const auto to = arguments.TakeOption("--to", error);
    const auto csv = arguments.TakeOption("--csv", error);
    const auto files = arguments.Positionals(error);
    double value = 0.0;
    std::optional<TimeOfDay> start;
    std::optional<TimeOfDay> end;
    // Every check runs only while error is still empty, so only the first problem reaches
    // UsageError.
    if (error.empty() && files.size() != 1)
        error = "select takes one FILE";
    // Fails when both kinds are given or neither is: "--min 2 --from ..." gives true == true, and
    // no option at all gives false == false.
    if (error.empty() && minimum.has_value() == (from.has_value() || to.has_value()))
        error = "select takes either --min G or --from and --to";
    if (error.empty() && minimum)
        TakeWarningValue(*minimum, value, error);
    if (error.empty() && !minimum) {
        // Giving only --from or only --to leaves the other empty, which fails the check below.
        start = from ? ParseTimeOfDay(*from) : std::nullopt;
        end = to ? ParseTimeOfDay(*to) : std::nullopt;
        if (!start || !end)
            error = "--from and --to need a time of day hh:mm:ss";
    }
    if (!error.empty())
        return UsageError("select", kUsage, error);

    FileDesign design;
    // Returns the invalid-recording code without a message here.
    if (!OpenRecording(design, files[0]))
        return kExitInvalidRecording;
    SampleSelection selection;
    if (minimum) {
        const auto limit = static_cast<float>(value);
        // Refuses before building the selection when no sample reaches the limit.
        if (!ReachesWarningValue(design, limit))
            return Refused(files[0], kNothingReachesText);
        selection = SampleSelection::ByWarnValue(design, limit);
    } else {
        // The window is checked against the recording's own start and end times.
        const TimeWindowCheck check =
            CheckTimeWindow(*start, *end, design.GetStartTime(), design.GetEndTime());
        if (check != TimeWindowCheck::Accepted)
            return Refused(files[0], TimeWindowRefusal(check));
        selection = SampleSelection::ByTime(design, *start, *end);
    }

    // Without --csv, the rows go to stdout.
    if (!csv)
        return WriteSelection(selection, stdout) ? kExitSuccess : kExitWriteFailed;
    // WriteTextFileReplacing runs WriteSelection on the FILE it opens, and its result decides
    // whether the CSV counts as written.
    if (!WriteTextFileReplacing(*csv,
                                [&](std::FILE* file) { return WriteSelection(selection, file); })) {
        std::fprintf(stderr, "joltscope-cli: %s: cannot be written\n", csv->c_str());
        return kExitWriteFailed;
    }
    return kExitSuccess;
}

} // namespace joltscope::cli
