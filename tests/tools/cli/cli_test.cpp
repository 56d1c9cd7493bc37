/*
 * Tests the joltscope-cli executable end to end. Each test runs it through the shell with
 * std::system, captures stdout and stderr in files in a temporary directory, and compares what it
 * printed or wrote with the in-process model: FileDesign, FindShockEvents and
 * ComputeShockResponseSpectrum. Recordings come either from gen::WriteRecording driven by
 * RecordingOptions or from RecordingBuilder, which lays out periodic and trigger samples one by
 * one. Each test covers one subcommand (dump, info, export, search, select or events), including
 * the exit codes and stderr messages for refused input. RunCli reads both capture files back
 * before returning, so each CliRun keeps its own copy even though every run overwrites the same
 * two files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "core/recordings/file_design.h"
#include "core/shocks/shock_events.h"
#include "core/shocks/shock_response.h"
#include "gen/recording_generator.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::RecordingBuilder;
using testing::TempDir;

// Result of one CLI run; exitCode stays -1 when the process did not exit normally, for example
// when a signal ended it.
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Reads the whole file in binary mode so that non-ASCII UTF-8 text and line endings come back byte
// for byte for exact comparison.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs joltscope-cli with the arguments (none may hold a quote) and collects what it printed.
CliRun RunCli(const TempDir& dir, const std::vector<std::string>& arguments) {
    // JOLTSCOPE_CLI must expand to a string literal, because it is joined to the quotes by
    // adjacent-literal concatenation; single quotes keep paths with spaces or commas as one shell
    // word.
    std::string command = "'" JOLTSCOPE_CLI "'";
    for (const std::string& argument : arguments)
        command += " '" + argument + "'";
    const auto out = dir / "stdout.txt";
    const auto err = dir / "stderr.txt";
    // Both streams go to the same two files in the test directory on every call, and the shell's
    // ">" truncates them, so nothing from an earlier run leaks into this one.
    command += " > '" + out.string() + "' 2> '" + err.string() + "'";
    const int status = std::system(command.c_str());
    CliRun run;
    // std::system returns a wait status rather than the exit code; WIFEXITED checks for a normal
    // exit and WEXITSTATUS extracts the 0–255 code the tests compare against.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    return run;
}

// A generation failure is recorded as a non-fatal expectation with its error text, and the path is
// still returned, so the CLI call that follows fails visibly instead of the test stopping here.
std::filesystem::path Generated(const TempDir& dir, const std::string& name,
                                const gen::RecordingOptions& options) {
    const auto path = dir / name;
    const auto result = gen::WriteRecording(options, path);
    EXPECT_TRUE(result.ok()) << result.error;
    return path;
}

// Builds four recordings of different character: 400 s with 3 long shocks, a copy with another
// seed that crosses midnight and exceeds the range, a copy with another seed and Chinese texts,
// and a hand-built file whose burst sits right before midnight.
std::vector<std::filesystem::path> SampleRecordings(const TempDir& dir) {
    gen::RecordingOptions shocks;
    shocks.length = {gen::LengthUnit::Seconds, 400};
    shocks.shocks = 3;
    shocks.burstSamples = 2500; // bursts longer than 1000 samples
    gen::RecordingOptions midnight = shocks;
    midnight.seed = 7;
    midnight.crossMidnight = true;
    midnight.exceedRange = true;
    gen::RecordingOptions chinese = shocks;
    chinese.seed = 3;
    gen::UseChineseTexts(chinese);
    RecordingBuilder edge;
    edge.Periodic({23, 59, 58});
    // (i % 7) - 3.0 cycles x through -3 … 3, so the burst has both signs, and all 1100 samples
    // carry the single stamp 23:59:59.
    for (int i = 0; i < 1100; ++i)
        edge.Trigger({23, 59, 59}, (i % 7) - 3.0, 0.5, 1.0);
    return {Generated(dir, "shocks.BIN", shocks), Generated(dir, "midnight.BIN", midnight),
            Generated(dir, "chinese.BIN", chinese), edge.WriteTo(dir / "edge.BIN")};
}

// JSON numbers parse as double; narrowing to float allows exact EXPECT_EQ against the model's
// float fields, which holds only if the printed text rounds back to the same float.
float AsFloat(const nlohmann::json& number) {
    return static_cast<float>(number.get<double>());
}

// Formats a time of day as two-digit fields, e.g. {9, 5, 3} gives "09:05:03", the form the CLI
// prints in JSON.
std::string Time(TimeOfDay t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", t.hour, t.minute, t.second);
    return text;
}

// A point must match in its time string and in all three axes; temperature and humidity are not
// compared here.
void ExpectPoint(const nlohmann::json& json, const DataPoint& point) {
    EXPECT_EQ(json.at("time"), Time(point.time));
    EXPECT_EQ(AsFloat(json.at("x")), point.x);
    EXPECT_EQ(AsFloat(json.at("y")), point.y);
    EXPECT_EQ(AsFloat(json.at("z")), point.z);
}

// dump --json must carry every section of the FileDesign opened on the same file, entry for entry,
// for each sample recording.
TEST(CliDump, AgreesWithTheRecordingModel) {
    TempDir dir;
    for (const auto& path : SampleRecordings(dir)) {
        SCOPED_TRACE(path.string());
        const CliRun run = RunCli(dir, {"dump", path.string(), "--json"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // ordered_json keeps the keys in the order the CLI printed them, so the key list below
        // checks the output order; plain json would sort them.
        const auto json = nlohmann::ordered_json::parse(run.out);
        FileDesign design;
        ASSERT_TRUE(design.OpenFile(path));

        std::vector<std::string> keys;
        for (const auto& item : json.items())
            keys.push_back(item.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"header", "startTime", "endTime", "min", "max",
                                                  "hourGroups", "bursts", "peakFrequencies"}));
        EXPECT_EQ(json["header"]["formatVersion"], "XD2015012501");
        EXPECT_EQ(AsFloat(json["header"]["triggerValue"]), design.GetHeader().triggerValue);
        EXPECT_EQ(json["startTime"], Time(design.GetStartTime()));
        EXPECT_EQ(json["endTime"], Time(design.GetEndTime()));
        EXPECT_EQ(AsFloat(json["max"]["z"]), design.GetExtremes().max.z);
        EXPECT_EQ(json["min"]["temperature"], design.GetExtremes().min.temperature);

        const auto& groups = json["hourGroups"];
        ASSERT_EQ(groups.size(), design.GetHourGroups().size());
        for (std::size_t g = 0; g < groups.size(); ++g) {
            ASSERT_EQ(groups[g].size(), design.GetHourGroups()[g].size());
            for (std::size_t i = 0; i < groups[g].size(); ++i) {
                const DataPoint& entry = design.GetHourGroups()[g][i];
                ExpectPoint(groups[g][i], entry);
                // An entry with a burst must carry its burst index, and any other entry must carry
                // an explicit null rather than leave the key out.
                if (entry.HasBurst())
                    EXPECT_EQ(groups[g][i]["burst"], entry.burst);
                else
                    EXPECT_TRUE(groups[g][i]["burst"].is_null());
            }
        }
        const auto& bursts = json["bursts"];
        ASSERT_EQ(bursts.size(), design.GetBursts().size());
        // Burst samples in the JSON are compared with ToDataPoint built from the burst's own time
        // stamp, so each sample shows that time.
        for (BurstIndex b = 0; b < bursts.size(); ++b) {
            const auto samples = design.GetBurstSamples(b);
            ASSERT_EQ(bursts[b].size(), samples.size());
            for (std::size_t i = 0; i < samples.size(); ++i)
                ExpectPoint(bursts[b][i], ToDataPoint(design.GetBursts()[b].time, samples[i]));
        }
        // The peak frequencies must match the model's list in count and in order.
        const auto& peaks = json["peakFrequencies"];
        ASSERT_EQ(peaks.size(), design.GetPeakFrequencies().size());
        for (std::size_t i = 0; i < peaks.size(); ++i)
            ExpectPoint(peaks[i], design.GetPeakFrequencies()[i]);
    }
}

// The default code page must decode the GBK goods text to the Chinese words; forcing CP1252 reads
// the same bytes as something else. Plain dump without --json must still parse as JSON.
TEST(CliDump, DecodesTextsWithTheCodePage) {
    TempDir dir;
    gen::RecordingOptions options;
    options.length = {gen::LengthUnit::Seconds, 5};
    gen::UseChineseTexts(options);
    const auto path = Generated(dir, "zh.BIN", options);
    const CliRun gbk = RunCli(dir, {"dump", path.string()});
    ASSERT_EQ(gbk.exitCode, 0) << gbk.err;
    EXPECT_EQ(nlohmann::json::parse(gbk.out)["header"]["goods"], "玻璃器皿");
    const CliRun western = RunCli(dir, {"info", path.string(), "--json", "--codepage", "CP1252"});
    ASSERT_EQ(western.exitCode, 0) << western.err;
    EXPECT_NE(nlohmann::json::parse(western.out)["header"]["goods"], "玻璃器皿");
}

// Periodic samples at 09:59:59 and 10:00:00 fall into two hour groups; the 1024 trigger samples
// are counted as two bursts, and the data rows are 2 periodic + 1024 trigger = 1026.
TEST(CliInfo, CountsTheLists) {
    TempDir dir;
    RecordingBuilder builder;
    builder.Periodic({9, 59, 59}).Periodic({10, 0, 0});
    for (int i = 0; i < 1024; ++i)
        builder.Trigger({10, 0, 1}, 0.5, 0.5, 1.0);
    const auto path = builder.WriteTo(dir / "r.BIN");
    const CliRun run = RunCli(dir, {"info", path.string(), "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto counts = nlohmann::json::parse(run.out)["counts"];
    EXPECT_EQ(counts["hourGroups"], 2);
    EXPECT_EQ(counts["periodicSamples"], 2);
    EXPECT_EQ(counts["bursts"], 2);
    EXPECT_EQ(counts["burstSamples"], 1024);
    EXPECT_EQ(counts["dataRows"], 1026);
    EXPECT_EQ(counts["peakFrequencies"], 4);
    const CliRun text = RunCli(dir, {"info", path.string()});
    EXPECT_EQ(text.exitCode, 0);
    // The text form pads each label to a fixed column before its value.
    EXPECT_NE(text.out.find("Start time           09:59:59"), std::string::npos) << text.out;
}

// Export must write the periodic and trigger rows in the order they appear in the recording, with
// trigger rows getting millisecond times.
TEST(CliExport, WritesEveryDataRowInListOrder) {
    TempDir dir;
    RecordingBuilder builder;
    builder.Periodic({10, 0, 0}, 0.25, 0.5, 1.0, 21, 40);
    for (int i = 0; i < 1024; ++i)
        builder.Trigger({10, 0, 1}, 1.0, 1.0, 1.0);
    builder.Periodic({10, 0, 3}, 0.0, 0.0, 1.0, -3, 41);
    const auto path = builder.WriteTo(dir / "r.BIN");
    const auto csv = dir / "rows.csv";
    const CliRun run = RunCli(dir, {"export", path.string(), "--csv", csv.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.out.empty());
    std::istringstream rows(ReadAll(csv));
    std::vector<std::string> lines;
    for (std::string line; std::getline(rows, line);)
        lines.push_back(line);
    // One title line, the first periodic row, the 1024 trigger rows, then the last periodic row.
    ASSERT_EQ(lines.size(), 1U + 1 + 1024 + 1);
    EXPECT_EQ(lines[0], "time,x,y,z,temperature,humidity,trigger");
    EXPECT_EQ(lines[1], "10:00:00.000,0.25,0.5,1,21,40,0");
    // Trigger rows carry 20 and 50 for temperature and humidity and 1 in the trigger column;
    // periodic rows carry 0 there.
    EXPECT_EQ(lines[2], "10:00:01.000,1,1,1,20,50,1");
    EXPECT_EQ(lines[1001].substr(0, 13), "10:00:01.999,");
    EXPECT_EQ(lines[1002].substr(0, 13), "10:00:02.000,") << "the burst cut at 1000 goes on";
    EXPECT_EQ(lines[1025].substr(0, 13), "10:00:02.023,");
    EXPECT_EQ(lines[1026], "10:00:03.000,0,0,1,-3,41,0");
}

// The text export begins with the device line and ends with tab-separated rows printed to four
// decimals; a target that cannot be opened gives exit code 4 and the system's reason.
TEST(CliExport, WritesTheTextFileOfTheDataExportAndSaysWhyWhenItCannot) {
    TempDir dir;
    RecordingBuilder builder;
    builder.Periodic({10, 0, 0}, 0.25, 0.5, 1.0, -21, 40);
    const auto path = builder.WriteTo(dir / "r.BIN");
    const auto text = dir / "rows.txt";
    const CliRun run = RunCli(dir, {"export", path.string(), "--txt", text.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string written = ReadAll(text);
    EXPECT_EQ(written.substr(0, 20), "Device name:JS-0001\n");
    EXPECT_TRUE(
        written.ends_with("Huminity\n10:00:00\t\t0.2500\t\t0.5000\t\t1.0000\t\t-21\t\t40\n"))
        << written;

    // The parent folder does not exist, so the export cannot open its target.
    const auto nowhere = dir / "missing" / "rows.xlsx";
    const CliRun failed = RunCli(dir, {"export", path.string(), "--xlsx", nowhere.string()});
    EXPECT_EQ(failed.exitCode, 4);
    EXPECT_NE(failed.err.find("rows.xlsx: No such file or directory"), std::string::npos)
        << failed.err;
    // Asking for two export formats in one run is refused with exit code 2.
    const CliRun both =
        RunCli(dir, {"export", path.string(), "--txt", text.string(), "--xlsx", "b.xlsx"});
    EXPECT_EQ(both.exitCode, 2);
}

// A record whose kind is 2 makes the file invalid; every subcommand must refuse it with exit code
// 2, print nothing on stdout, and name the file, the record number, the byte offset and the bad
// kind.
TEST(Cli, AnInvalidRecordingIsNamedAndNothingIsWritten) {
    TempDir dir;
    const auto broken = RecordingBuilder()
                            .Periodic({10, 0, 0})
                            .Sample(static_cast<SampleKind>(2), {10, 0, 1}, 0, 0, 0)
                            .WriteTo(dir / "broken.BIN");
    const auto csv = dir / "out.csv";
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"info", broken.string()},
             {"dump", broken.string(), "--json"},
             {"export", broken.string(), "--csv", csv.string()},
             {"export", broken.string(), "--txt", csv.string()}}) {
        SCOPED_TRACE(arguments[0]);
        const CliRun run = RunCli(dir, arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("broken.BIN"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("record 2 (byte offset 268): kind 2"), std::string::npos) << run.err;
    }
    // Only the broken input and RunCli's two capture files may remain; any out.csv, even a partial
    // one, would show up here.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"broken.BIN", "stderr.txt", "stdout.txt"}))
        << "no CSV, whole or partial";
}

// search prints, in argument order, each recording that reaches the --min value in g; unreadable
// files are named on stderr and skipped without changing the exit code.
TEST(CliSearch, ListsTheFilesThatReachTheValue) {
    TempDir dir;
    RecordingBuilder quiet;
    RecordingBuilder loud;
    for (int i = 0; i < 512; ++i) {
        quiet.Trigger({10, 0, 0}, 0.5, 0.5, 1.0);
        // The quiet file's 0.5 g never reaches 16, while the loud file reaches the 16 g limit.
        loud.Trigger({10, 0, 0}, 20.0, 0.5, 1.0); // filtered and limited to 16 g
    }
    const auto quietPath = quiet.WriteTo(dir / "quiet.BIN");
    const auto loudPath = loud.WriteTo(dir / "loud.BIN");
    const auto periodic = RecordingBuilder().Periodic({10, 0, 0}).WriteTo(dir / "periodic.BIN");
    const auto periodicShock =
        RecordingBuilder().Periodic({10, 0, 0}, 0.0, -16.0, 1.0).WriteTo(dir / "shock.BIN");
    // A plain text file must be reported as skipped, not counted as a match or a failure.
    std::ofstream(dir / "notes.txt") << "not a recording";

    const CliRun run =
        RunCli(dir, {"search", "--min", "16", quietPath.string(), loudPath.string(),
                     periodic.string(), (dir / "notes.txt").string(), periodicShock.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Without trigger samples the periodic samples are tested, not the starting extremes.
    EXPECT_EQ(run.out, loudPath.string() + "\n" + periodicShock.string() + "\n");
    EXPECT_NE(run.err.find("notes.txt: skipped"), std::string::npos);

    // Zero, values above 16, non-numbers and the empty string are refused with exit code 2 before
    // anything is printed.
    for (const char* bad : {"0", "16.5", "abc", ""}) {
        const CliRun refused = RunCli(dir, {"search", "--min", bad, loudPath.string()});
        EXPECT_EQ(refused.exitCode, 2) << bad;
        EXPECT_TRUE(refused.out.empty());
    }
}

// The rows of the selection list, as the window shows them, with its refusals.
TEST(CliSelect, WritesTheSelectionListAsTheWindowShowsIt) {
    TempDir dir;
    RecordingBuilder builder;
    // Fixture: a periodic row at -3.5 g on x and -5 degrees, 512 trigger samples at 5 g, a default
    // periodic row at 08:00:03 and one with 4 g on y at 09:00:00.
    builder.Periodic({8, 0, 0}, -3.5, 0.0, 1.0, -5, 40);
    for (int i = 0; i < 512; ++i)
        builder.Trigger({8, 0, 2}, 5.0, 0.0, 1.0);
    builder.Periodic({8, 0, 3}).Periodic({9, 0, 0}, 0.0, 4.0, 1.0);
    const auto file = builder.WriteTo(dir / "r.BIN").string();
    const std::string titles = "时间,X通道,Y通道,Z通道,温度,湿度,触发\n";

    // With --min 3.5 the matches are the -3.5 g periodic row (the magnitude counts), all 512
    // trigger rows and the 4 g row, which is 514 in total. The default row at 08:00:03 drops out.
    const CliRun byValue = RunCli(dir, {"select", file, "--min", "3.5"});
    EXPECT_EQ(byValue.exitCode, 0) << byValue.err;
    // Periodic rows show hh:mm:ss with an empty trigger column, trigger rows end in "是", and a
    // closing "总点数" row gives the count.
    EXPECT_TRUE(byValue.out.starts_with(titles + "08:00:00,-3.5000,0.0000,1.0000,-5,40,\n"
                                                 "08:00:02,5.0000,"))
        << byValue.out.substr(0, 200);
    EXPECT_TRUE(
        byValue.out.ends_with(",是\n09:00:00,0.0000,4.0000,1.0000,20,50,\n总点数,514,,,,,\n"));
    // One title line, 514 data rows and the total row.
    EXPECT_EQ(std::count(byValue.out.begin(), byValue.out.end(), '\n'), 1 + 514 + 1);

    // The window 08:00:01–08:00:03 holds the 512 trigger rows and the 08:00:03 periodic row, so
    // the total is 513 and the file has title + 512 + 1 + total lines.
    const CliRun byTime = RunCli(dir, {"select", file, "--from", "08:00:01", "--to", "08:00:03",
                                       "--csv", (dir / "out.csv").string()});
    EXPECT_EQ(byTime.exitCode, 0) << byTime.err;
    const std::string csv = ReadAll(dir / "out.csv");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 512 + 1 + 1);
    // Trigger times in the selection list put the milliseconds after a colon (000 to 511), unlike
    // export's dot.
    EXPECT_NE(csv.find("\n08:00:02:000,"), std::string::npos);
    EXPECT_NE(csv.find("\n08:00:02:511,"), std::string::npos);
    EXPECT_NE(csv.find(",是\n08:00:03,"), std::string::npos);
    EXPECT_TRUE(csv.ends_with("\n总点数,513,,,,,\n"));

    struct Refusal {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
    };
    // Requests that are well formed but find nothing exit with 1 and a Chinese message; malformed
    // or mixed arguments exit with 2. The data never exceeds 5 g, so --min 5.5 matches nothing.
    const Refusal refusals[] = {
        {{"--min", "5.5"}, 1, "没有找到符合条件的数据"},
        {{"--from", "08:00:05", "--to", "08:00:04"}, 1, "开始时间大于结束时间"},
        {{"--from", "09:00:01", "--to", "10:00:00"}, 1, "该时间段无数据"},
        {{"--min", "0"}, 2, "--min must be above 0"},
        {{"--from", "8:00", "--to", "09:00:00"}, 2, "hh:mm:ss"},
        {{"--min", "3", "--from", "08:00:00", "--to", "09:00:00"}, 2, "either"},
    };
    // Each refusal must write its message to stderr and nothing to stdout.
    for (const Refusal& refusal : refusals) {
        std::vector<std::string> arguments{"select", file};
        arguments.insert(arguments.end(), refusal.arguments.begin(), refusal.arguments.end());
        const CliRun run = RunCli(dir, arguments);
        EXPECT_EQ(run.exitCode, refusal.exitCode) << refusal.message;
        EXPECT_NE(run.err.find(refusal.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

// events: one row per event of every file, the file name first; a file that is not a
// recording is named on stderr, the others are still listed and the exit code tells.
TEST(CliEvents, ListsTheEventsOfEveryFileAndNamesTheUnreadable) {
    TempDir dir;
    gen::RecordingOptions options;
    options.length = {gen::LengthUnit::Seconds, 30};
    // As the assertions read them, each exact shock is {second after 08:00:00, height in g, length
    // in ms, axis 0/1/2 for x/y/z}.
    options.exactShocks = {{5, 5, 10, 2}, {10, -20, 6, 0}};
    const auto first = Generated(dir, "first.BIN", options).string();
    options.exactShocks = {{8, 2, 20, 1}};
    // The comma in this name forces the CSV to quote the file field.
    const auto second = Generated(dir, "with, comma.BIN", options).string();
    const auto broken = (dir / "broken.BIN").string();
    std::ofstream(broken) << "not a recording";

    // The broken file sits between two good ones; the events of both good files are still printed,
    // and only the exit code of 2 and stderr report the bad one.
    const CliRun csv = RunCli(dir, {"events", first, broken, second, "--csv"});
    EXPECT_EQ(csv.exitCode, 2);
    EXPECT_NE(csv.err.find(broken), std::string::npos) << csv.err;
    std::vector<std::string> lines;
    std::istringstream rows(csv.out);
    for (std::string line; std::getline(rows, line);)
        lines.push_back(line);
    // Title line, the two events of the first file, and the one event of the second.
    ASSERT_EQ(lines.size(), 4U) << csv.out;
    EXPECT_EQ(lines[0], "file,time,duration_ms,peak_x_g,peak_y_g,peak_z_g,peak_resultant_g,"
                        "delta_v_x_m_s,delta_v_y_m_s,delta_v_z_m_s,delta_v_resultant_m_s,"
                        "frequency_hz,clipped");
    EXPECT_TRUE(lines[1].starts_with(first + ",08:00:05.000,65.0,")) << lines[1];
    // The last four fields are delta_v_z, delta_v_resultant, frequency_hz and clipped. For a 5 g,
    // 10 ms half-sine on z, Δv = 2·5·0.010/π·9.80665 ≈ 0.312 m/s, so z and the resultant agree.
    EXPECT_TRUE(lines[1].ends_with(",0.312,0.312,0.0,no")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with(first + ",08:00:10.000,")) << lines[2];
    // The -20 g shock exceeds the ±16 g range, so it is marked clipped.
    EXPECT_TRUE(lines[2].ends_with(",yes")) << lines[2];
    EXPECT_TRUE(lines[3].starts_with("\"" + second + "\",08:00:08.000,")) << lines[3];
}

// The JSON carries the figures FindShockEvents gives, --min keeps the events whose resultant
// peak reached G, and --srs adds the spectrum of the three axes.
TEST(CliEvents, JsonHasTheFiguresAndSpectraOfTheEventsAboveTheMinimum) {
    TempDir dir;
    gen::RecordingOptions options;
    options.length = {gen::LengthUnit::Seconds, 30};
    // Peaks of 5 g, 2 g and 9 g; with --min 4 the second is dropped, which maps JSON row 0 to
    // event 0 and row 1 to event 2.
    options.exactShocks = {{5, 5, 10, 2}, {10, 2, 6, 0}, {15, 9, 12, 1}};
    const auto file = Generated(dir, "trip.BIN", options);
    FileDesign design;
    ASSERT_TRUE(design.OpenFile(file));
    const std::vector<ShockEvent> events = FindShockEvents(design);
    ASSERT_EQ(events.size(), 3U);

    const CliRun run = RunCli(dir, {"events", "--json", "--srs", "--min", "4", file.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    const auto& listed = json.at("events");
    ASSERT_EQ(listed.size(), 2U) << "the 2 g shock stays under 4 g";
    for (std::size_t i = 0; i < 2; ++i) {
        const ShockEvent& event = events[i == 0 ? 0 : 2];
        const auto& row = listed[i];
        EXPECT_EQ(row.at("file"), file.string());
        EXPECT_EQ(row.at("firstBurst"), event.firstBurst);
        EXPECT_EQ(row.at("peakResultantG"), event.peakResultant);
        EXPECT_EQ(row.at("deltaVMs").at("y"), event.deltaV.y);
        EXPECT_EQ(row.at("restingLevelG").at("z"), event.restingLevel.z);
        EXPECT_EQ(row.at("clipped"), false);
        // The spectrum is computed in process for the same event, so the JSON must carry the same
        // frequencies and per-axis values.
        const ShockResponseSpectrum srs = ComputeShockResponseSpectrum(design, event);
        EXPECT_EQ(row.at("srs").at("frequenciesHz"), srs.frequenciesHz);
        EXPECT_EQ(row.at("srs").at("accelerationG").at("x"), srs.acceleration[0]);
        EXPECT_EQ(row.at("srs").at("pseudoVelocityMs").at("z"), srs.pseudoVelocity[2]);
    }
}

TEST(CliEvents, RefusesContradictoryOptions) {
    TempDir dir;
    // These are --csv with --json, --srs without --json, a non-numeric or negative --min, no file
    // at all, and an unknown option. The usage text shows each is refused on its arguments, so
    // a.BIN never has to exist.
    const std::vector<std::string> refused[] = {
        {"events", "a.BIN", "--csv", "--json"},
        {"events", "a.BIN", "--srs"},
        {"events", "a.BIN", "--min", "much"},
        {"events", "a.BIN", "--min", "-1"},
        {"events"},
        {"events", "a.BIN", "--max", "3"},
    };
    for (const auto& arguments : refused) {
        const CliRun run = RunCli(dir, arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.back();
        EXPECT_NE(run.err.find("Usage: joltscope-cli events"), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

} // namespace
} // namespace joltscope
