/*
 * Builds the fixed set of demo trips and writes them into a folder, with a README listing each
 * one. Trip fills RecordingOptions for a date in June 2015, a start time, a length in seconds and
 * a shock count. DemoCardRecordings then changes some trips afterwards: one crosses midnight with
 * 2-second samples and one uses Chinese texts. Each trip gets its own seed, from seed to seed + 4,
 * so the files differ from one another but depend only on the given seed. WriteDemoCard creates
 * the folder, writes the recordings in order and stops at the first failure.
 */
#include "gen/demo_card.h"

#include <fstream>

#include "gen/recording_generator.h"

namespace joltscope::gen {
namespace {

// Seconds since midnight: At(9, 55) = 9 * 3600 + 55 * 60 = 35700.
constexpr std::uint32_t At(std::uint32_t hour, std::uint32_t minute) {
    return hour * 3600 + minute * 60;
}

DemoRecording Trip(std::string fileName, std::string description, std::uint64_t seed,
                   std::uint8_t day, std::uint32_t startSecondOfDay, std::uint64_t seconds,
                   std::uint32_t shocks) {
    RecordingOptions options;
    options.seed = seed;
    // Header date bytes, year - 2000, month and day, so that {15, 6, 11} is 2015-06-11, matching
    // the file name.
    options.recordDate = {15, 6, day};
    options.startSecondOfDay = startSecondOfDay;
    options.length = {LengthUnit::Seconds, seconds};
    options.shocks = shocks;
    return {std::move(fileName), std::move(description), options};
}

} // namespace

std::vector<DemoRecording> DemoCardRecordings(std::uint64_t seed) {
    std::vector<DemoRecording> card;
    card.push_back(
        Trip("20150611.BIN", "short trip, 09:55 to 10:05, 5 shocks", seed, 11, At(9, 55), 600, 5));
    card.push_back(Trip("20150612.BIN", "long trip, 06:30 to 12:30, 180 shocks", seed + 1, 12,
                        At(6, 30), 6 * 3600, 180));
    // With crossMidnight set below, the 80 minutes are placed with their middle at midnight, 40
    // minutes either side, which gives the 23:20 to 00:40 of the description.
    DemoRecording night = Trip("20150613.BIN",
                               "night run across midnight, 23:20 to 00:40, 40 shocks, "
                               "periodic samples every 2 s",
                               seed + 2, 13, 0, 80 * 60, 40);
    night.options.crossMidnight = true;
    night.options.intervalSeconds = 2;
    card.push_back(night);
    DemoRecording chinese = Trip("20150614.BIN",
                                 "trip with Chinese transport texts (GBK), 14:00 to 14:30, "
                                 "15 shocks",
                                 seed + 3, 14, At(14, 0), 30 * 60, 15);
    UseChineseTexts(chinese.options);
    card.push_back(chinese);
    // A shock count of 0 gives a recording with periodic samples only.
    card.push_back(Trip("20150615.BIN", "quiet trip without shocks, 16:40 to 17:00", seed + 4, 15,
                        At(16, 40), 20 * 60, 0));
    return card;
}

std::string WriteDemoCard(const std::filesystem::path& dir, std::uint64_t seed) {
    std::error_code error;
    // This succeeds when the folder already exists, so a card can be written again into the same
    // folder.
    std::filesystem::create_directories(dir, error);
    if (error)
        return "cannot create " + dir.string() + ": " + error.message();

    std::string readme = "Demo card of Joltscope, written by joltscope-gen.\n"
                         "The recordings are made up; this file is not a recording.\n\n";
    for (const DemoRecording& recording : DemoCardRecordings(seed)) {
        const GenerationResult result = WriteRecording(recording.options, dir / recording.fileName);
        // Returns at the first failed recording: files already written stay, and README.TXT is not
        // written.
        if (!result.ok())
            return result.error;
        readme += recording.fileName + "  " + recording.description + "\n";
    }
    const std::filesystem::path readmePath = dir / kDemoCardReadme;
    // Binary mode keeps "\n" as a single byte on every platform.
    std::ofstream file(readmePath, std::ios::binary | std::ios::trunc);
    file << readme;
    file.close();
    // Checked after close so that a failed write or flush is also caught.
    if (!file)
        return "cannot write " + readmePath.string();
    // An empty text means success.
    return {};
}

} // namespace joltscope::gen
