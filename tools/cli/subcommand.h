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

} // namespace joltscope::cli
