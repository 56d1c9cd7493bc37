// joltscope-cli events FILE... [--csv | --json] [--srs] [--min G]: the shock events of every
// recording given, one row per event with the file name first, so a folder of trips becomes
// one table. A file that cannot be read is named on stderr and the others are still listed.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/arguments.h"
#include "cli/recording_commands.h"
#include "cli/recording_output.h"
#include "core/shocks/shock_event_texts.h"
#include "core/shocks/shock_events.h"
#include "core/shocks/shock_response.h"

namespace joltscope::cli {
namespace {

constexpr std::string_view kUsage =
    "Usage: joltscope-cli events FILE... [--csv | --json] [--srs] [--min G]\n"
    "      the shock events of each recording: start time, duration, peaks of X, Y, Z\n"
    "      and of the resultant, velocity change, dominant frequency and whether the\n"
    "      recorder's range clipped the shock\n"
    "      --csv    comma-separated, with a header row\n"
    "      --json   an object with a list of events\n"
    "      --srs    with --json: each event's shock response spectrum (Q = 10)\n"
    "      --min G  only events whose resultant peak reached G g\n";

enum class Form { Table, Csv, Json };

// With minimumG at 0, every event whose resultant peak is at least 0 passes the filter in
// RunEventsCommand. The files keep the order they were given on the command line.
struct Options {
    Form form = Form::Table;
    bool withSpectrum = false;
    double minimumG = 0;
    std::vector<std::string> files;
};

// Quotes a field only when it holds a comma, a quote, CR or LF, and doubles each inner quote. For
// example, a"b,c becomes "a""b,c", and 1.25 stays as it is.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

// The figures of an event as the window shows them, time to clipped.
std::vector<std::string> EventTexts(const ShockEvent& event) {
    // The order here must match kColumns after "file", because Add puts the file name in front of
    // these twelve texts for both CSV and the table.
    return {ShockEventTimeText(event),
            DurationText(event.durationMs),
            AccelerationText(event.peak.x),
            AccelerationText(event.peak.y),
            AccelerationText(event.peak.z),
            AccelerationText(event.peakResultant),
            VelocityChangeText(event.deltaV.x),
            VelocityChangeText(event.deltaV.y),
            VelocityChangeText(event.deltaV.z),
            VelocityChangeText(event.deltaVResultant),
            FrequencyText(event.dominantFrequencyHz),
            event.clipped ? "yes" : "no"};
}

// These serve as the CSV header and as the table's header row. The thirteen names are "file" plus
// the twelve texts of EventTexts, in the same order.
const char* const kColumns[] = {
    "file",          "time",          "duration_ms",           "peak_x_g",
    "peak_y_g",      "peak_z_g",      "peak_resultant_g",      "delta_v_x_m_s",
    "delta_v_y_m_s", "delta_v_z_m_s", "delta_v_resultant_m_s", "frequency_hz",
    "clipped"};

nlohmann::ordered_json AxisJson(const AxisValues& values) {
    return {{"x", values.x}, {"y", values.y}, {"z", values.z}};
}

// "q" is kDefaultQ rather than a value read from srs. Channel c in 0..2 goes under the key x, y or
// z, in the same way for acceleration and pseudo-velocity.
nlohmann::ordered_json SpectrumJson(const ShockResponseSpectrum& srs) {
    nlohmann::ordered_json json{{"q", kDefaultQ}, {"frequenciesHz", srs.frequenciesHz}};
    const char* const axes[] = {"x", "y", "z"};
    nlohmann::ordered_json acceleration, velocity;
    for (int c = 0; c < 3; ++c) {
        acceleration[axes[c]] = srs.acceleration[c];
        velocity[axes[c]] = srs.pseudoVelocity[c];
    }
    json["accelerationG"] = std::move(acceleration);
    json["pseudoVelocityMs"] = std::move(velocity);
    return json;
}

nlohmann::ordered_json EventJson(const std::string& file, const FileDesign& design,
                                 const ShockEvent& event, bool withSpectrum) {
    // The JSON carries raw numbers rather than the display texts. It also has fields the table
    // lacks: the day, the first burst, the burst and sample counts, and the resting level.
    nlohmann::ordered_json json{{"file", file},
                                {"time", ShockEventTimeText(event)},
                                {"day", event.startDay},
                                {"firstBurst", event.firstBurst},
                                {"burstCount", event.burstCount},
                                {"samples", event.sampleCount},
                                {"durationMs", event.durationMs},
                                {"peakG", AxisJson(event.peak)},
                                {"peakResultantG", event.peakResultant},
                                {"restingLevelG", AxisJson(event.restingLevel)},
                                {"deltaVMs", AxisJson(event.deltaV)},
                                {"deltaVResultantMs", event.deltaVResultant},
                                {"dominantFrequencyHz", event.dominantFrequencyHz},
                                {"clipped", event.clipped}};
    // The spectrum is computed for each event, and only when --srs was given.
    if (withSpectrum)
        json["srs"] = SpectrumJson(ComputeShockResponseSpectrum(design, event));
    return json;
}

// Writes the rows of one file's events as they are found.
class EventWriter {
public:
    EventWriter(const Options& options, Output& out)
        : options_(options)
        , out_(out) {}

