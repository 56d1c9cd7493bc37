/*
 * Tests FillReport, which builds the report's title, header lines, channel table and shock list
 * from a ReportHeader, an opened FileDesign recording, a set of labels and a code page. Each test
 * builds or generates a recording file in a temporary directory, opens it through the fixture, and
 * compares the filled strings with the expected text.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/recordings/file_design.h"
#include "core/recordings/recording_format.h"
#include "core/reports/report_content.h"
#include "gen/recording_generator.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::RecordingBuilder;
using testing::TempDir;

// Grouped as ReportLabels takes them: the left and right labels of the six report lines, the
// channel table heading and row names, the text for no trigger, and the shock section's labels.
ReportLabels EnglishLabels() {
    return ReportLabels{
        {"Inspector", "Device name", "Start time", "End time", "Recorder", "Time of record"},
        {"Motorcycle type", "Plate number", "Goods", "From", "To", "By"},
        {"Channel", "Range", "Trigger", "Minimum", "Maximum"},
        {"X Channel", "Y Channel", "Z Channel", "Temperature", "Huminity"},
        "None",
        {"Shock events", "Clipped", {"Largest shocks", "Resultant (g)", ""}, "clipped"},
    };
}

class ReportContentTest : public ::testing::Test {
protected:
    ReportContent Fill(const RecordingBuilder& builder, const ReportHeader& header = {}) {
        // A failed OpenFile counts as a test failure, but FillReport still runs on recording_.
        EXPECT_TRUE(recording_.OpenFile(builder.WriteTo(dir_ / "r.BIN")));
        return FillReport(header, recording_, EnglishLabels(), CodePage::Windows1252);
    }

    // A full block of trigger samples, so X, Y and Z have extremes.
    static void AddTriggerBlock(RecordingBuilder& builder, TimeOfDay time) {
        for (int i = 0; i < 512; ++i) {
            // A square wave of ±1.5 g with a period of 16 samples. Y is ∓0.75 and Z is 1.375 or
            // 0.625, so every channel gets two distinct levels.
            const double wave = (i % 16 < 8) ? 1.5 : -1.5;
            builder.Trigger(time, wave, -wave / 2, 1.0 + wave / 4);
        }
    }

    TempDir dir_;
    FileDesign recording_;
};

TEST_F(ReportContentTest, ReportLinesTakeTheHeaderAndTheRecording) {
    RecordingBuilder builder;
    // The byte at date offset + 2 shows up as the third date part, as in "15/6/9".
    builder.HeaderByte(header_field::kRecordDateOffset + 2, 9)
        .Periodic({8, 5, 7})
        .Periodic({8, 5, 8})
        .Periodic({10, 0, 9});
    const ReportContent report =
        Fill(builder, ReportHeader{"Trip 7", "A. Inspector", "B. Recorder", "2026-12-12"});
    EXPECT_EQ(report.title, "Trip 7");
    // The left values mix ReportHeader fields (inspector, recorder, time of record) with recording
    // values. The times come from the first and last records and are printed without zero padding,
    // as in 8:5:7. The right column is the file header.
    const ReportLines expected = {{
        {"Inspector", "A. Inspector", "Motorcycle type", "Truck"},
        {"Device name", "JS-0001", "Plate number", "AB-1234"},
        {"Start time", "15/6/9 8:5:7", "Goods", "Glassware"},
        {"End time", "15/6/9 10:0:9", "From", "Harbour"},
        {"Recorder", "B. Recorder", "To", "Warehouse 7"},
        {"Time of record", "2026-12-12", "By", "R. Ortega"},
    }};
    EXPECT_EQ(report.lines, expected);
}

TEST_F(ReportContentTest, ChannelTableWithExtremesAndAColdMinimum) {
    RecordingBuilder builder;
    // The last two arguments become the temperature and humidity extremes: −12 to 25, and 30 to
    // 87.
    builder.Periodic({8, 0, 0}, 0, 0, 1, -12, 30).Periodic({8, 0, 1}, 0, 0, 1, 25, 87);
    AddTriggerBlock(builder, {8, 0, 2});
    const ChannelTable table = Fill(builder).channels;
    const Extremes& extremes = recording_.GetExtremes();
    ASSERT_TRUE(recording_.HasTriggerExtremes());
    const auto g = [](float value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
        return std::string(text);
    };
    // For X, Y and Z the trigger column shows the header's 2.000, and the no-trigger label fills
    // it for the other two rows.
    const ChannelTable expected = {{
        {"Channel", "Range", "Trigger", "Minimum", "Maximum"},
        {"X Channel", "-16~+16g", "2.000", g(extremes.min.x), g(extremes.max.x)},
        {"Y Channel", "-16~+16g", "2.000", g(extremes.min.y), g(extremes.max.y)},
        {"Z Channel", "-16~+16g", "2.000", g(extremes.min.z), g(extremes.max.z)},
        {"Temperature", "-40~85℃", "None", "-12", "25"},
        {"Huminity", "0~100%", "None", "30", "87"},
    }};
    EXPECT_EQ(table, expected);
    // The two-level wave makes minimum and maximum differ.
    EXPECT_NE(table[1][3], table[1][4]);
}

// The starting values 16 / -16 were reached by no sample; the report says there is no figure.
TEST_F(ReportContentTest, RecordingWithoutTriggerSamplesShowsADashForXYZ) {
    RecordingBuilder builder;
    // One trigger record never completes a block, so X, Y and Z get no extremes.
    builder.Periodic({8, 0, 0}).Trigger({8, 0, 1}, 3.0, 3.0, 3.0); // less than a block
    const ChannelTable table = Fill(builder).channels;
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(table[row][3], "-") << row;
        EXPECT_EQ(table[row][4], "-") << row;
        EXPECT_EQ(table[row][2], "2.000") << row;
    }
    // Temperature still comes from the periodic record.
    EXPECT_EQ(table[4][3], "20");
}

// Seven shocks on Z, each a half-sine of one block of trigger samples between periodic
// samples; the one of 20 g is clipped at the recorder's 16 g. The five largest are listed,
// largest first, the clipped one marked.
TEST_F(ReportContentTest, ShocksGiveTheirNumberTheClippedAndTheFiveLargest) {
    const double peaks[] = {3.5, 12.25, 2.5, 20.0, 7.75, 9.0, 4.0};
    const ReportShocks shocks = Fill(testing::HalfSineShocksOnZ(8, peaks)).shocks;

    EXPECT_EQ(shocks.summary,
              (std::array<std::string, kReportLineColumns>{"Shock events", "7", "Clipped", "1"}));
    EXPECT_EQ(shocks.titles, (ShockRow{"Largest shocks", "Resultant (g)", ""}));
    ASSERT_EQ(shocks.largest.size(), 5U);
    const struct {
        const char* time;
        double peak;
        const char* mark;
    } expected[] = {{"08:00:07", 16.0, "clipped"},
                    {"08:00:03", 12.25, ""},
                    {"08:00:11", 9.0, ""},
                    {"08:00:09", 7.75, ""},
                    {"08:00:13", 4.0, ""}};
    for (std::size_t row = 0; row < 5; ++row) {
        const ShockRow& shock = shocks.largest[row];
        // Only the time prefix is checked, because the cell may carry more text after it.
        EXPECT_TRUE(shock[0].starts_with(expected[row].time)) << row << ": " << shock[0];
        // Three decimals; the block filter may shave a little off a half-sine's crest.
        EXPECT_TRUE(std::regex_match(shock[1], std::regex(R"(\d+\.\d{3})"))) << shock[1];
        EXPECT_NEAR(std::stod(shock[1]), expected[row].peak, 0.1) << row;
        EXPECT_EQ(shock[2], expected[row].mark) << row;
    }
}

TEST_F(ReportContentTest, RecordingWithoutShocksListsNone) {
    // With a single periodic record, both counts are "0" and no rows are listed.
    const ReportShocks shocks = Fill(RecordingBuilder().Periodic({8, 0, 0})).shocks;
    EXPECT_EQ(shocks.summary[1], "0");
    EXPECT_EQ(shocks.summary[3], "0");
    EXPECT_TRUE(shocks.largest.empty());
}

TEST_F(ReportContentTest, EmptyHeaderGivesEmptyValues) {
    const ReportContent report = Fill(RecordingBuilder().Periodic({8, 0, 0}));
    // An empty ReportHeader leaves the title and the header-sourced values empty, while the labels
    // stay in place.
    EXPECT_EQ(report.title, "");
    EXPECT_EQ(report.lines[0][1], "");
    EXPECT_EQ(report.lines[4][1], "");
    EXPECT_EQ(report.lines[5][1], "");
    EXPECT_EQ(report.lines[0][0], "Inspector");
}

TEST_F(ReportContentTest, GeneratedRecordingOverMidnightKeepsItsOneDate) {
    gen::RecordingOptions options;
    options.crossMidnight = true;
    options.length = {gen::LengthUnit::Seconds, 1200};
    options.recordDate = {26, 12, 31};
    const auto path = dir_ / "midnight.BIN";
    ASSERT_TRUE(gen::WriteRecording(options, path).ok());
    ASSERT_TRUE(recording_.OpenFile(path));
    const ReportContent report = FillReport({}, recording_, EnglishLabels(), CodePage::Windows1252);
    // The device name is the generator's own.
    EXPECT_EQ(report.lines[1][1], "JSR-000417");
    // Start and end print the same record date, though the end's hour has passed midnight to 0.
    EXPECT_TRUE(report.lines[2][1].starts_with("26/12/31 23:")) << report.lines[2][1];
    EXPECT_TRUE(report.lines[3][1].starts_with("26/12/31 0:")) << report.lines[3][1];
    // A number here shows that the generated file holds full trigger blocks.
    EXPECT_NE(report.channels[1][3], "-");
}

TEST_F(ReportContentTest, ChineseHeaderTextsAreDecodedFromTheirCodePage) {
    gen::RecordingOptions options;
    gen::UseChineseTexts(options);
    options.length = {gen::LengthUnit::Seconds, 60};
    const auto path = dir_ / "zh.BIN";
    ASSERT_TRUE(gen::WriteRecording(options, path).ok());
    ASSERT_TRUE(recording_.OpenFile(path));
    // The Gbk code page turns the goods field's bytes into the UTF-8 text expected here.
    const ReportContent report = FillReport({}, recording_, EnglishLabels(), CodePage::Gbk);
    EXPECT_EQ(report.lines[2][3], "玻璃器皿");
}

} // namespace
} // namespace joltscope
