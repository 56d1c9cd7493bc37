// The arguments of a subcommand on recordings: options are taken out by name, the rest are
// positional.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/subcommand.h"

namespace joltscope::cli {

class Arguments {
public:
    explicit Arguments(SubcommandArgs args)
        : arguments_(args.begin(), args.end()) {}

    bool TakeFlag(std::string_view name);
    // The value after name; empty when the option is absent. error is set when the option
    // is there without a value.
    std::optional<std::string> TakeOption(std::string_view name, std::string& error);
    // What is left once every option was taken; error names an unknown option.
    std::vector<std::string> Positionals(std::string& error) const;

private:
    std::vector<std::string> arguments_;
};

// Prints "joltscope-cli NAME: message" and the usage to stderr; returns kExitBadArguments.
int UsageError(std::string_view name, std::string_view usage, std::string_view message);

} // namespace joltscope::cli
