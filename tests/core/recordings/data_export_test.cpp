/*
 * Tests ExportData, which writes the rows of an opened recording to a text or spreadsheet file,
 * and the small text helpers it uses. A recording is built with RecordingBuilder, opened through
 * Open and exported through Export with a row range, a format, an optional progress callback and
 * an optional cancel flag. The checks cover the exact text layout and pages matching the data
 * list. They also check that failure and cancellation leave an existing target untouched, with no
 * leftover file or open descriptor, and they cover missing folders, default extensions and number
 * formatting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "core/recordings/data_export.h"
#include "core/recordings/data_row_texts.h"
#include "core/recordings/data_rows.h"
#include "core/recordings/export_header.h"
#include "core/recordings/file_design.h"
#include "support/file_size_limit.h"
#include "support/recording_builder.h"
#include "support/system_root_fixture.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

namespace fs = std::filesystem;
using testing::FileSizeLimit;
using testing::RecordingBuilder;
using testing::TempDir;
using testing::WriteTextFile;

// The header and title lines of the test builder's recording (trigger value 2.0 g).
const std::string kHeaderLines =
    "Device name:JS-0001\n"
    "Softwave version:V1.00\n"
    "Data format version:XD2015012501\n"
    "Trigger value:2g\n"
    "Motorcycle type:Truck\n"
    "Plate number:AB-1234\n"
    "Goods: Glassware\n"
    "Start point:Harbour\n"
    "Destination:Warehouse 7\n"
    "Transporter:R. Ortega\n"
    "\n"
    "\n"
    "Time\t\t\tX channel\tY channel\tZ channel\tTemperature\tHuminity\n";

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Names come in directory order, so callers compare them as unordered sets.
std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// Counts this process's open descriptors through /proc/self/fd, which ties the check to Linux; the
// iterator's own descriptor is counted alike on both calls.
std::size_t OpenFileCount() {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

FileDesign Open(const RecordingBuilder& builder, const TempDir& dir) {
    FileDesign design;
    // EXPECT rather than ASSERT, so a failed open is reported and the test goes on with the design
    // as it is.
    EXPECT_TRUE(design.OpenFile(builder.WriteTo(dir / "r.BIN"))) << design.LastError().describe();
    return design;
}

// Periodic samples one second apart from 08:00:00; temperature and humidity mark the row.
RecordingBuilder PeriodicRecording(int rows) {
    RecordingBuilder builder;
    for (int i = 0; i < rows; ++i) {
        // Seconds of the day from 08:00:00. For i = 1023 this gives 29823 s, that is 08:17:03,
        // with x = 1023 % 7 × 0.0625 = 0.0625, temperature 23 − 50 = −27 and humidity 1023 % 101 =
        // 13.
        const int second = 8 * 3600 + i;
        builder.Periodic({static_cast<std::uint8_t>(second / 3600),
                          static_cast<std::uint8_t>(second / 60 % 60),
                          static_cast<std::uint8_t>(second % 60)},
                         i % 7 * 0.0625, -0.5, 1.0, static_cast<std::int8_t>(i % 100 - 50),
                         static_cast<std::int8_t>(i % 101));
    }
    return builder;
}

ExportResult Export(const FileDesign& design, DataRowRange rows, const fs::path& target,
                    ExportFormat format = ExportFormat::Text, const ExportProgress& progress = {},
                    const std::atomic<bool>* cancel = nullptr) {
    // Every export in these tests uses the Windows-1252 code page.
    return ExportData({&design, rows, format, target, CodePage::Windows1252}, progress, cancel);
}

TEST(TextExport, HoldsTheHeaderTheTitlesAndOneLinePerRowSeparatedByTwoTabs) {
    TempDir dir;
    RecordingBuilder builder;
    // Values at the edges of four decimals: 15.99609375 rounds to 15.9961 and 0.00390625 to
    // 0.0039, and whole numbers still get four decimals.
    builder.Periodic({9, 5, 7}, -0.0625, 0.5, 1.0, -5, 40)
        .Periodic({9, 5, 8}, 15.99609375, -16.0, 0.00390625, 85, 100);
    const FileDesign design = Open(builder, dir);

    const ExportResult result = Export(design, AllDataRows(design), dir / "trip.txt");

    ASSERT_TRUE(result.written()) << result.reason;
    EXPECT_EQ(ReadFile(dir / "trip.txt"),
              kHeaderLines + "09:05:07\t\t-0.0625\t\t0.5000\t\t1.0000\t\t-5\t\t40\n"
                             "09:05:08\t\t15.9961\t\t-16.0000\t\t0.0039\t\t85\t\t100\n");
}

TEST(TextExport, OfAListWithoutDataRowsHoldsTheHeaderAndTitlesOnly) {
    TempDir dir;
    const FileDesign design = Open(PeriodicRecording(3), dir);

    // The range {0, 0} holds no rows, yet the file still gets its header and titles.
    const ExportResult result = Export(design, {0, 0}, dir / "empty.txt");

    ASSERT_TRUE(result.written()) << result.reason;
    EXPECT_EQ(ReadFile(dir / "empty.txt"), kHeaderLines);
}

TEST(TextExport, OfAPageHoldsThatPageAsTheDataListShowsIt) {
    TempDir dir;
    const FileDesign design = Open(PeriodicRecording(1025), dir);
    // Rows 512 to 1023 counted from zero, which is the second page of 512.
    const std::vector<DataPoint> page = DataRows(design).Rows(512, 512);

    ASSERT_TRUE(Export(design, {512, 512}, dir / "page2.txt").written());

    std::string expected = kHeaderLines;
    for (const DataPoint& row : page) {
        // Cells are joined by two tabs, and each line ends right after its last cell with no
        // trailing tab.
        for (int column = 0; column < kValueColumns; ++column)
            expected += (column > 0 ? "\t\t" : "") + DataCellText(row, DataColumn(column));
        expected += "\n";
    }
    const std::string written = ReadFile(dir / "page2.txt");
    EXPECT_EQ(written, expected);
    // Row 513 counted from one is i = 512, which is 28800 + 512 seconds, or 08:08:32.
    EXPECT_THAT(written, ::testing::HasSubstr("Huminity\n08:08:32\t\t")); // row 513
    EXPECT_THAT(written, ::testing::EndsWith("\n08:17:03\t\t0.0625\t\t-0.5000\t\t1.0000\t\t"
                                             "-27\t\t13\n")); // row 1024
}

// Runs each test below once for the text format and once for the spreadsheet format.
class ExportOverAnExistingFile : public ::testing::TestWithParam<ExportFormat> {};

TEST_P(ExportOverAnExistingFile, ThatFailsHalfWayKeepsTheOldFileAndSaysWhy) {
    TempDir dir;
    const FileDesign design = Open(PeriodicRecording(20000), dir);
    WriteTextFile(dir / "old", "the file the user agreed to overwrite");

    ExportResult result;
    {
        // The limit object lives only in this block, so the checks after it run outside it. The
        // 20000 rows outgrow 64 KiB, so the export fails part way.
        const FileSizeLimit limit(64 * 1024);
        result = Export(design, AllDataRows(design), dir / "old", GetParam());
    }

    EXPECT_EQ(result.outcome, ExportOutcome::Failed);
    EXPECT_THAT(result.reason, ::testing::Not(::testing::IsEmpty()));
    // The old content survives, and the listing shows no temporary file left beside it.
    EXPECT_EQ(ReadFile(dir / "old"), "the file the user agreed to overwrite");
    EXPECT_THAT(FolderNames(dir.path()), ::testing::UnorderedElementsAre("r.BIN", "old"));
}

TEST_P(ExportOverAnExistingFile, ThatIsCancelledKeepsTheOldFileAndLeavesNoPart) {
    TempDir dir;
    const FileDesign design = Open(PeriodicRecording(40000), dir);
    WriteTextFile(dir / "old", "kept");
    std::atomic<bool> cancel = false;
    std::vector<std::uint64_t> told;
    const std::size_t openBefore = OpenFileCount();

    // The callback sets the cancel flag on its first call. A single report shows the export looks
    // at the flag before reporting again.
    const ExportResult result = Export(
        design, AllDataRows(design), dir / "old", GetParam(),
        [&](std::uint64_t written, std::uint64_t total) {
            told.push_back(written);
            EXPECT_EQ(total, 40000U);
            cancel = true;
        },
        &cancel);

    EXPECT_EQ(result.outcome, ExportOutcome::Cancelled);
    EXPECT_EQ(told.size(), 1U);
    // Equal descriptor counts show that the cancelled export closed every file it opened.
    EXPECT_EQ(OpenFileCount(), openBefore) << "temporary files stay open, holding their rows";
    EXPECT_EQ(ReadFile(dir / "old"), "kept");
    EXPECT_THAT(FolderNames(dir.path()), ::testing::UnorderedElementsAre("r.BIN", "old"));
}

TEST_P(ExportOverAnExistingFile, ReplacesItWhenComplete) {
    TempDir dir;
    const FileDesign design = Open(PeriodicRecording(40000), dir);
    WriteTextFile(dir / "old", "replaced");
    std::uint64_t lastTold = 0;

    const ExportResult result =
        Export(design, AllDataRows(design), dir / "old", GetParam(),
               [&](std::uint64_t written, std::uint64_t) { lastTold = written; });

    ASSERT_TRUE(result.written()) << result.reason;
    // The last report equals the row count, and the new file, above ten bytes per row, has
    // replaced the old text.
    EXPECT_EQ(lastTold, 40000U);
    EXPECT_GT(fs::file_size(dir / "old"), 40000U * 10);
    EXPECT_THAT(FolderNames(dir.path()), ::testing::UnorderedElementsAre("r.BIN", "old"));
}

INSTANTIATE_TEST_SUITE_P(BothFormats, ExportOverAnExistingFile,
                         ::testing::Values(ExportFormat::Text, ExportFormat::Spreadsheet),
                         [](const auto& info) {
                             return info.param == ExportFormat::Text ? "Text" : "Spreadsheet";
                         });

TEST(DataExport, IntoAFolderThatCannotTakeTheFileFailsAndSaysWhy) {
    TempDir dir;
    const FileDesign design = Open(PeriodicRecording(3), dir);
    for (const ExportFormat format : {ExportFormat::Text, ExportFormat::Spreadsheet}) {
        const ExportResult result =
            Export(design, AllDataRows(design), dir / "missing" / "out", format);
        EXPECT_EQ(result.outcome, ExportOutcome::Failed);
        // The reason is the system's message for a missing path, the same for both formats.
        EXPECT_EQ(result.reason, "No such file or directory");
    }
}

TEST(DataExport, ANameWithoutExtensionGetsTheFormatsOne) {
    struct Case {
        const char* name;
        ExportFormat format;
        const char* expected;
    };
    // An extension is added only when the name has none. An existing one is kept even if it is not
    // the format's, and a dot in a folder name does not count.
    for (const Case& c : {
             Case{"/data/trip", ExportFormat::Text, "/data/trip.txt"},
             Case{"/data/trip", ExportFormat::Spreadsheet, "/data/trip.xlsx"},
             Case{"/data/trip.csv", ExportFormat::Text, "/data/trip.csv"},
             Case{"/data/trip.xls", ExportFormat::Spreadsheet, "/data/trip.xls"},
             Case{"/data.d/trip", ExportFormat::Text, "/data.d/trip.txt"},
         })
        EXPECT_EQ(WithDefaultExtension(c.name, c.format), fs::path(c.expected)) << c.name;
}

TEST(DataExport, WritesTheTriggerValueInItsShortestForm) {
    // The text has no trailing zeros and no bare point: 2.0 gives 2g and 0.0 gives 0g, while
    // fractions keep their digits.
    EXPECT_EQ(TriggerValueText(2.0F), "2g");
    EXPECT_EQ(TriggerValueText(0.0625F), "0.0625g");
    EXPECT_EQ(TriggerValueText(15.9375F), "15.9375g");
    EXPECT_EQ(TriggerValueText(0.0F), "0g");
}

TEST(DataCellText, WritesAccelerationsAsFourDecimalPrintfDoes) {
    // Every value a recording can hold (1/256 g steps), and some no recording holds.
    std::vector<float> values = {0.00005F, -0.00005F, 1.0F / 3.0F, -0.0F, 123456.78F};
    // Steps −32768 to 32767 over 256 cover every 1/256 g value from −128 up to just under 128.
    for (int step = -32768; step <= 32767; ++step)
        values.push_back(static_cast<float>(step) / 256.0F);
    for (const float value : values) {
        char expected[64];
        // printf's %.4f is the reference for every value, including the sign it keeps for negative
        // zero and the rounding of tiny values.
        std::snprintf(expected, sizeof expected, "%.4f", static_cast<double>(value));
        DataPoint row;
        row.x = value;
        row.y = value;
        row.z = value;
        ASSERT_EQ(DataCellText(row, DataColumn::X), expected) << value;
        ASSERT_EQ(DataCellText(row, DataColumn::Z), expected) << value;
    }
}

TEST(DataCellText, WritesTimeClimateAndAnEmptyTrigger) {
    DataPoint row;
    row.time = {9, 5, 7};
    row.temperature = -5;
    row.humidity = 100;
    // Each time field takes two digits, temperature and humidity are plain integers, and a row
    // without a trigger gives an empty cell.
    EXPECT_EQ(DataCellText(row, DataColumn::Time), "09:05:07");
    EXPECT_EQ(DataCellText(row, DataColumn::Temperature), "-5");
    EXPECT_EQ(DataCellText(row, DataColumn::Humidity), "100");
    EXPECT_EQ(DataCellText(row, DataColumn::Trigger), "");
    row.time = {24, 0, 0}; // reached by counting seconds on past 23:59:59
    EXPECT_EQ(DataCellText(row, DataColumn::Time), "24:00:00");
}

} // namespace
} // namespace joltscope
