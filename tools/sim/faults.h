// Ways in which the simulated recorder misbehaves, switched per command.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace joltscope::sim {

struct Fault {
    enum class Kind {
        Refuse,    // answer with the refusal
        Silent,    // answer nothing and carry nothing out
        Late,      // answer after `delay`
        Split,     // send the reply in two pieces, `delay` apart
        WrongCode, // answer with the reply to `otherCode` instead
        Garbage,   // answer with bytes that are no reply
    };
    Kind kind = Kind::Refuse;
    std::chrono::milliseconds delay{0};
    std::uint8_t otherCode = 0;
};

// Faults by command code; a fault for every command applies where a command has none.
class Faults {
public:
    void Set(std::optional<std::uint8_t> code, Fault fault); // no code: every command
    const Fault* For(std::uint8_t code) const;

private:
    std::map<std::uint8_t, Fault> byCode_;
    std::optional<Fault> forAll_;
};

// A command as the user names it: "all", a name such as GetTime (case ignored) or a code in
// hexadecimal such as 0x01 or fb. Empty code means all; false when the text names no command.
bool ParseCommand(std::string_view text, std::optional<std::uint8_t>& code);

// One piece of a reply to send after a delay from the request.
struct Transmission {
    std::chrono::milliseconds after{0};
    std::vector<std::uint8_t> bytes;
};

// The gap between the two pieces of a split reply: longer than the 20 ms that end a chunk.
inline constexpr std::chrono::milliseconds kSplitGap{60};
// What a recorder with a garbled line might send: no 55 7A at the start.
inline constexpr std::string_view kGarbage = "\r\n+ERR\x13\x37\xfe\r\n";

} // namespace joltscope::sim
