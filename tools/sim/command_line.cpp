/*
 * Turns the simulator's arguments into SimOptions in one pass. The loop only collects raw values:
 * texts, trigger, lower limit, code page, link, time and faults. Trigger, lower limit and the nine
 * texts are checked and encoded after the loop. As a result, --codepage applies to every text
 * wherever it appears, and the defaults pass the same checks as given values. Faults are stored as
 * they are read, so a later fault for the same command replaces an earlier one. The first wrong
 * argument stops parsing and leaves its message in error.
 */
#include "sim/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/common/code_page.h"
#include "core/device/device_text.h"
#include "core/recordings/recording_format.h"
#include "sim/recorder.h"

namespace joltscope::sim {

const char* const kUsage = R"(Usage: joltscope-recorder-sim [options]

Plays a shock recorder on a pseudo-terminal and answers its ten commands until stopped
(Ctrl+C or SIGTERM). Prints the port's path on the first line of its output.

Options:
  --link PATH             also make PATH a symbolic link to the port
  --name TEXT             device name (default JS-0001)
  --software-version TEXT (default V1.02)
  --format-version TEXT   (default XD2015012501)
  --time YYYY-MM-DDTHH:MM:SS  where the clock starts (default: the PC's local time)
  --trigger G             trigger value, a multiple of 0.0625 g (default 2.0)
  --lower G               lower trigger limit (default 0.5)
  --vehicle, --plate, --goods, --from, --to, --driver TEXT   transport texts
  --codepage NAME         code page of the texts: GBK (default) or CP1252
  --verbose               log each request on standard error

Faults; COMMAND is a name such as GetTime, a code such as 0x01, or all:
  --refuse COMMAND              answer with the refusal 55 7A FB CA
  --silent COMMAND              do not answer
  --late COMMAND:MS             answer MS milliseconds late
  --split COMMAND               send the reply in two pieces 60 ms apart
  --wrong-code COMMAND:OTHER    answer with the reply to OTHER
  --garbage COMMAND             answer with bytes that are no reply
)";

namespace {

// name identifies the option on the command line and starts its error message. value begins as the
// default and is replaced by the option's argument.
struct TextOption {
    std::string_view name;
    std::string value;
};

// Splits at the first colon: "GetTime:250" gives the command "GetTime" and rest "250". rest may be
// empty, and is set even when the command part fails to parse. Text without a colon returns false.
bool ParseCommandAndNumber(std::string_view text, std::optional<std::uint8_t>& code,
                           std::string_view& rest) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return false;
    rest = text.substr(colon + 1);
    return ParseCommand(text.substr(0, colon), code);
}

// The value is encoded into the code page with the field's byte width as the limit, and only a
// fitting encoding is stored. The final return covers a FieldFit value outside the three cases.
template <std::size_t Width>
bool SetText(FixedText<Width>& field, const TextOption& option, CodePage codePage,
             std::string& error) {
    std::string bytes;
    switch (EncodeField(option.value, codePage, Width, bytes)) {
    case FieldFit::Fits:
        field = MakeFixedText<Width>(bytes);
        return true;
    case FieldFit::TooLong:
        error = std::string(option.name) + " takes more than " + std::to_string(Width) + " bytes";
        return false;
    case FieldFit::NotInCodePage:
        error = std::string(option.name) + " has characters that " + CodePageName(codePage) +
                " cannot hold";
        return false;
    }
    return false;
}

// The whole text must parse as a number; "2.0g" fails on the end check. ExactThresholdByte is
// called even when parsing failed, but its result then goes unused because of the parse-error
// test. An empty result is reported the same way as unreadable text.
bool SetThreshold(std::uint8_t& byte, std::string_view name, std::string_view text,
                  std::string& error) {
    double g = 0;
    const auto [end, parseError] = std::from_chars(text.data(), text.data() + text.size(), g);
    const auto exact = ExactThresholdByte(g);
    if (parseError != std::errc{} || end != text.data() + text.size() || !exact) {
        error = std::string(name) + " wants a multiple of 0.0625 from 0 to 15.9375, not '" +
                std::string(text) + "'";
        return false;
    }
    byte = *exact;
    return true;
}

// This list must match the options AddFault handles. An option listed here but not handled there
// passes the unknown-option check, then fails as "cannot read".
bool IsFaultOption(std::string_view option) {
    return option == "--refuse" || option == "--silent" || option == "--late" ||
           option == "--split" || option == "--wrong-code" || option == "--garbage";
}

bool AddFault(std::string_view option, std::string_view value, Faults& faults, std::string& error) {
    std::optional<std::uint8_t> code;
    Fault fault;
    std::string_view rest;
    bool ok = false;
    // These four faults take only a command. A Split fault keeps delay 0 here.
    if (option == "--refuse" || option == "--silent" || option == "--split" ||
        option == "--garbage") {
        fault.kind = option == "--refuse"   ? Fault::Kind::Refuse
                     : option == "--silent" ? Fault::Kind::Silent
                     : option == "--split"  ? Fault::Kind::Split
                                            : Fault::Kind::Garbage;
        ok = ParseCommand(value, code);
    } else if (option == "--late") {
        fault.kind = Fault::Kind::Late;
        unsigned delay = 0;
        // "GetTime:250" gives 250 ms. from_chars on an empty rest stops at its end without reading
        // anything, so the !rest.empty() test is what rejects "GetTime:". Trailing text such as
        // "250ms" fails the end-pointer test.
        ok = ParseCommandAndNumber(value, code, rest) &&
             std::from_chars(rest.data(), rest.data() + rest.size(), delay).ptr ==
                 rest.data() + rest.size() &&
             !rest.empty();
        fault.delay = std::chrono::milliseconds(delay);
    } else if (option == "--wrong-code") {
        fault.kind = Fault::Kind::WrongCode;
        std::optional<std::uint8_t> other;
        // Both sides must name commands, and the other side must be one command: "all" leaves
        // other empty and fails. The first side may be "all".
        ok = ParseCommandAndNumber(value, code, rest) && ParseCommand(rest, other) && other;
        fault.otherCode = other.value_or(0);
    }
    if (!ok) {
        error = "cannot read " + std::string(option) + " " + std::string(value);
        return false;
    }
    // An empty code stores the fault for every command.
    faults.Set(code, fault);
    return true;
}

} // namespace

