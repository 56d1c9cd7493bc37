/*
 * Runs the device subcommand: it parses the command line into DeviceArgs, checks the command name
 * and operand count, then hands off to one function per command. Each of those checks its operand,
 * texts or file before a Session opens the serial port, so wrong input exits with code 2 without
 * touching the recorder. Session ties the parsed arguments to one CDeviceComBase and prints every
 * failed command with the outcome the device layer reports. Texts read from the recorder are
 * decoded from the chosen code page before they are printed.
 */
#include "cli/device_command.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/arguments.h"
#include "core/common/code_page.h"
#include "core/device/config_file.h"
#include "core/device/device_com_base.h"
#include "core/device/device_text.h"
#include "core/device/recorder_sequences.h"
#include "core/device/settings_values.h"

namespace joltscope::cli {
namespace {

// Printed in full for --help and after the message of every usage error.
constexpr std::string_view kUsage =
    R"(Usage: joltscope-cli device --port PATH [--codepage NAME] COMMAND [ARGUMENTS]

Reads and sets the recorder on the serial port PATH (such as /dev/ttyUSB0).

Commands:
  info                      read clock, name, versions, thresholds and transport texts; print JSON
  get-time                  print the recorder's clock as YYYY-MM-DDTHH:MM:SS
  set-time TIME|now         set the clock to TIME (YYYY-MM-DDTHH:MM:SS) or to this PC's local time
  set-trigger G             set the trigger value in g (a multiple of 0.0625 up to 15.9375); the
                            lower trigger limit is set to 0, as the device settings window does
  set-transport [--vehicle TEXT] [--plate TEXT] [--goods TEXT] [--from TEXT] [--to TEXT]
                [--driver TEXT]
                            replace the transport texts; a text not given becomes empty
  set-name NAME             set the device name
  export-config FILE        read everything from the recorder and save it as a configuration
                            file, the 235-byte record that the device settings window exports
                            (".config" is added to a name without extension)
  import-config FILE        send a configuration file's device name, thresholds and transport
                            texts to the recorder, as the device settings window imports it,
                            then read it back and print the name it reports

Texts are sent and read in the code page NAME: GBK (default) or CP1252.
Exit code 0 on success, 2 for wrong arguments or a configuration file that cannot be read or
is not 235 bytes long, 3 when the port does not open or the recorder refuses a command, does
not answer it within 2000 ms or answers another command (every failed command is named), 4 when
the configuration file cannot be written.
)";

struct TransportOption {
    std::string_view name;
    std::size_t width;
};
// ParseArgs takes each of these options out of the arguments; the names become the keys of
// DeviceArgs::transport.
constexpr TransportOption kTransportOptions[] = {
    {"--vehicle", header_field::kVehicleTypeWidth}, {"--plate", header_field::kVehicleNumWidth},
    {"--goods", header_field::kGoodsWidth},         {"--from", header_field::kStartPosWidth},
    {"--to", header_field::kEndPosWidth},           {"--driver", header_field::kDriverNameWidth},
};

struct DeviceArgs {
    std::string port;
    CodePage codePage = CodePage::Gbk;
    std::string command;
    std::vector<std::string> operands;
    // The keys point at the literals in kTransportOptions, which live as long as the program.
    std::map<std::string_view, std::string> transport; // by option name
};

// Every message goes out with the usage, and the exit code is kExitBadArguments.
int BadArguments(const std::string& message) {
    return UsageError("device", kUsage, message);
}

// Returns the first problem found, or nullopt once parsed is filled. All options are taken out
// first, so the leftover positionals are the command and its operands wherever the options stood:
// --port P set-name REC and set-name REC --port P give the same result.
std::optional<std::string> ParseArgs(SubcommandArgs args, DeviceArgs& parsed) {
    Arguments arguments(args);
    std::string error;
    parsed.port = arguments.TakeOption("--port", error).value_or("");
    const std::optional<std::string> codePage = arguments.TakeOption("--codepage", error);
    for (const TransportOption& option : kTransportOptions) {
        if (std::optional<std::string> text = arguments.TakeOption(option.name, error))
            parsed.transport[option.name] = std::move(*text);
    }
    std::vector<std::string> positionals = arguments.Positionals(error);
    // error holds the latest message from a valueless option or an unknown option, and it wins
    // over the checks below.
    if (!error.empty())
        return error;
    // Without --codepage the GBK default in DeviceArgs stays.
    if (codePage && !ParseCodePage(*codePage, parsed.codePage))
        return "unknown code page " + *codePage;
    if (parsed.port.empty())
        return "--port PATH is required";
    if (positionals.empty())
        return "a command is required";
    parsed.command = positionals.front();
    parsed.operands.assign(positionals.begin() + 1, positionals.end());
    // Transport options are taken out for every command, so here they are refused by name rather
    // than reported as unknown options.
    if (!parsed.transport.empty() && parsed.command != "set-transport")
        return "transport texts go with set-transport only";
    return std::nullopt;
}

// Encodes a text for its field or says why it cannot be sent.
template <std::size_t Width>
std::optional<std::string> EncodeFor(FixedText<Width>& field, std::string_view label,
                                     std::string_view utf8, CodePage codePage) {
    std::string bytes;
    // EncodeField converts the UTF-8 text to the code page and reports whether it fits in Width
    // bytes; field is written only when it does.
    switch (EncodeField(utf8, codePage, Width, bytes)) {
    case FieldFit::Fits:
        field = MakeFixedText<Width>(bytes);
        return std::nullopt;
    case FieldFit::TooLong:
        return std::string(label) + " '" + std::string(utf8) + "' takes more than " +
               std::to_string(Width) + " bytes in " + CodePageName(codePage);
    case FieldFit::NotInCodePage:
        return std::string(label) + " '" + std::string(utf8) + "' has characters that " +
               CodePageName(codePage) + " cannot hold";
    }
    // Reached only with a FieldFit value outside the three cases; field is then left unchanged.
    return std::nullopt;
}

// One connection for the length of one command line.
class Session {
public:
    // Keeps a reference, so args must outlive the session, as parsed does in RunDeviceCommand.
    Session(const DeviceArgs& args)
        : args_(args) {}

