// joltscope-cli export FILE --csv OUT: every data row in list order as CSV. The file appears
// only when it is complete: it is written under a temporary name and renamed at the end.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "cli/arguments.h"
#include "cli/recording_commands.h"
#include "cli/recording_output.h"

namespace joltscope::cli {
namespace {

constexpr std::string_view kUsage =
    "Usage: joltscope-cli export FILE --csv OUT\n"
    "      every data row in list order: time,x,y,z,temperature,humidity,"
    "trigger\n";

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

// Writes the rows to a temporary file beside target and renames it; on any failure the
// temporary file is removed and target is left as it was.
bool WriteCsv(const FileDesign& design, const std::filesystem::path& target) {
    std::string temporary = target.string() + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        return false;
    std::FILE* file = ::fdopen(descriptor, "w");
    if (file == nullptr) {
        ::close(descriptor);
        std::remove(temporary.c_str());
        return false;
    }
    bool ok = false;
    {
        Output out(file);
        WriteRows(out, design);
        ok = out.Flush();
    }
    ok = (std::fclose(file) == 0) && ok;
    // mkstemp makes the file private; an export gets the usual permissions.
    std::error_code ignored;
    std::filesystem::permissions(
        temporary,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
            std::filesystem::perms::group_read | std::filesystem::perms::others_read,
        ignored);
    if (ok && std::rename(temporary.c_str(), target.c_str()) == 0)
        return true;
    std::remove(temporary.c_str());
    return false;
}

} // namespace

int RunExportCommand(SubcommandArgs args) {
    Arguments arguments(args);
    if (arguments.TakeFlag("--help")) {
        std::fputs(kUsage.data(), stdout);
        return kExitSuccess;
    }
    std::string error;
    const auto target = arguments.TakeOption("--csv", error);
    const auto files = arguments.Positionals(error);
    if (!error.empty())
        return UsageError("export", kUsage, error);
    if (files.size() != 1 || !target)
        return UsageError("export", kUsage, "export takes one FILE and --csv OUT");
    FileDesign design;
    if (!OpenRecording(design, files[0]))
        return kExitInvalidRecording;
    if (!WriteCsv(design, *target)) {
        std::fprintf(stderr, "joltscope-cli: %s: cannot be written\n", target->c_str());
        return kExitWriteFailed;
    }
    return kExitSuccess;
}

} // namespace joltscope::cli
