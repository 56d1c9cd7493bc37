// Cuts the bytes that arrive on the recorder's port into request frames.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace joltscope::sim {

struct Request {
    std::uint8_t code = 0;
    std::vector<std::uint8_t> payload;
    bool checksumOk = false;
};

class RequestReader {
public:
    // Takes newly arrived bytes and returns the requests they complete. Bytes before a frame
    // start (AA 75) are skipped; a frame cut short waits for the rest.
    std::vector<Request> Feed(std::span<const std::uint8_t> bytes);

private:
    std::vector<std::uint8_t> pending_;
};

} // namespace joltscope::sim