    // Opens the port; false with a message when it does not open.
    bool Open() {
        if (device_.Open(args_.port))
            return true;
        std::fprintf(stderr,
                     "joltscope-cli device %s: cannot open %s: it is missing, held by another "
                     "program or not a serial port\n",
                     args_.command.c_str(), args_.port.c_str());
        return false;
    }

    // Names the command that failed and why; returns the exit code.
    int Failed(DeviceCommand command) const {
        // Takes the device's last outcome, so it must be called right after the command that
        // failed.
        return Failed({{command, device_.GetLastOutcome()}});
    }
    int Failed(const std::vector<FailedCommand>& failed) const {
        // One line per failed command; the exit code is kExitDeviceFailed however many failed.
        for (const FailedCommand& command : failed)
            std::fprintf(stderr, "joltscope-cli device %s: %s failed: %s\n", args_.command.c_str(),
                         CommandName(static_cast<std::uint8_t>(command.command)).c_str(),
                         DescribeOutcome(command.outcome));
        return kExitDeviceFailed;
    }

    CDeviceComBase& Device() { return device_; }
    // Decodes bytes read from the recorder in the code page chosen on the command line.
    std::string Text(std::string_view bytes) const { return DecodeText(bytes, args_.codePage); }

private:
    const DeviceArgs& args_;
    CDeviceComBase device_;
};

int Info(Session& session) {
    if (!session.Open())
        return kExitDeviceFailed;
    CDeviceComBase& device = session.Device();
    // ReadAllValues names a command that failed, or nothing once the values are read into the
    // device's info, which GetInfo then returns.
    if (const std::optional<DeviceCommand> failed = ReadAllValues(device))
        return session.Failed(*failed);

    const DeviceInfo info = device.GetInfo();
    // ordered_json keeps the keys in the order they are set here.
    nlohmann::ordered_json json;
    json["port"] = device.GetPortName();
    json["time"] = FormatClock(info.time);
    json["deviceName"] = session.Text(TextOf(info.deviceName));
    json["softwareVersion"] = session.Text(TextOf(info.softwareVersion));
    json["formatVersion"] = session.Text(TextOf(info.formatVersion));
    // DecodeThreshold turns the stored threshold into g.
    json["triggerValue"] = DecodeThreshold(info.triggerValue);
    json["triggerLowerLimit"] = DecodeThreshold(info.triggerLowerLimit);
    json["transport"] = {
        {"vehicleType", session.Text(TextOf(info.transport.vehicleType))},
        {"vehicleNum", session.Text(TextOf(info.transport.vehicleNum))},
        {"goods", session.Text(TextOf(info.transport.goods))},
        {"startPos", session.Text(TextOf(info.transport.startPos))},
        {"endPos", session.Text(TextOf(info.transport.endPos))},
        {"driverName", session.Text(TextOf(info.transport.driverName))},
    };
    std::printf("%s\n", json.dump(2).c_str());
    return kExitSuccess;
}

int GetTime(Session& session) {
    DeviceTime time;
    if (!session.Open())
        return kExitDeviceFailed;
    if (!session.Device().GetTime(time))
        return session.Failed(DeviceCommand::GetTime);
    std::printf("%s\n", FormatClock(time).c_str());
    return kExitSuccess;
}

int SetTime(Session& session, std::string_view operand) {
    // now takes this PC's local clock; anything else must parse as YYYY-MM-DDTHH:MM:SS, and
    // ParseClock gives nullopt otherwise. The check comes before Open, so a bad time never opens
    // the port.
    const std::optional<DeviceTime> time =
        operand == "now" ? std::optional(LocalClockNow()) : ParseClock(operand);
    if (!time)
        return BadArguments("set-time wants YYYY-MM-DDTHH:MM:SS between 2000 and 2255 or now, "
                            "not '" +
                            std::string(operand) + "'");
    if (!session.Open())
        return kExitDeviceFailed;
    if (!session.Device().SetTime(*time))
        return session.Failed(DeviceCommand::SetTime);
    return kExitSuccess;
}

int SetTrigger(Session& session, std::string_view operand) {
    double g = 0;
    const char* end = operand.data() + operand.size();
    // from_chars must use up the whole operand and ExactThresholdByte must accept the value: 0.5,
    // which is 8 × 0.0625, goes through, while 1.5g stops before the g and is refused.
    const auto [stop, error] = std::from_chars(operand.data(), end, g);
    if (error != std::errc{} || stop != end || !ExactThresholdByte(g))
        return BadArguments("set-trigger wants a multiple of 0.0625 g from 0 to 15.9375, not '" +
                            std::string(operand) + "'");
    if (!session.Open())
        return kExitDeviceFailed;
    // The lower limit 16.0 g goes out as the byte 0, as from the device settings window.
    if (!session.Device().SetThresholds(static_cast<float>(g), 16.0F))
        return session.Failed(DeviceCommand::SetThresholds);
    return kExitSuccess;
}

int SetTransport(Session& session, const DeviceArgs& args) {
    TransportInfo transport;
    // An option not given yields an empty view, which encodes to an empty field, so that text is
    // cleared as the usage says.
    const auto text = [&](std::string_view option) {
        const auto found = args.transport.find(option);
        return found == args.transport.end() ? std::string_view() : std::string_view(found->second);
    };
    // All six texts are encoded before any check; the first problem in this order is reported, and
    // nothing is sent unless all of them fit.
    for (const std::optional<std::string>& problem :
         {EncodeFor(transport.vehicleType, "--vehicle", text("--vehicle"), args.codePage),
          EncodeFor(transport.vehicleNum, "--plate", text("--plate"), args.codePage),
          EncodeFor(transport.goods, "--goods", text("--goods"), args.codePage),
          EncodeFor(transport.startPos, "--from", text("--from"), args.codePage),
          EncodeFor(transport.endPos, "--to", text("--to"), args.codePage),
          EncodeFor(transport.driverName, "--driver", text("--driver"), args.codePage)}) {
        if (problem)
            return BadArguments(*problem);
    }
    if (!session.Open())
        return kExitDeviceFailed;
    if (!session.Device().SetTransportInfo(transport))
        return session.Failed(DeviceCommand::SetTransportInfo);
    return kExitSuccess;
}

int SetName(Session& session, std::string_view operand, CodePage codePage) {
    FixedText<kDeviceTextWidth> name;
    // The encoding check runs first, so an overlong name reports its byte count; an empty name
    // fits and is refused by the next check.
    if (const auto problem = EncodeFor(name, "the name", operand, codePage))
        return BadArguments(*problem);
    if (operand.empty())
        return BadArguments("set-name wants a name that is not empty");
    if (!session.Open())
        return kExitDeviceFailed;
    if (!session.Device().SetDeviceName(name))
        return session.Failed(DeviceCommand::SetDeviceName);
    return kExitSuccess;
}

// The order and the values of the device settings window's export.
int ExportConfig(Session& session, std::string_view operand) {
    if (!session.Open())
        return kExitDeviceFailed;
    if (const std::optional<DeviceCommand> failed = ReadAllValues(session.Device()))
        return session.Failed(*failed);
    // ConfigFilePath adds .config to a name without an extension, and the path actually written is
    // the one printed.
    const std::filesystem::path target = ConfigFilePath(std::string(operand));
    // A message from WriteConfigFile means the file could not be written, which exits with
    // kExitWriteFailed.
    if (const auto problem = WriteConfigFile(target, session.Device().GetInfo())) {
        std::fprintf(stderr, "joltscope-cli device export-config: %s\n", problem->c_str());
        return kExitWriteFailed;
    }
    std::printf("%s\n", target.c_str());
    return kExitSuccess;
}

int ImportConfig(Session& session, std::string_view operand) {
    // The file is read and checked before the port opens, so an unreadable or wrong-sized file
    // exits with code 2.
    const ConfigFileRead file = ReadConfigFile(std::string(operand));
    if (file.status == ConfigFileRead::Status::CannotOpen)
        return BadArguments(file.reason);
    if (file.status == ConfigFileRead::Status::WrongSize)
        return BadArguments(std::string(operand) + " is no configuration file: it has " +
                            std::to_string(file.size) + " bytes instead of " +
                            std::to_string(kDeviceInfoSize));
    if (!session.Open())
        return kExitDeviceFailed;
    CDeviceComBase& device = session.Device();
    // ImportConfiguration returns every command that failed, and all of them are printed.
    const std::vector<FailedCommand> failed = ImportConfiguration(device, file.info);
    if (!failed.empty())
        return session.Failed(failed);
    // Read back as the window does; the name the recorder reports now goes to stdout.
    if (const std::optional<DeviceCommand> readFailed = ReadAllValues(device))
        return session.Failed(*readFailed);
    std::printf("%s\n", session.Text(TextOf(device.GetInfo().deviceName)).c_str());
    return kExitSuccess;
}

} // namespace

