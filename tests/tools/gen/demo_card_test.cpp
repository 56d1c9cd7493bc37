/*
 * Checks the folder WriteDemoCard(card, 1) writes: exactly the readme plus the files
 * DemoCardRecordings(1) names. The readme must fail both ProbeHeader and FileDesign. Each
 * recording must probe and open, consist of the header plus whole sample records with valid kinds
 * and times that never go back, and carry its date digit from its name. Across the set, exactly
 * one recording crosses midnight, one has GBK goods text, one has no bursts and one has at least
 * 100, and at least three change hour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "core/common/code_page.h"
#include "core/recordings/file_design.h"
#include "core/recordings/recording_header.h"
#include "gen/demo_card.h"
#include "recording_scan.h"
#include "support/temp_dir.h"

namespace joltscope::gen {
namespace {

using joltscope::testing::TempDir;

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(DemoCard, HoldsRecordingsOfDifferentCharacterBesideAFileThatIsNotOne) {
    TempDir dir;
    const auto card = dir / "card";
    // An empty string from WriteDemoCard means success; any other value would be its error text.
    ASSERT_EQ(WriteDemoCard(card, 1), "");

    std::set<std::string> expectedNames{kDemoCardReadme};
    for (const DemoRecording& recording : DemoCardRecordings(1))
        expectedNames.insert(recording.fileName);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(card))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, expectedNames);

    RecordingHeader header;
    FileDesign design;
    EXPECT_FALSE(ProbeHeader(card / kDemoCardReadme, header));
    EXPECT_FALSE(design.OpenFile(card / kDemoCardReadme));

    int crossingMidnight = 0, chinese = 0, withoutShocks = 0, withManyShocks = 0,
        withHourChange = 0;
    for (const DemoRecording& recording : DemoCardRecordings(1)) {
        SCOPED_TRACE(recording.fileName);
        ASSERT_TRUE(ProbeHeader(card / recording.fileName, header));
        EXPECT_TRUE(design.OpenFile(card / recording.fileName)) << "the model opens it";
        const auto bytes = ReadFile(card / recording.fileName);
        const testing::RecordingScan scan = testing::ScanRecording(bytes);
        EXPECT_EQ(bytes.size(), kHeaderSize + kSampleRecordSize * scan.records);
        EXPECT_TRUE(scan.kindsValid && scan.timesValid);
        EXPECT_EQ(scan.timeGoesBack, 0);
        // The eighth character of the name is a digit d, and the third record-date byte must equal
        // d + 10, e.g. '3' requires 13.
        EXPECT_EQ(header.recordDate[2], recording.fileName[7] - '0' + 10) << "named after its date";

        crossingMidnight += scan.midnightCrossings;
        chinese += DecodeText(header.goods, CodePage::Gbk) == "玻璃器皿";
        withoutShocks += scan.bursts.empty();
        withManyShocks += scan.bursts.size() >= 100;
        // Byte 1 of a sample record holds the hour, so a first and last record that differ there
        // show the hour changed within the file.
        withHourChange += bytes[kHeaderSize + 1] != bytes[bytes.size() - kSampleRecordSize + 1];
    }
    EXPECT_EQ(crossingMidnight, 1);
    EXPECT_EQ(chinese, 1);
    EXPECT_EQ(withoutShocks, 1);
    EXPECT_EQ(withManyShocks, 1);
    EXPECT_GE(withHourChange, 3);
}

} // namespace
} // namespace joltscope::gen
