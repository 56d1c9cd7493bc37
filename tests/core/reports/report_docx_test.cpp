/*
 * Tests the DOCX export. ReportDocumentBody turns a ReportContent and a picture into the
 * document's XML body. WriteReportDocx packs the parts into a zip file and returns an empty string
 * on success or a message on failure. The written archive is checked with libzip.
 */
#include <gtest/gtest.h>

#include <zip.h>

#include <fstream>
#include <sstream>

#include "core/reports/report_docx.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::TempDir;

// Each line and channel cell names its row and column, so every cell can be found in the output.
ReportContent SampleReport(std::string title) {
    ReportContent report;
    report.title = std::move(title);
    for (int row = 0; row < kReportLineCount; ++row) {
        report.lines[row] = {"L" + std::to_string(row), "v", "R" + std::to_string(row), "w"};
    }
    for (int row = 0; row < kChannelRowCount; ++row) {
        for (int column = 0; column < kChannelColumns; ++column) {
            report.channels[row][column] = std::to_string(row) + "," + std::to_string(column);
        }
    }
    report.shocks.summary = {"Shock events", "2", "Clipped", "1"};
    report.shocks.titles = {"Largest shocks", "Resultant (g)", ""};
    report.shocks.largest = {{"08:00:07.000", "23.114", "clipped"}, {"08:00:03.000", "2.500", ""}};
    return report;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    // The search restarts one past each hit, so overlapping matches are counted too.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ReportDocx, OneTableOfReportChannelsAndShocksThenThePicture) {
    const std::string body =
        ReportDocumentBody(SampleReport("Trip <7> & more"), ReportPicture{{1, 2, 3}, 700, 500});
    EXPECT_EQ(Count(body, "<w:tbl>"), 1);
    // Fourteen rows of the report and the channels, then the shocks: their line, the title row
    // and two shocks.
    EXPECT_EQ(Count(body, "<w:tr>"), 14 + 1 + 1 + 2);
    // Six rows of two cells, two of one cell, six of five, four of two.
    EXPECT_EQ(Count(body, "<w:tc>"), 6 * 2 + 2 + 6 * 5 + 4 * 2);
    // A label and its value are joined by a colon. The clipped mark follows its value after a
    // space, and an empty mark adds nothing.
    EXPECT_NE(body.find(">Shock events:2</w:t>"), std::string::npos);
    EXPECT_NE(body.find(">23.114 clipped</w:t>"), std::string::npos);
    EXPECT_NE(body.find(">2.500</w:t>"), std::string::npos);
    EXPECT_NE(body.find(">L0:v</w:t>"), std::string::npos);
    EXPECT_NE(body.find(">R5:w</w:t>"), std::string::npos);
    EXPECT_NE(body.find("Trip &lt;7&gt; &amp; more"), std::string::npos);
    EXPECT_LT(body.find("</w:tbl>"), body.find("<w:drawing>"));
    // The picture keeps its proportions: 6.6 inches by 6.6 · 500 / 700.
    EXPECT_NE(body.find("cx=\"6035040\" cy=\"4310742\""), std::string::npos);
}

TEST(ReportDocx, WrittenPackageHoldsItsParts) {
    TempDir dir;
    const auto target = dir / "report.docx";
    ASSERT_EQ(WriteReportDocx(target, SampleReport("T"), ReportPicture{{9, 9}, 2, 1}), "");
    int error = 0;
    zip_t* archive = zip_open(target.c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    for (const char* part :
         {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/styles.xml",
          "word/_rels/document.xml.rels", "word/media/waves.png"}) {
        EXPECT_GE(zip_name_locate(archive, part, 0), 0) << part;
    }
    // zip_discard closes the archive without writing to it.
    zip_discard(archive);
}

TEST(ReportDocx, FailedWriteLeavesNoFileAndSaysWhy) {
    TempDir dir;
    const auto target = dir / "missing-folder" / "report.docx";
    // The parent folder does not exist, so the write must fail.
    EXPECT_NE(WriteReportDocx(target, SampleReport("T"), {}), "");
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(ReportDocx, ReplacesAnExistingFileOfAnyContent) {
    TempDir dir;
    const auto target = dir / "report.docx";
    std::ofstream(target) << "not a zip archive";
    ASSERT_EQ(WriteReportDocx(target, SampleReport("T"), {}), "");
    // "PK" begins a zip file's signature.
    EXPECT_EQ(ReadFile(target).substr(0, 2), "PK");
    // A single entry shows that no temporary or second file was left beside the report.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

} // namespace
} // namespace joltscope