    // Begin is called once before any Add, and End once after the last. For JSON the three calls
    // together form a single object holding one array.
    void Begin() {
        if (options_.form == Form::Csv) {
            std::string header;
            for (const char* column : kColumns)
                header += std::string(header.empty() ? "" : ",") + column;
            out_ << header << "\n";
        } else if (options_.form == Form::Json) {
            out_ << "{\"events\":[";
        } else {
            out_ << TableRow(std::vector<std::string>(std::begin(kColumns), std::end(kColumns)));
        }
    }

    void Add(const std::string& file, const FileDesign& design, const ShockEvent& event) {
        if (options_.form == Form::Json) {
            // The first event is preceded by a newline alone and each later one by a comma and a
            // newline, so every event sits on its own line. With no events the result is
            // {"events":[, a newline, and ]}.
            out_ << (rows_ == 0 ? "\n" : ",\n")
                 << EventJson(file, design, event, options_.withSpectrum).dump();
        } else {
            std::vector<std::string> fields = EventTexts(event);
            fields.insert(fields.begin(), file);
            if (options_.form == Form::Csv) {
                std::string line;
                for (const std::string& field : fields)
                    line += (line.empty() ? "" : ",") + CsvField(field);
                out_ << line << "\n";
            } else {
                out_ << TableRow(fields);
            }
        }
        // rows_ is read only to pick the JSON separator.
        ++rows_;
    }

    void End() {
        // CSV and the table need no closing text.
        if (options_.form == Form::Json)
            out_ << "\n]}\n";
    }

private:
    // The file name as it is, the figures right-aligned in columns.
    static std::string TableRow(const std::vector<std::string>& fields) {
        std::string line = fields[0];
        for (std::size_t i = 1; i < fields.size(); ++i) {
            // The time column is at least 16 characters wide and the others at least 9, each after
            // a two-space gap. "1.5" gets six spaces of padding. A longer field widens only its
            // own row, so that row no longer lines up with the others.
            const std::size_t width = std::max<std::size_t>(i == 1 ? 16 : 9, fields[i].size());
            line += "  " + std::string(width - fields[i].size(), ' ') + fields[i];
        }
        return line + "\n";
    }

    const Options& options_;
    Output& out_;
    std::size_t rows_ = 0;
};

// The flags and --min are taken before Positionals, so what remains are the files. The checks run
// in order and the first error found is kept. The form is set even when there is an error, but it
// is used only on success.
bool ParseOptions(SubcommandArgs args, Options& options, std::string& error) {
    Arguments arguments(args);
    const bool csv = arguments.TakeFlag("--csv");
    const bool json = arguments.TakeFlag("--json");
    options.withSpectrum = arguments.TakeFlag("--srs");
    const auto minimum = arguments.TakeOption("--min", error);
    options.files = arguments.Positionals(error);
    if (!error.empty())
        return false;
    if (csv && json)
        error = "give --csv or --json, not both";
    else if (options.withSpectrum && !json)
        error = "--srs goes with --json";
    else if (options.files.empty())
        error = "events needs at least one FILE";
    options.form = csv ? Form::Csv : json ? Form::Json : Form::Table;
    if (error.empty() && minimum) {
        const char* end = minimum->data() + minimum->size();
        // The whole text must be a number. "2.5g" fails because stop does not reach end.
        // Infinities and NaN are refused by isfinite, and negatives by the last test.
        const auto [stop, failed] = std::from_chars(minimum->data(), end, options.minimumG);
        if (failed != std::errc{} || stop != end || !std::isfinite(options.minimumG) ||
            options.minimumG < 0)
            error = "--min needs a number of g from 0 up, not " + *minimum;
    }
    return error.empty();
}

} // namespace

int RunEventsCommand(SubcommandArgs args) {
    // --help counts only as the first argument. It is checked before any parsing, so "events
    // --help" prints the usage without needing a file.
    if (!args.empty() && args[0] == "--help") {
        std::fputs(kUsage.data(), stdout);
        return kExitSuccess;
    }
    Options options;
    std::string error;
    if (!ParseOptions(args, options, error))
        return UsageError("events", kUsage, error);

    Output out(stdout);
    EventWriter writer(options, out);
    writer.Begin();
    bool allRead = true;
    // A single FileDesign is reused, and each file is opened into it in turn.
    FileDesign design;
    for (const std::string& file : options.files) {
        // OpenRecording has already named the file and the reason on stderr. The file is skipped,
        // but the exit code at the end becomes kExitInvalidRecording even if other files were
        // listed.
        if (!OpenRecording(design, file)) {
            allRead = false;
            continue;
        }
        for (const ShockEvent& event : FindShockEvents(design)) {
            // The filter compares the resultant peak, not the peak of a single axis.
            if (event.peakResultant >= options.minimumG)
                writer.Add(file, design, event);
        }
    }
    writer.End();
    if (!out.Flush()) {
        std::fprintf(stderr, "joltscope-cli: cannot write the events\n");
        return kExitWriteFailed;
    }
    // A write failure outranks unreadable files, because it returns earlier.
    return allRead ? kExitSuccess : kExitInvalidRecording;
}

} // namespace joltscope::cli
