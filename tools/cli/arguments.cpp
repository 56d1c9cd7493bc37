/*
 * Pulls named flags and options out of a copy of a subcommand's arguments so that only positionals
 * stay, then reports the first leftover that still looks like an option.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <cstdio>

namespace joltscope::cli {

bool Arguments::TakeFlag(std::string_view name) {
    const auto found = std::find(arguments_.begin(), arguments_.end(), name);
    if (found == arguments_.end())
        return false;
    arguments_.erase(found);
    return true;
}

std::optional<std::string> Arguments::TakeOption(std::string_view name, std::string& error) {
    const auto found = std::find(arguments_.begin(), arguments_.end(), name);
    if (found == arguments_.end())
        return std::nullopt;
    if (found + 1 == arguments_.end()) {
        error = std::string(name) + " needs a value";
        // The name is removed even without a value, so Positionals does not report it a second
        // time.
        arguments_.erase(found);
        return std::nullopt;
    }
    std::string value = *(found + 1);
    arguments_.erase(found, found + 2);
    return value;
}

std::vector<std::string> Arguments::Positionals(std::string& error) const {
    for (const std::string& argument : arguments_) {
        if (argument.starts_with("--")) {
            error = "unknown option " + argument;
            break;
        }
    }
    // The leftovers come back even when error is set; callers check error.
    return arguments_;
}

int UsageError(std::string_view name, std::string_view usage, std::string_view message) {
    // %.*s prints the string views, which need not end in a null byte.
    std::fprintf(stderr, "joltscope-cli %.*s: %.*s\n%.*s", static_cast<int>(name.size()),
                 name.data(), static_cast<int>(message.size()), message.data(),
                 static_cast<int>(usage.size()), usage.data());
    return kExitBadArguments;
}

} // namespace joltscope::cli
