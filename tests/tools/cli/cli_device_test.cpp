// joltscope-cli device against the recorder simulator, both run as programs.
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "child_process.h"
#include "core/device/device_com_base.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::BackgroundProcess;
using testing::ProcessResult;
using testing::RunProcess;

// A simulated recorder for the length of a test.
class Recorder {
public:
    // The simulator always starts with a fixed clock. Its first printed line is taken as its port,
    // or stays empty if none comes within FirstLine's default 5 s. process_ is declared before
    // port_, so the simulator is already running when its line is read.
    explicit Recorder(std::vector<std::string> args = {})
        : process_(JOLTSCOPE_SIM, WithStartTime(std::move(args)))
        , port_(process_.FirstLine()) {}

    const std::string& Port() const { return port_; }

    // Prefixes the device subcommand and this recorder's port, so {"info"} runs joltscope-cli
    // device --port <port> info.
    ProcessResult Cli(std::vector<std::string> args) const {
        args.insert(args.begin(), {"device", "--port", port_});
        return RunProcess(JOLTSCOPE_CLI, args);
    }

private:
    // Places the fixed start time 2015-06-11T10:02:03 ahead of the test's own arguments. The info
    // test bounds the reported clock against this time.
    static std::vector<std::string> WithStartTime(std::vector<std::string> args) {
        args.insert(args.begin(), {"--time", "2015-06-11T10:02:03"});
        return args;
    }

    BackgroundProcess process_;
    std::string port_;
};

// Runs the command line exactly as given, with no recorder, for cases that must fail before any
// port is used.
ProcessResult Cli(std::vector<std::string> args) {
    return RunProcess(JOLTSCOPE_CLI, args);
}

// The non-ASCII name and plate check that text survives the trip through the recorder. No argument
// sets the driver, so the expected driver name is the simulator's own default.
TEST(CliDeviceTest, InfoPrintsEverythingTheRecorderHoldsAsJson) {
    Recorder recorder({"--name", "记录仪-7", "--trigger", "1.5", "--lower", "0.25", "--plate",
                       "沪A-0042", "--from", "Ningbo port"});
    ASSERT_FALSE(recorder.Port().empty());
    const ProcessResult result = recorder.Cli({"info"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json["port"], recorder.Port());
    EXPECT_EQ(json["deviceName"], "记录仪-7");
    EXPECT_EQ(json["softwareVersion"], "V1.02");
    EXPECT_EQ(json["formatVersion"], "XD2015012501");
    EXPECT_EQ(json["triggerValue"], 1.5);
    EXPECT_EQ(json["triggerLowerLimit"], 0.25);
    EXPECT_EQ(json["transport"]["vehicleNum"], "沪A-0042");
    EXPECT_EQ(json["transport"]["startPos"], "Ningbo port");
    EXPECT_EQ(json["transport"]["driverName"], "Li Wei");
    // The clock runs on from where it was set.
    EXPECT_GE(json["time"].get<std::string>(), "2015-06-11T10:02:03");
    // Allows up to 30 seconds of running time. The strings compare in time order because the
    // format has fixed width.
    EXPECT_LE(json["time"].get<std::string>(), "2015-06-11T10:02:33");
}

TEST(CliDeviceTest, SetCommandsChangeWhatTheRecorderReportsAfterwards) {
    Recorder recorder;
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"set-time", "2024-02-29T23:59:58"},
          {"set-trigger", "12"},
          {"set-name", "车载-01"},
          {"set-transport", "--vehicle", "Van", "--goods", "玻璃器皿", "--to", "Xi'an"}}) {
        // Every set command must succeed and print nothing on standard output.
        const ProcessResult result = recorder.Cli(command);
        EXPECT_EQ(result.exitCode, 0) << command[0] << ": " << result.err;
        EXPECT_EQ(result.out, "");
    }
    const ProcessResult time = recorder.Cli({"get-time"});
    EXPECT_EQ(time.exitCode, 0);
    // The time is set two seconds before midnight of a leap day, so by the time get-time runs the
    // clock may already read 1 March; both dates are accepted.
    EXPECT_TRUE(time.out.starts_with("2024-02-29T23:59:5") || time.out.starts_with("2024-03-01"))
        << time.out;

    const auto json = nlohmann::json::parse(recorder.Cli({"info"}).out);
    EXPECT_EQ(json["triggerValue"], 12.0);
    EXPECT_EQ(json["triggerLowerLimit"], 0.0); // set as the settings window sets it
    EXPECT_EQ(json["deviceName"], "车载-01");
    // set-transport replaces all six fields, so those not given become empty. This includes the
    // driver name, which the simulator otherwise reports.
    EXPECT_EQ(json["transport"], (nlohmann::json{{"vehicleType", "Van"},
                                                 {"vehicleNum", ""},
                                                 {"goods", "玻璃器皿"},
                                                 {"startPos", ""},
                                                 {"endPos", "Xi'an"},
                                                 {"driverName", ""}}));
}

