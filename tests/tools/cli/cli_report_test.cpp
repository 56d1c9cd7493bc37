// joltscope-cli report: the PDF page checked with poppler, the word-processor document opened by
// LibreOffice (converted to PDF, then read by poppler) and by python-docx.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "gen/recording_generator.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::TempDir;

// Reads a file whole as bytes; a file that cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs a shell command (arguments quoted by the caller); its exit code and standard output.
std::pair<int, std::string> RunShell(const TempDir& dir, const std::string& command) {
    const auto out = dir / "command-output.txt";
    // Both of the command's streams go to one file in the test directory, overwritten on each
    // call. A command ended by a signal reports -1.
    const int status = std::system((command + " > '" + out.string() + "' 2>&1").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out)};
}

// Wraps a path in single quotes for the shell.
std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Overlapping occurrences count too, because each search resumes one character after the last
// match, so "aaa" holds "aa" twice.
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The left or right edge (edge "xMin" or "xMax") of the first word of this text in the
// output of pdftotext -bbox, in points.
double WordEdge(const std::string& boxes, const std::string& word, const std::string& edge) {
    // The word is escaped for regex metacharacters, so a word with a dot or a bracket matches
    // literally. Group 1 captures xMin and group 2 captures xMax.
    const std::regex box("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>" +
                         std::regex_replace(word, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                         "</word>");
    std::smatch match;
    if (!std::regex_search(boxes, match, box))
        return edge == "xMin" ? -1e9 : 1e9;
    return std::stod(match[edge == "xMin" ? 1 : 2]);
}

class CliReportTest : public ::testing::Test {
protected:
    // The report is made once for the whole suite from a generated 900-second recording, and every
    // test reads the same PDF and document.
    static void SetUpTestSuite() {
        gen::RecordingOptions options;
        options.length = {gen::LengthUnit::Seconds, 900};
        recording_ = new std::filesystem::path(dir_->path() / "trip.BIN");
        ASSERT_TRUE(gen::WriteRecording(options, *recording_).ok());
        // JOLTSCOPE_CLI is joined to the string literal at compile time. The title holds <, > and
        // &, so both outputs must keep characters that need escaping.
        const std::string report = std::string("'" JOLTSCOPE_CLI "' report ") +
                                   Quoted(*recording_) + " --pdf " + Quoted(Pdf()) + " --docx " +
                                   Quoted(Docx()) +
                                   " --title 'Trip <7> & cargo' --recorder 'B. Recorder'"
                                   " --date 2026-12-12 --codepage CP1252";
        const auto [exitCode, output] = RunShell(*dir_, report);
        ASSERT_EQ(exitCode, 0) << output;
    }
    static void TearDownTestSuite() {
        delete recording_;
        delete dir_;
    }

    static std::filesystem::path Pdf() { return dir_->path() / "trip.pdf"; }
    static std::filesystem::path Docx() { return dir_->path() / "trip.docx"; }

    static TempDir* dir_;
    static std::filesystem::path* recording_;
};

// Created during static initialization so the directory exists before SetUpTestSuite runs;
// TearDownTestSuite deletes it.
TempDir* CliReportTest::dir_ = new TempDir;
std::filesystem::path* CliReportTest::recording_ = nullptr;

TEST_F(CliReportTest, PdfIsOnePageWithTheTextsInPlaceAndOnePicture) {
    const auto [infoExit, info] = RunShell(*dir_, "pdfinfo " + Quoted(Pdf()));
    ASSERT_EQ(infoExit, 0) << info;
    // pdfinfo's Pages line must read exactly 1.
    EXPECT_TRUE(std::regex_search(info, std::regex("\nPages:\\s+1\n"))) << info;
    const auto [textExit, text] = RunShell(*dir_, "pdftotext -layout " + Quoted(Pdf()) + " -");
    ASSERT_EQ(textExit, 0);
    // Label and value side by side on their lines, the channel rows in their columns.
    for (
        const char* expected :
        {R"(\s+Trip <7> & cargo\n)", R"(\nInspector\s+Motorcycle type\s+Box truck\n)",
         R"(\nDevice name\s+JSR-000417\s+Plate number\s+HB-JS 417\n)",
         R"(\nStart time\s+15/6/11 8:0:0\s+Goods)", R"(\nRecorder\s+B. Recorder\s+To)",
         R"(\nTime of record\s+2026-12-12\s+By)",
         R"(\nX Channel\s+-16~\+16g\s+2\.000\s+-?\d+\.\d{3}\s+-?\d+\.\d{3}\s+\d\d:\d\d:\d\d\.\d{3}\s)",
         R"(\nTemperature\s*-40~85℃\s+None\s+20\s+22\s+\d\d:\d\d:\d\d\.\d{3}\s)",
         R"(\nHuminity\s+0~100%\s+None\s+\d+\s+\d+\s+\d\d:\d\d:\d\d\.\d{3}\s+\d+\.\d{3})",
         R"(\nShock events\s+\d+\s+Clipped\s+\d+\n)",
         R"(\nChannel\s+Range\s+Trigger\s+Minimum\s+Maximum\s+Largest shocks\s+Resultant \(g\)\n)"}) {
        EXPECT_TRUE(std::regex_search(text, std::regex(expected))) << expected << " missing in\n"
                                                                   << text;
    }
    const auto [imagesExit, images] = RunShell(*dir_, "pdfimages -list " + Quoted(Pdf()));
    // pdfimages -list prints two header lines plus one line per image, so three lines mean one
    // picture.
    EXPECT_EQ(Count(images, "\n"), 2 + 1) << images;
}

// The longest English labels are narrowed where they would reach the value beside them.
TEST_F(CliReportTest, LongLabelsKeepAGapToTheirValues) {
    const auto [exitCode, boxes] = RunShell(*dir_, "pdftotext -bbox " + Quoted(Pdf()) + " -");
    ASSERT_EQ(exitCode, 0) << boxes;
    const auto left = [&boxes](const std::string& word) { return WordEdge(boxes, word, "xMin"); };
    const auto right = [&boxes](const std::string& word) { return WordEdge(boxes, word, "xMax"); };
    // Each label must end more than one point before its value begins.
    EXPECT_LT(right("type"), left("Box") - 1.0);
    EXPECT_LT(right("Temperature"), left("-40~85℃") - 1.0);
    EXPECT_LT(right("record"), left("2026-12-12") - 1.0);
}

TEST_F(CliReportTest, PythonDocxReadsTheTitleTheTableAndThePicture) {
    const auto [exitCode, output] =
        RunShell(*dir_, "/usr/bin/python3 '" READ_REPORT_DOCX "' " + Quoted(Docx()));
    ASSERT_EQ(exitCode, 0) << output;
    const auto document = nlohmann::json::parse(output);
    EXPECT_EQ(document["paragraphs"][0], "Trip <7> & cargo");
    EXPECT_EQ(document["paragraphs"][1], "");
    EXPECT_EQ(document["paragraphs"][2], "");
    EXPECT_TRUE(document["titleCentred"]);
    EXPECT_EQ(document["titlePoints"], 15.0);
    ASSERT_EQ(document["tables"].size(), 1U);
    const auto& rows = document["tables"][0];
    // Fourteen rows of the report and the channels, the shocks' line, their title row and the
    // five largest of the trip's shocks.
    ASSERT_EQ(rows.size(), 14U + 1 + 1 + 5);
    EXPECT_EQ(rows[0], nlohmann::json({"Inspector:", "Motorcycle type:Box truck"}));
    EXPECT_EQ(rows[1][0], "Device name:JSR-000417");
    EXPECT_EQ(rows[4][0], "Recorder:B. Recorder");
    EXPECT_EQ(rows[5][0], "Time of record:2026-12-12");
    // Rows 6 and 13 are empty rows separating the report, channel and shock sections.
    EXPECT_EQ(rows[6], nlohmann::json({""}));
    EXPECT_EQ(rows[7], nlohmann::json({"Channel", "Range", "Trigger", "Minimum", "Maximum"}));
    EXPECT_EQ(rows[11][0], "Temperature");
    EXPECT_EQ(rows[11][1], "-40~85℃");
    EXPECT_EQ(rows[11][2], "None");
    EXPECT_EQ(rows[12][0], "Huminity");
    EXPECT_EQ(rows[13], nlohmann::json({""}));
    EXPECT_TRUE(std::regex_match(std::string(rows[14][0]), std::regex(R"(Shock events:\d+)")))
        << rows[14];
    EXPECT_EQ(rows[15], nlohmann::json({"Largest shocks", "Resultant (g)"}));
    // A shock's resultant has three decimals and may be followed by "clipped".
    EXPECT_TRUE(std::regex_match(std::string(rows[16][1]), std::regex(R"(\d+\.\d{3}( clipped)?)")))
        << rows[16];
    EXPECT_EQ(document["pictures"], 1);
}

// One LibreOffice run: the document converted to PDF shows the title, the table's texts and
// the one picture.
TEST_F(CliReportTest, LibreOfficeOpensTheDocument) {
    // A profile inside the test directory keeps soffice away from the user's own profile.
    const auto profile = dir_->path() / "office-profile";
    const auto [exitCode, output] =
        RunShell(*dir_, "soffice -env:UserInstallation=file://" + profile.string() +
                            " --headless --convert-to pdf --outdir " +
                            Quoted(dir_->path() / "office") + " " + Quoted(Docx()));
    ASSERT_EQ(exitCode, 0) << output;
    // soffice names its output after the input, so trip.docx becomes trip.pdf in the office
    // directory.
    const auto converted = dir_->path() / "office" / "trip.pdf";
    const auto [textExit, text] = RunShell(*dir_, "pdftotext " + Quoted(converted) + " -");
    ASSERT_EQ(textExit, 0) << text;
    for (const char* expected :
         {"Trip <7> & cargo", "Inspector:", "Motorcycle type:Box truck",
          "Time of record:2026-12-12", "Channel", "X Channel", "None", "Largest shocks"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " missing in\n" << text;
    }
    const auto [imagesExit, images] = RunShell(*dir_, "pdfimages -list " + Quoted(converted));
    EXPECT_EQ(Count(images, "\n"), 2 + 1) << images;
}

TEST_F(CliReportTest, UnwritableOutputIsNamedAndFailsTheCommand) {
    const auto missing = dir_->path() / "missing" / "out.pdf";
    const auto [exitCode, output] =
        RunShell(*dir_, std::string("'" JOLTSCOPE_CLI "' report ") + Quoted(*recording_) +
                            " --pdf " + Quoted(missing));
    EXPECT_EQ(exitCode, 4);
    EXPECT_NE(output.find(missing.string()), std::string::npos) << output;
    // A failed write must leave no file behind.
    EXPECT_FALSE(std::filesystem::exists(missing));
    const auto [usageExit, usage] =
        RunShell(*dir_, std::string("'" JOLTSCOPE_CLI "' report ") + Quoted(*recording_));
    // Giving no output file is an argument error, so the exit code is 2.
    EXPECT_EQ(usageExit, 2) << usage;
}

} // namespace
} // namespace joltscope
