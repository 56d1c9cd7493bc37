// joltscope-cli export FILE (--csv|--txt|--xlsx) OUT: every data row in list order, as CSV or
// in the text file and spreadsheet layouts of the program's data export. The file appears
// only when it is complete: it is written under a temporary name and renamed at the end.
#include <cstdio>
#include <filesystem>

#include "cli/arguments.h"
#include "cli/recording_commands.h"
#include "cli/recording_output.h"
#include "core/recordings/data_export.h"

namespace joltscope::cli {
namespace {

constexpr std::string_view kUsage =
    "Usage: joltscope-cli export FILE (--csv OUT | --txt OUT | --xlsx OUT) [--codepage CP]\n"
    "      every data row in list order\n"
    "      --csv   time,x,y,z,temperature,humidity,trigger with full precision\n"
    "      --txt   the text file of the data export: header lines, titles, rows\n"
    "      --xlsx  the spreadsheet of the data export\n"
    "      --codepage GBK (default) or CP1252: the code page of the header texts\n";

void WriteRow(Output& out, TimeOfDay time, int millisecond, float x, float y, float z,
              std::int8_t temperature, std::int8_t humidity, bool trigger) {
    char milliseconds[16];
    std::snprintf(milliseconds, sizeof milliseconds, ".%03d,", millisecond);
    out << TimeText(time) << milliseconds << FloatText(x) << "," << FloatText(y) << ","
        << FloatText(z) << "," << std::to_string(temperature) << "," << std::to_string(humidity)
        << (trigger ? ",1\n" : ",0\n");
}

// Periodic entries give one row each; a burst entry gives one row per burst sample, the
// samples one millisecond apart within the burst's second.
void WriteRows(Output& out, const FileDesign& design) {
    out << "time,x,y,z,temperature,humidity,trigger\n";
    for (const HourGroup& group : design.GetHourGroups()) {
        for (const DataPoint& entry : group) {
            if (!entry.HasBurst()) {
                WriteRow(out, entry.time, 0, entry.x, entry.y, entry.z, entry.temperature,
                         entry.humidity, false);
                continue;
            }
            const TimeOfDay time = design.GetBursts()[entry.burst].time;
            int millisecond = 0;
            for (const TriggerSample& s : design.GetBurstSamples(entry.burst))
                WriteRow(out, time, millisecond++, s.x, s.y, s.z, s.temperature, s.humidity, true);
        }
    }
}

bool WriteCsv(const FileDesign& design, const std::filesystem::path& target) {
    return WriteTextFileReplacing(target, [&](std::FILE* file) {
        Output out(file);
        WriteRows(out, design);
        return out.Flush();
    });
}

} // namespace

int RunExportCommand(SubcommandArgs args) {
    Arguments arguments(args);
    if (arguments.TakeFlag("--help")) {
        std::fputs(kUsage.data(), stdout);
        return kExitSuccess;
    }
    std::string error;
    const auto csv = arguments.TakeOption("--csv", error);
    const auto txt = arguments.TakeOption("--txt", error);
    const auto xlsx = arguments.TakeOption("--xlsx", error);
    if (error.empty() && int(csv.has_value()) + int(txt.has_value()) + int(xlsx.has_value()) != 1)
        error = "export takes one of --csv, --txt and --xlsx";
    if (!error.empty())
        return UsageError("export", kUsage, error);
    FileDesign design;
    std::string file;
    CodePage codePage{};
    if (const int exit = OpenOneRecording(arguments, "export", kUsage, design, file, codePage);
        exit != kExitSuccess)
        return exit;

    const std::string& target = csv ? *csv : txt ? *txt : *xlsx;
    std::string reason = "cannot be written";
    if (csv) {
        if (WriteCsv(design, target))
            return kExitSuccess;
    } else {
        const ExportResult result =
            ExportData({&design, AllDataRows(design),
                        txt ? ExportFormat::Text : ExportFormat::Spreadsheet, target, codePage});
        if (result.written())
            return kExitSuccess;
        reason = result.reason;
    }
    std::fprintf(stderr, "joltscope-cli: %s: %s\n", target.c_str(), reason.c_str());
    return kExitWriteFailed;
}

} // namespace joltscope::cli