bool ParseSimOptions(std::span<const std::string_view> args, SimOptions& options,
                     std::string& error) {
    CodePage codePage = CodePage::Gbk;
    std::vector<TextOption> texts{{"--name", "JS-0001"},
                                  {"--software-version", "V1.02"},
                                  {"--format-version", std::string(kFormatVersion)},
                                  {"--vehicle", "Truck"},
                                  {"--plate", "沪A12345"},
                                  {"--goods", "Instruments"},
                                  {"--from", "Shanghai"},
                                  {"--to", "Beijing"},
                                  {"--driver", "Li Wei"}};
    std::string_view trigger = "2.0";
    std::string_view lower = "0.5";
    // The clock defaults to the PC's local time, set before the loop so --time can overwrite it.
    options.clockStart = LocalNow();

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view option = args[i];
        // Help returns at once. Later arguments, and the threshold and text checks, are skipped.
        if (option == "--help" || option == "-h") {
            options.help = true;
            return true;
        }
        if (option == "--verbose") {
            options.verbose = true;
            continue;
        }
        const auto text = std::find_if(texts.begin(), texts.end(),
                                       [&](const TextOption& t) { return t.name == option; });
        // The option is checked as known before its value is fetched, so an unknown last argument
        // is reported as unknown, not as missing a value.
        const bool known = option == "--link" || option == "--codepage" || option == "--time" ||
                           option == "--trigger" || option == "--lower" || text != texts.end() ||
                           IsFaultOption(option);
        if (!known) {
            error = "unknown option " + std::string(option);
            return false;
        }
        // Every option except --help, -h and --verbose takes the next argument as its value, even
        // one that starts with "--".
        if (i + 1 >= args.size()) {
            error = "missing value after " + std::string(option);
            return false;
        }
        const std::string_view value = args[++i];
        if (option == "--link") {
            options.link = std::string(value);
        } else if (option == "--codepage") {
            if (!ParseCodePage(value, codePage)) {
                error = "unknown code page " + std::string(value);
                return false;
            }
        } else if (option == "--time") {
            const auto time = ParseClock(value);
            if (!time) {
                error = "--time wants YYYY-MM-DDTHH:MM:SS from 2000 to 2255, not '" +
                        std::string(value) + "'";
                return false;
            }
            using namespace std::chrono;
            options.clockStart = local_days{year{time->year} / time->month / time->day} +
                                 hours{time->hour} + minutes{time->minute} + seconds{time->second};
        } else if (option == "--trigger") {
            trigger = value;
        } else if (option == "--lower") {
            lower = value;
        } else if (text != texts.end()) {
            // A repeated text option keeps its last value.
            text->value = std::string(value);
        } else if (!AddFault(option, value, options.faults, error)) {
            return false;
        }
    }

    DeviceInfo& values = options.values;
    TransportInfo& transport = values.transport;
    // texts[0] to texts[8] are tied to the order of the texts initializer, so both must change
    // together. && stops at the first failure, keeping its message. Thresholds are checked before
    // the texts.
    return SetThreshold(values.triggerValue, "--trigger", trigger, error) &&
           SetThreshold(values.triggerLowerLimit, "--lower", lower, error) &&
           SetText(values.deviceName, texts[0], codePage, error) &&
           SetText(values.softwareVersion, texts[1], codePage, error) &&
           SetText(values.formatVersion, texts[2], codePage, error) &&
           SetText(transport.vehicleType, texts[3], codePage, error) &&
           SetText(transport.vehicleNum, texts[4], codePage, error) &&
           SetText(transport.goods, texts[5], codePage, error) &&
           SetText(transport.startPos, texts[6], codePage, error) &&
           SetText(transport.endPos, texts[7], codePage, error) &&
           SetText(transport.driverName, texts[8], codePage, error);
}

} // namespace joltscope::sim