int RunDeviceCommand(SubcommandArgs args) {
    // --help anywhere wins over every other argument, even ones that would not parse.
    for (const std::string_view arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
            return kExitSuccess;
        }
    }
    DeviceArgs parsed;
    if (const auto problem = ParseArgs(args, parsed))
        return BadArguments(*problem);

    struct Command {
        std::string_view name;
        std::size_t operands;
    };
    // set-transport takes no operand because its texts come as options.
    constexpr Command kCommands[] = {{"info", 0},          {"get-time", 0},      {"set-time", 1},
                                     {"set-trigger", 1},   {"set-transport", 0}, {"set-name", 1},
                                     {"export-config", 1}, {"import-config", 1}};
    const auto known = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [&](const Command& c) { return c.name == parsed.command; });
    if (known == std::end(kCommands))
        return BadArguments("unknown command '" + parsed.command + "'");
    // For example, set-time with no time gives "set-time takes 1 argument(s)".
    if (parsed.operands.size() != known->operands)
        return BadArguments(parsed.command + " takes " + std::to_string(known->operands) +
                            " argument(s)");

    Session session(parsed);
    const std::string_view command = parsed.command;
    // Empty for the commands that take no operand.
    const std::string_view operand =
        parsed.operands.empty() ? std::string_view() : std::string_view(parsed.operands[0]);
    if (command == "info")
        return Info(session);
    if (command == "get-time")
        return GetTime(session);
    if (command == "set-time")
        return SetTime(session, operand);
    if (command == "set-trigger")
        return SetTrigger(session, operand);
    if (command == "set-transport")
        return SetTransport(session, parsed);
    if (command == "export-config")
        return ExportConfig(session, operand);
    if (command == "import-config")
        return ImportConfig(session, operand);
    // The table check above leaves set-name as the only command that reaches this line.
    return SetName(session, operand, parsed.codePage);
}

} // namespace joltscope::cli
