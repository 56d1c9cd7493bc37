// The command line of joltscope-gen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "gen/recording_options.h"

namespace joltscope::gen {

// output is the path given after "recording".
struct RecordingCommand {
    std::filesystem::path output;
    RecordingOptions options;
};

struct CardCommand {
    std::filesystem::path folder;
    // Used when --seed is not given.
    std::uint64_t seed = 1;
};

struct HelpCommand {};

// The first problem found while parsing, as text for the user.
struct CommandLineError {
    std::string message;
};

using Command = std::variant<RecordingCommand, CardCommand, HelpCommand, CommandLineError>;

// Arguments without the program name.
Command ParseCommandLine(const std::vector<std::string>& arguments);

extern const char* const kUsage;

} // namespace joltscope::gen
