// joltscope-cli info FILE [--json]: the header, times, extremes and list sizes of a recording.
#include <cstdio>

#include "cli/arguments.h"
#include "cli/recording_commands.h"
#include "cli/recording_output.h"

namespace joltscope::cli {
namespace {

constexpr std::string_view kUsage =
    "Usage: joltscope-cli info FILE [--json] [--codepage GBK|CP1252]\n"
    "      header, start and end time, extremes and the sizes of the lists\n";

// These are the list sizes shown by both the text and the JSON form of info.
struct Counts {
    std::size_t hourGroups = 0;
    std::size_t periodicSamples = 0;
    std::size_t bursts = 0;
    std::size_t burstSamples = 0;
    std::size_t peakFrequencies = 0;
};

// Periodic samples are the hour-list entries without a burst. Burst entries are not counted there;
// their samples are counted from the trigger samples instead, so each kind of data row is counted
// once.
Counts CountLists(const FileDesign& design) {
    Counts counts;
    counts.hourGroups = design.GetHourGroups().size();
    for (const HourGroup& group : design.GetHourGroups()) {
        for (const DataPoint& entry : group)
            counts.periodicSamples += entry.HasBurst() ? 0 : 1;
    }
    counts.bursts = design.GetBursts().size();
    counts.burstSamples = design.GetTriggerSamples().size();
    counts.peakFrequencies = design.GetPeakFrequencies().size();
    return counts;
}

// "file" and "size" come before the shared summary members and "counts" comes after them.
// "dataRows" is periodicSamples plus burstSamples, and it is not stored separately.
void WriteJson(Output& out, const std::string& path, const FileDesign& design, CodePage codePage) {
    const Counts counts = CountLists(design);
    out << "{\"file\":" << JsonString(path) << ",\"size\":" << std::to_string(design.GetFileSize())
        << ",";
    WriteSummaryJsonMembers(out, design, codePage);
    out << ",\"counts\":{\"hourGroups\":" << std::to_string(counts.hourGroups)
        << ",\"periodicSamples\":" << std::to_string(counts.periodicSamples)
        << ",\"bursts\":" << std::to_string(counts.bursts)
        << ",\"burstSamples\":" << std::to_string(counts.burstSamples)
        << ",\"dataRows\":" << std::to_string(counts.periodicSamples + counts.burstSamples)
        << ",\"peakFrequencies\":" << std::to_string(counts.peakFrequencies) << "}}\n";
}

void WriteText(Output& out, const std::string& path, const FileDesign& design, CodePage codePage) {
    const RecordingHeader& header = design.GetHeader();
    // Pads each label to 21 characters with at least one space. "File" gets 17 spaces and "Trigger
    // lower limit" gets 2. A label of 20 characters or more is followed by a single space.
    const auto line = [&](std::string_view label, const std::string& value) {
        std::string padded(label);
        padded.resize(std::max<std::size_t>(padded.size() + 1, 21), ' ');
        out << padded << value << "\n";
    };
    // The header texts are stored as bytes in the recording's code page and are decoded according
    // to --codepage, which defaults to GBK.
    const auto text = [&](const std::string& bytes) { return DecodeText(bytes, codePage); };
    // Three decimals and the unit, so 1.5 becomes "1.500 g".
    const auto g = [](float value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.3f g", static_cast<double>(value));
        return std::string(buffer);
    };
    // The unit is added only to the high end, which gives for example "-5 to 40 °C". The g values
    // already carry their unit on both ends.
    const auto range = [](std::string low, std::string high) { return low + " to " + high; };
    const Extremes& extremes = design.GetExtremes();
    const Counts counts = CountLists(design);

    line("File", path + " (" + std::to_string(design.GetFileSize()) + " bytes)");
    line("Format version", text(header.formatVersion));
    line("Device name", text(header.deviceName));
    line("Software version", text(header.softwareVersion));
    line("Trigger value", g(header.triggerValue));
    line("Trigger lower limit", g(header.triggerLowerLimit));
    line("Vehicle type", text(header.vehicleType));
    line("Plate number", text(header.vehicleNum));
    line("Goods", text(header.goods));
    line("Start point", text(header.startPos));
    line("Destination", text(header.endPos));
    line("Transporter", text(header.driverName));
    // The three stored numbers are printed in their stored order, with no zero padding.
    line("Record date", std::to_string(header.recordDate[0]) + "/" +
                            std::to_string(header.recordDate[1]) + "/" +
                            std::to_string(header.recordDate[2]));
    line("Start time", TimeText(design.GetStartTime()));
    line("End time", TimeText(design.GetEndTime()));
    line("X", range(g(extremes.min.x), g(extremes.max.x)));
    line("Y", range(g(extremes.min.y), g(extremes.max.y)));
    line("Z", range(g(extremes.min.z), g(extremes.max.z)));
    line("Temperature", range(std::to_string(extremes.min.temperature),
                              std::to_string(extremes.max.temperature) + " °C"));
    line("Humidity", range(std::to_string(extremes.min.humidity),
                           std::to_string(extremes.max.humidity) + " %"));
    line("Hour lists", std::to_string(counts.hourGroups));
    line("Periodic samples", std::to_string(counts.periodicSamples));
    line("Bursts", std::to_string(counts.bursts));
    line("Burst samples", std::to_string(counts.burstSamples));
    line("Peak entries", std::to_string(counts.peakFrequencies));
}

} // namespace

int RunInfoCommand(SubcommandArgs args) {
    Arguments arguments(args);
    if (arguments.TakeFlag("--help")) {
        std::fputs(kUsage.data(), stdout);
        return kExitSuccess;
    }
    const bool json = arguments.TakeFlag("--json");
    FileDesign design;
    std::string file;
    CodePage codePage{};
    // --json is taken before this call, so OpenOneRecording sees only --codepage and the file.
    if (const int failed = OpenOneRecording(arguments, "info", kUsage, design, file, codePage))
        return failed;
    Output out(stdout);
    if (json)
        WriteJson(out, file, design, codePage);
    else
        WriteText(out, file, design, codePage);
    // The text and JSON forms both report a write failure only through the exit code, without a
    // message.
    return out.Flush() ? kExitSuccess : kExitWriteFailed;
}

} // namespace joltscope::cli