TEST(CliDeviceTest, SetTimeNowSendsThisComputersClock) {
    Recorder recorder;
    ASSERT_EQ(recorder.Cli({"set-time", "now"}).exitCode, 0);
    const std::string reported = recorder.Cli({"get-time"}).out;
    // Only the local date prefix, as formatted by strftime with %Y-%m-%dT, is compared.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char today[16];
    std::strftime(today, sizeof today, "%Y-%m-%dT", &local);
    EXPECT_TRUE(reported.starts_with(today)) << reported;
}

// Exit code 2 marks an argument error. Each case must print nothing on standard output, and its
// error must start with the subcommand's prefix.
TEST(CliDeviceTest, WrongArgumentsAreRefusedBeforeAnythingIsSent) {
    const std::vector<std::vector<std::string>> cases{
        {"device", "get-time"},                      // no port
        {"device", "--port", "/dev/null"},           // no command
        {"device", "--port", "/dev/null", "reboot"}, // unknown command
        {"device", "--port", "/dev/null", "set-time", "2015-02-30T00:00:00"},
        {"device", "--port", "/dev/null", "set-time", "1999-12-31T23:59:59"},
        {"device", "--port", "/dev/null", "set-trigger", "16"},          // would wrap to 0
        {"device", "--port", "/dev/null", "set-trigger", "1.03"},        // not a sixteenth
        {"device", "--port", "/dev/null", "set-name", "ABCDEFGHIJKLM"},  // 13 bytes
        {"device", "--port", "/dev/null", "set-name", "记录仪记录仪记"}, // 14 bytes in GBK
        {"device", "--port", "/dev/null", "--codepage", "CP1252", "set-name", "记录仪"},
        {"device", "--port", "/dev/null", "get-time", "--goods", "Glass"},
        {"device", "--port", "/dev/null", "--codepage", "EBCDIC", "get-time"},
        {"device", "--port", "/dev/null", "set-transport", "--from",
         "Far away from here, well beyond forty bytes"},
        {"device", "--port"},
    };
    for (const auto& args : cases) {
        const ProcessResult result = Cli(args);
        // args.back() identifies the case in the failure message.
        EXPECT_EQ(result.exitCode, 2) << args.back();
        EXPECT_TRUE(result.err.starts_with("joltscope-cli device: ")) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

TEST(CliDeviceTest, APortThatDoesNotOpenFailsWithExitCode3) {
    Recorder recorder;
    CDeviceComBase holder; // another program has the recorder open
    ASSERT_TRUE(holder.Open(recorder.Port()));
    // A port held open by another handle and a port that does not exist must both give exit code 3
    // and name the command and the port.
    for (const std::string& port : {recorder.Port(), std::string("/dev/joltscope-missing")}) {
        const ProcessResult result = Cli({"device", "--port", port, "get-time"});
        EXPECT_EQ(result.exitCode, 3);
        EXPECT_NE(result.err.find("get-time: cannot open " + port), std::string::npos)
            << result.err;
    }
}

// A fault of the recorder and how the command line meets it.
struct FaultCase {
    // Also serves as the test name's suffix, so it must be a valid gtest parameter name.
    const char* name;
    // Simulator arguments that make it misbehave.
    std::vector<std::string> simArgs;
    std::vector<std::string> command;
    // The expected exit code of joltscope-cli; 0 means the fault must be tolerated.
    int exitCode;
    const char* message; // expected in the error output
};

// Lets gtest print a case by its name instead of the struct's raw bytes.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class CliDeviceFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CliDeviceFaultTest, NamesTheCommandAndTheReason) {
    const FaultCase& c = GetParam();
    Recorder recorder(c.simArgs);
    const ProcessResult result = recorder.Cli(c.command);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    // A failing command must not leave a partial result on standard output.
    if (c.exitCode != 0) {
        EXPECT_EQ(result.out, "");
    }
}

// The reply timeout the cases expect. TooLate's delay of 2300 ms exceeds it, while LateButInTime's
// 400 ms stays within it.
const char* const kNoReply = "no reply within 2000 ms";

// RefusedSet names the refused command by its code 0x08, and the error still reports it as
// SetThresholds. A split reply and a garbled reply are both reported as no reply.
INSTANTIATE_TEST_SUITE_P(
    Faults, CliDeviceFaultTest,
    ::testing::Values(FaultCase{"Refused",
                                {"--refuse", "GetTime"},
                                {"get-time"},
                                3,
                                "get-time: GetTime failed: the recorder refused the command"},
                      FaultCase{
                          "RefusedSet",
                          {"--refuse", "0x08"},
                          {"set-trigger", "2"},
                          3,
                          "set-trigger: SetThresholds failed: the recorder refused the command"},
                      FaultCase{"InfoStopsAtTheFirstFailure",
                                {"--refuse", "GetThresholds"},
                                {"info"},
                                3,
                                "info: GetThresholds failed: the recorder refused the command"},
                      FaultCase{"OtherCommandsReply",
                                {"--wrong-code", "GetTime:GetDeviceName"},
                                {"get-time"},
                                3,
                                "get-time: GetTime failed: the reply answered another command"},
                      FaultCase{"Silent",
                                {"--silent", "all"},
                                {"set-name", "X"},
                                3,
                                "set-name: SetDeviceName failed: no reply within 2000 ms"},
                      FaultCase{"TooLate", {"--late", "GetTime:2300"}, {"get-time"}, 3, kNoReply},
                      FaultCase{"LateButInTime", {"--late", "GetTime:400"}, {"get-time"}, 0, ""},
                      FaultCase{"SplitReply",
                                {"--split", "GetDeviceName"},
                                {"info"},
                                3,
                                "info: GetDeviceName failed: no reply within 2000 ms"},
                      FaultCase{"Garbage",
                                {"--garbage", "SetTime"},
                                {"set-time", "2016-03-01T07:00:00"},
                                3,
                                "set-time: SetTime failed: no reply within 2000 ms"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

} // namespace
} // namespace joltscope

namespace joltscope {
namespace {

// Reads the whole file as raw bytes, without newline translation.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(CliDeviceConfigTest, AnExportedConfigurationMovesToAnotherRecorder) {
    testing::TempDir dir;
    Recorder source({"--name", "JS-0042", "--trigger", "1.0", "--lower", "0", "--goods", "Tea"});
    const ProcessResult exported = source.Cli({"export-config", (dir / "tea").string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    // export-config appends .config to the given name and prints the path it wrote.
    EXPECT_EQ(exported.out, (dir / "tea.config").string() + "\n");
    const std::string bytes = ReadBytes(dir / "tea.config");
    // The file is exactly one recorder info block, kDeviceInfoSize bytes long.
    ASSERT_EQ(bytes.size(), kDeviceInfoSize);
    EXPECT_EQ(bytes.substr(20, 4), std::string("\xdf\x07\0\0", 4)); // the clock's year 2015

    Recorder target;
    const ProcessResult imported = target.Cli({"import-config", (dir / "tea.config").string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    // import-config prints the device name it wrote.
    EXPECT_EQ(imported.out, "JS-0042\n");
    const auto json = nlohmann::json::parse(target.Cli({"info"}).out);
    EXPECT_EQ(json["deviceName"], "JS-0042");
    EXPECT_EQ(json["triggerValue"], 1.0);
    EXPECT_EQ(json["transport"]["goods"], "Tea");
}

// The import goes on after a failed command and writes one error line per failure, rather than
// stopping at the first.
TEST(CliDeviceConfigTest, EveryRefusedImportCommandIsNamed) {
    testing::TempDir dir;
    Recorder source;
    ASSERT_EQ(source.Cli({"export-config", (dir / "a.config").string()}).exitCode, 0);
    Recorder target({"--refuse", "SetDeviceName", "--silent", "SetTransportInfo"});
    const ProcessResult result = target.Cli({"import-config", (dir / "a.config").string()});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.err,
              "joltscope-cli device import-config: SetDeviceName failed: the recorder refused "
              "the command\n"
              "joltscope-cli device import-config: SetTransportInfo failed: no reply within "
              "2000 ms\n");
}

TEST(CliDeviceConfigTest, FilesThatAreNoConfigurationAreRefusedBeforeAnythingIsSent) {
    testing::TempDir dir;
    // A file of 234 zero bytes and a path that does not exist must both be refused with exit code
    // 2, and the error must name the file.
    std::ofstream(dir / "short.config", std::ios::binary) << std::string(234, '\0');
    // No recorder on the port: a refused file never gets as far as opening it.
    for (const std::string& file : {(dir / "short.config").string(), (dir / "none").string()}) {
        const ProcessResult result =
            Cli({"device", "--port", "/dev/joltscope-none", "import-config", file});
        EXPECT_EQ(result.exitCode, 2) << file;
        EXPECT_NE(result.err.find(file), std::string::npos) << result.err;
    }
    Recorder recorder;
    const ProcessResult unwritable =
        recorder.Cli({"export-config", (dir / "missing" / "a.config").string()});
    // Exit code 4 marks an output file that cannot be written, here because its directory does not
    // exist.
    EXPECT_EQ(unwritable.exitCode, 4);
    EXPECT_NE(unwritable.err.find("cannot create a file in"), std::string::npos);
}

} // namespace
} // namespace joltscope
