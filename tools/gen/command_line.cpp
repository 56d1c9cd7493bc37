/*
 * Turns joltscope-gen's arguments into a Command variant. ParseCommandLine picks recording or card
 * by the first word, checks that a path follows, and passes the rest to ParseRecording or
 * ParseCard. These walk the options with OptionReader, which keeps only the first error and ends
 * the walk once one is recorded. Small parsers turn text into numbers, times of day, header dates
 * and exact shocks, returning nullopt on any bad text. Any problem comes back as a
 * CommandLineError message, and no file is touched here.
 */
#include "gen/command_line.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace joltscope::gen {

const char* const kUsage = R"(Usage:
  joltscope-gen recording OUT.BIN [options]
  joltscope-gen card DIR [--seed N]

Writes made-up but realistic recordings of the shock recorder: periodic samples with
drifting temperature and humidity, and shock bursts of trigger samples at 3200 per
second. The same options and seed always give the same bytes.

Options of recording:
  --seed N              random seed (default 1)
  --duration SECONDS    length of the trip (default 600, up to 60 days)
  --trigger-samples N   length as the number of trigger samples in all bursts
  --size BYTES          length as the file size, met to within one 12-byte record
  --start hh:mm:ss      time of day of the first sample (default 08:00:00)
  --midnight            start so that the middle of the recording is midnight
  --shocks N            number of shock bursts (default: one per 2 minutes, or
                        trigger samples / burst length; not with --size)
  --burst-samples N     mean burst length in trigger samples (default 4800; each
                        burst within 25 % of it)
  --interval S          seconds between periodic samples (default 1)
  --trigger N           trigger value byte, N/16 g (default 32, that is 2.0 g)
  --date YYYY-MM-DD     recording date in the header (default 2015-06-11)
  --chinese             Chinese transport texts in GBK, as the Chinese edition shows
  --exceed-range        shock peaks of 12 to 40 g, beyond the recorder's 16 g
  --shock T,G,MS[,AXIS] an exact shock instead of made-up ones (repeat for more,
                        in time order, 3 s apart): a clean half sine of G g
                        (signed) lasting MS ms along AXIS (x, y or z; default z),
                        its burst starting T seconds (decimals allowed) after the
                        start; the road is then quiet. Heights beyond 16 g are
                        limited at 16 g as the recorder does, unless
                        --exceed-range; a burst of over 1000 samples is read as
                        continued bursts

card writes a folder laid out like a recorder's card: recordings of different
character named after their date (YYYYMMDD.BIN) and README.TXT, which is not a
recording.
)";

namespace {

// The whole text must be a plain unsigned number no larger than most: "07" gives 7, while "7x",
// "-1", "+1" and empty text all give nullopt.
std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t most) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value > most)
        return std::nullopt;
    return value;
}

// "hh:mm:ss" as seconds since midnight.
std::optional<std::uint32_t> ParseTimeOfDay(std::string_view text) {
    // Positions are fixed, so each field needs two digits: "08:30:15" gives 8 * 3600 + 30 * 60 +
    // 15 = 30615, and "8:30:15" is refused.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
        return std::nullopt;
    const auto hour = ParseNumber(text.substr(0, 2), 23);
    const auto minute = ParseNumber(text.substr(3, 2), 59);
    const auto second = ParseNumber(text.substr(6, 2), 59);
    if (!hour || !minute || !second)
        return std::nullopt;
    return static_cast<std::uint32_t>(*hour * 3600 + *minute * 60 + *second);
}

// "YYYY-MM-DD" as the header's date bytes: year - 2000, month, day.
std::optional<std::array<std::uint8_t, 3>> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    // The year cap of 2255 keeps year - 2000 within one byte. The day is only checked against 31,
    // whatever the month.
    const auto year = ParseNumber(text.substr(0, 4), 2255);
    const auto month = ParseNumber(text.substr(5, 2), 12);
    const auto day = ParseNumber(text.substr(8, 2), 31);
    if (!year || *year < 2000 || !month || *month < 1 || !day || *day < 1)
        return std::nullopt;
    return std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(*year - 2000),
                                       static_cast<std::uint8_t>(*month),
                                       static_cast<std::uint8_t>(*day)};
}

