// A folder laid out like a recorder's card, for the demo and for trying the program by hand.
// A recorder names each recording after the date it began: YYYYMMDD.BIN.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "gen/recording_options.h"

namespace joltscope::gen {

struct DemoRecording {
    std::string fileName;    // e.g. "20150611.BIN"
    std::string description; // one line for README.TXT
    RecordingOptions options;
};

// The card's recordings, each of a different character: a short trip across an hour
// change, a long trip with many shocks, a night run across midnight, a trip with Chinese
// transport texts and a quiet trip without shocks.
std::vector<DemoRecording> DemoCardRecordings(std::uint64_t seed);

// The text file that sits beside the recordings and is not one.
inline constexpr const char* kDemoCardReadme = "README.TXT";

// Writes the recordings and README.TXT into dir, creating it if needed; returns an error
// text, empty on success.
std::string WriteDemoCard(const std::filesystem::path& dir, std::uint64_t seed);

} // namespace joltscope::gen
