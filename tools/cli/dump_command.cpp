// joltscope-cli dump FILE --json: the whole recording model as one JSON object. The object is
// written as it is walked, so a recording of millions of samples needs no copy in memory.
#include "cli/arguments.h"
#include "cli/recording_commands.h"
#include "cli/recording_output.h"

namespace joltscope::cli {
namespace {

constexpr std::string_view kUsage =
    "Usage: joltscope-cli dump FILE [--json] [--codepage GBK|CP1252]\n"
    "      the whole recording as JSON: header, times, extremes, hour lists,\n"
    "      bursts and peak frequencies\n";

// Emits the JSON while walking the model instead of building it first. The summary members come
// first, then "hourGroups" as an array of arrays of data points, each with its burst index, then
// "bursts" with one array of samples per burst, then "peakFrequencies". A separator is picked as
// each item is written, so no trailing comma appears, and an empty list gives [].
void WriteDump(Output& out, const FileDesign& design, CodePage codePage) {
    out << "{";
    WriteSummaryJsonMembers(out, design, codePage);

    out << ",\"hourGroups\":[";
    const char* groupSeparator = "";
    for (const HourGroup& group : design.GetHourGroups()) {
        out << groupSeparator << "[";
        const char* separator = "";
        for (const DataPoint& entry : group) {
            out << separator;
            WriteDataPointJson(out, entry, true);
            separator = ",";
        }
        out << "]";
        groupSeparator = ",";
    }
    out << "],\"bursts\":[";
    // Every sample of a burst is written with the burst's own time, because ToDataPoint is given
    // that same time for each sample. withBurst is false because the enclosing array already says
    // which burst the samples belong to.
    for (BurstIndex b = 0; b < design.GetBursts().size(); ++b) {
        out << (b == 0 ? "[" : ",[");
        const TimeOfDay time = design.GetBursts()[b].time;
        const char* separator = "";
        for (const TriggerSample& sample : design.GetBurstSamples(b)) {
            out << separator;
            WriteDataPointJson(out, ToDataPoint(time, sample), false);
            separator = ",";
        }
        out << "]";
    }
    out << "],\"peakFrequencies\":[";
    const char* separator = "";
    for (const DataPoint& entry : design.GetPeakFrequencies()) {
        out << separator;
        WritePeakJson(out, entry);
        separator = ",";
    }
    out << "]}\n";
}

} // namespace

int RunDumpCommand(SubcommandArgs args) {
    Arguments arguments(args);
    if (arguments.TakeFlag("--help")) {
        std::fputs(kUsage.data(), stdout);
        return kExitSuccess;
    }
    // The flag is taken only so that it does not reach OpenOneRecording, which reads the arguments
    // that are left. The output is the same with or without it.
    arguments.TakeFlag("--json"); // JSON is the only form
    FileDesign design;
    std::string file;
    CodePage codePage{};
    if (const int failed = OpenOneRecording(arguments, "dump", kUsage, design, file, codePage))
        return failed;
    Output out(stdout);
    WriteDump(out, design, codePage);
    // A write failure at any point of the walk surfaces only here, because Output keeps its
    // failure until Flush.
    if (!out.Flush()) {
        std::fprintf(stderr, "joltscope-cli: cannot write the dump\n");
        return kExitWriteFailed;
    }
    return kExitSuccess;
}

} // namespace joltscope::cli
