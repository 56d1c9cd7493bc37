/*
 * Holds the faults chosen per command, with one optional fault for all commands as a fallback, and
 * turns a user's command text into an optional code. Set assigns, so a second fault for the same
 * code replaces the first. For looks up a per-code entry first.
 */
#include "sim/faults.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/device/device_protocol.h"

namespace joltscope::sim {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

void Faults::Set(std::optional<std::uint8_t> code, Fault fault) {
    if (code)
        byCode_[*code] = fault;
    else
        forAll_ = fault;
}

// A fault set for a code wins over the all-commands fault, whichever was set first.
const Fault* Faults::For(std::uint8_t code) const {
    const auto found = byCode_.find(code);
    if (found != byCode_.end())
        return &found->second;
    return forAll_ ? &*forAll_ : nullptr;
}

bool ParseCommand(std::string_view text, std::optional<std::uint8_t>& code) {
    const std::string lower = Lower(text);
    if (lower == "all") {
        code.reset();
        return true;
    }
    // Names of codes 0x00 to 0x09 are tried before any hexadecimal reading, so text equal to such
    // a name never becomes a hex code.
    for (unsigned candidate = 0; candidate <= 0x09; ++candidate) {
        if (Lower(CommandName(static_cast<std::uint8_t>(candidate))) == lower) {
            code = static_cast<std::uint8_t>(candidate);
            return true;
        }
    }
    // "0x" is optional: "fb" gives 0xFB and "0x1" gives 1. Empty digits, non-hex characters or
    // values above 0xFF return false, leaving code unchanged.
    std::string_view digits = lower;
    if (digits.starts_with("0x"))
        digits.remove_prefix(2);
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    if (error != std::errc{} || stop != end || value > 0xFF)
        return false;
    code = static_cast<std::uint8_t>(value);
    return true;
}

} // namespace joltscope::sim