std::optional<double> ParseDecimal(std::string_view text) {
    double value = 0;
    // Accepts a sign, decimals and an exponent. The isfinite test below turns away inf and nan,
    // which from_chars would otherwise accept.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "T,G,MS[,AXIS]" of --shock.
std::optional<ExactShock> ParseExactShock(std::string_view text) {
    std::vector<std::string_view> fields;
    // Splits at every comma and keeps empty pieces, so "1,,3" gives three fields and fails later
    // in ParseDecimal. On the last piece, comma is npos, and substr then takes the rest of the
    // text.
    for (std::size_t from = 0;;) {
        const std::size_t comma = text.find(',', from);
        fields.push_back(text.substr(from, comma - from));
        if (comma == std::string_view::npos)
            break;
        from = comma + 1;
    }
    if (fields.size() < 3 || fields.size() > 4)
        return std::nullopt;
    const auto at = ParseDecimal(fields[0]);
    const auto height = ParseDecimal(fields[1]);
    const auto duration = ParseDecimal(fields[2]);
    // Only the start time must be non-negative. The height may be negative, since a signed G is
    // allowed, and the duration's sign is not checked here.
    if (!at || *at < 0 || !height || !duration)
        return std::nullopt;
    // The axis defaults to 2, which is z. A given letter's index in "xyz" maps x, y and z to 0, 1
    // and 2.
    ExactShock shock{*at, *height, *duration, 2};
    if (fields.size() == 4) {
        const std::string_view axes = "xyz";
        if (fields[3].size() != 1 || axes.find(fields[3][0]) == std::string_view::npos)
            return std::nullopt;
        shock.axis = static_cast<int>(axes.find(fields[3][0]));
    }
    return shock;
}

// Walks the options after the command's path; each option with a value takes the next argument.
class OptionReader {
public:
    // Keeps a reference to arguments, so the vector must outlive the reader.
    OptionReader(const std::vector<std::string>& arguments, std::size_t first)
        : arguments_(arguments)
        , next_(first) {}

    // Also true once an error is recorded, so the parse loops stop at the first failure.
    bool Done() const { return next_ >= arguments_.size() || !error_.empty(); }
    // Callers only call this after Done or Value has confirmed that an argument remains.
    std::string_view Take() { return arguments_[next_++]; }

    std::optional<std::string_view> Value(std::string_view option) {
        if (next_ >= arguments_.size()) {
            Fail(std::string(option) + " needs a value");
            return std::nullopt;
        }
        return Take();
    }

    // The upper bound is Number's largest value: for std::uint8_t that is 255, so "--trigger 256"
    // fails. least sets the lower bound.
    template <typename Number>
    std::optional<Number> NumberValue(std::string_view option, std::uint64_t least = 0) {
        const auto text = Value(option);
        if (!text)
            return std::nullopt;
        const auto value = ParseNumber(*text, std::numeric_limits<Number>::max());
        if (!value || *value < least) {
            Fail(std::string(option) + " needs a whole number from " + std::to_string(least) +
                 ", not \"" + std::string(*text) + "\"");
            return std::nullopt;
        }
        return static_cast<Number>(*value);
    }

    // Later messages are dropped, so the user sees the first problem met.
    void Fail(std::string message) {
        if (error_.empty())
            error_ = std::move(message);
    }
    const std::string& Error() const { return error_; }

private:
    const std::vector<std::string>& arguments_;
    std::size_t next_;
    std::string error_;
};

Command ParseRecording(const std::vector<std::string>& arguments) {
    RecordingCommand command;
    command.output = arguments[1];
    RecordingOptions& options = command.options;
    OptionReader reader(arguments, 2);
    // Counts every length option given, even one whose value failed, so the check below sees each
    // of them.
    int lengths = 0;
    bool startGiven = false;
    auto setLength = [&](LengthUnit unit, std::string_view option, std::uint64_t least) {
        ++lengths;
        // The option's length is set only when its value parsed.
        if (const auto amount = reader.NumberValue<std::uint64_t>(option, least))
            options.length = {unit, *amount};
    };
    while (!reader.Done()) {
        const std::string_view option = reader.Take();
        if (option == "--seed") {
            // The fallback values after a failed read are never used, because the recorded error
            // wins at the end.
            options.seed = reader.NumberValue<std::uint64_t>(option).value_or(0);
        } else if (option == "--duration") {
            setLength(LengthUnit::Seconds, option, 1);
        } else if (option == "--trigger-samples") {
            setLength(LengthUnit::TriggerSamples, option, 1);
        } else if (option == "--size") {
            setLength(LengthUnit::Bytes, option, 1);
        } else if (option == "--start") {
            startGiven = true;
            const auto text = reader.Value(option);
            const auto start = text ? ParseTimeOfDay(*text) : std::nullopt;
            if (start)
                options.startSecondOfDay = *start;
            else if (text)
                reader.Fail("--start needs a time of day hh:mm:ss, not \"" + std::string(*text) +
                            "\"");
        } else if (option == "--midnight") {
            options.crossMidnight = true;
        } else if (option == "--shocks") {
            // Stays empty when the value fails, unlike the options below, which fall back to a
            // number.
            options.shocks = reader.NumberValue<std::uint32_t>(option);
        } else if (option == "--burst-samples") {
            options.burstSamples = reader.NumberValue<std::uint32_t>(option, 1).value_or(1);
        } else if (option == "--interval") {
            options.intervalSeconds = reader.NumberValue<std::uint32_t>(option, 1).value_or(1);
        } else if (option == "--trigger") {
            options.triggerValue = reader.NumberValue<std::uint8_t>(option).value_or(0);
        } else if (option == "--date") {
            const auto text = reader.Value(option);
            const auto date = text ? ParseDate(*text) : std::nullopt;
            if (date)
                options.recordDate = *date;
            else if (text)
                reader.Fail("--date needs a date YYYY-MM-DD, not \"" + std::string(*text) + "\"");
        } else if (option == "--chinese") {
            UseChineseTexts(options);
        } else if (option == "--shock") {
            const auto text = reader.Value(option);
            const auto shock = text ? ParseExactShock(*text) : std::nullopt;
            if (shock)
                options.exactShocks.push_back(*shock);
            else if (text)
                reader.Fail("--shock needs SECONDS,HEIGHT_G,DURATION_MS[,x|y|z], not \"" +
                            std::string(*text) + "\"");
        } else if (option == "--exceed-range") {
            options.exceedRange = true;
        } else {
            reader.Fail("unknown option of recording: \"" + std::string(option) + "\"");
        }
    }
    // Checked after the loop, because a conflict shows only once every option has been seen.
    if (lengths > 1)
        reader.Fail("give only one of --duration, --trigger-samples and --size");
    // startGiven is set even when the --start value was bad, so the conflict is still noticed.
    if (startGiven && options.crossMidnight)
        reader.Fail("give --start or --midnight, not both");
    if (!reader.Error().empty())
        return CommandLineError{reader.Error()};
    return command;
}

Command ParseCard(const std::vector<std::string>& arguments) {
    CardCommand command;
    command.folder = arguments[1];
    OptionReader reader(arguments, 2);
    while (!reader.Done()) {
        const std::string_view option = reader.Take();
        if (option == "--seed")
            command.seed = reader.NumberValue<std::uint64_t>(option).value_or(0);
        else
            reader.Fail("unknown option of card: \"" + std::string(option) + "\"");
    }
    if (!reader.Error().empty())
        return CommandLineError{reader.Error()};
    return command;
}

} // namespace

// The first argument is the subcommand, and the second must be its path.
Command ParseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return CommandLineError{"no command given"};
    const std::string& name = arguments[0];
    if (name == "--help" || name == "-h" || name == "help")
        return HelpCommand{};
    if (name != "recording" && name != "card")
        return CommandLineError{"unknown command \"" + name + "\""};
    // A second word starting with "--" counts as a missing path, so "card --seed 3" is refused
    // rather than taken as a folder named "--seed".
    if (arguments.size() < 2 || arguments[1].starts_with("--"))
        return CommandLineError{name + " needs " + (name == "card" ? "a folder" : "a file name")};
    return name == "card" ? ParseCard(arguments) : ParseRecording(arguments);
}

} // namespace joltscope::gen
