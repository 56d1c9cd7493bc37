/*
 * Tests SearchFiles, which returns the recordings whose acceleration reaches a warning value, in
 * input order. For 1, 2 and 4 workers, the callback must report one outcome per file index, in
 * list order, and the matches must be the same. Files that are missing, not recordings, or not
 * decodable get their own outcomes. A cancel flag that is already set must stop any file from
 * being read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/selection/file_search.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

namespace fs = std::filesystem;
using testing::RecordingBuilder;
using testing::TempDir;

// One full block of 512 trigger samples, so the file gets trigger extremes; X carries g on every
// sample.
fs::path Shocked(const TempDir& dir, const std::string& name, double g) {
    RecordingBuilder builder;
    for (int i = 0; i < 512; ++i)
        builder.Trigger({9, 0, 0}, g, 0.0, 0.0);
    return builder.WriteTo(dir / name);
}

// A single periodic sample with Y = g and no trigger samples, so only periodic values can match.
fs::path Quiet(const TempDir& dir, const std::string& name, double g) {
    return RecordingBuilder().Periodic({9, 0, 0}, 0.0, g, 1.0).WriteTo(dir / name);
}

TEST(SearchFiles, MatchesByExtremesAndTellsEveryFileInListOrder) {
    TempDir dir;
    // This text file exists but is not a recording, and is expected to report ReadFailed. GONE.BIN
    // is never written and reports the same.
    std::ofstream(dir / "NOTES.TXT") << "not a recording";
    const std::vector<fs::path> files{
        Shocked(dir, "A.BIN", 100.0), // limited to 16 g
        dir / "NOTES.TXT",
        Quiet(dir, "B.BIN", 1.0), // no trigger samples: its periodic samples are tested
        dir / "GONE.BIN",
        Quiet(dir, "C.BIN", -5.0),
        Shocked(dir, "D.BIN", 0.5),
        RecordingBuilder().Periodic({9, 0, 0}).RawBytes({1, 2, 3}).WriteTo(dir / "E.BIN"),
    };
    // The report order and the matches must not depend on how many workers share the list.
    for (const unsigned workers : {1U, 2U, 4U}) {
        std::vector<std::pair<std::size_t, FileSearchOutcome>> told;
        const auto matches =
            SearchFiles(files, 5.0F, workers, [&](std::size_t i, auto outcome, const std::string&) {
                told.emplace_back(i, outcome);
            });
        using enum FileSearchOutcome;
        // Worked at 5 g: A is limited to 16 g and matches. B's 1 g does not. C's −5 g matches by
        // its absolute value, reaching 5 exactly. D's 0.5 g does not. E has trailing raw bytes and
        // reports NotDecoded.
        EXPECT_EQ(told, (std::vector<std::pair<std::size_t, FileSearchOutcome>>{{0, Match},
                                                                                {1, ReadFailed},
                                                                                {2, NoMatch},
                                                                                {3, ReadFailed},
                                                                                {4, Match},
                                                                                {5, NoMatch},
                                                                                {6, NotDecoded}}))
            << workers << " workers";
        EXPECT_EQ(matches, (std::vector<fs::path>{files[0], files[4]}));
    }
    // At 16 g only A, which sits exactly at the limit, still matches; the callback can be left
    // out.
    EXPECT_EQ(SearchFiles(files, 16.0F, 2), std::vector<fs::path>{files[0]});
}

// The flag is set before the call, so both shocked files are skipped; an empty list also yields no
// matches.
TEST(SearchFiles, ACancelledSearchReadsNoMoreFiles) {
    TempDir dir;
    const std::vector<fs::path> files{Shocked(dir, "A.BIN", 9.0), Shocked(dir, "B.BIN", 9.0)};
    const std::atomic<bool> cancel{true};
    EXPECT_TRUE(SearchFiles(files, 1.0F, 2, {}, &cancel).empty());
    EXPECT_TRUE(SearchFiles({}, 1.0F, 2).empty());
}

} // namespace
} // namespace joltscope
