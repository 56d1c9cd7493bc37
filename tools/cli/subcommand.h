// A subcommand of joltscope-cli: its arguments after the subcommand's name, its exit code.
#pragma once

#include <span>
#include <string_view>

namespace joltscope::cli {

using SubcommandArgs = std::span<const std::string_view>;

// Exit codes shared by the subcommands.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitDeviceFailed = 3;
// A file given is not a valid recording (the same code as for other wrong input).
inline constexpr int kExitInvalidRecording = 2;
// An output file or stdout could not be written.
inline constexpr int kExitWriteFailed = 4;

} // namespace joltscope::cli
