// Arbitrary bytes from the serial line: the connection's receive path reads them chunk by
// chunk, as its reader thread does, and stores only what a well-formed reply carries.
//
// Input: the command in flight, then chunks, each a length byte n and the next n bytes
// (fewer at the end of the input).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/device/device_com_base.h"
#include "core/device/device_protocol.h"
#include "fuzz_check.h"

namespace joltscope {

struct ReplyReceiverFuzzAccess {
    // What sending a request does before the wait for its reply.
    static void StartWaiting(CDeviceComBase& connection, std::uint8_t code) {
        connection.expectedCommand_ = code;
        connection.replyPending_ = false;
    }
    static void Receive(CDeviceComBase& connection, std::span<const std::uint8_t> chunk) {
        connection.OnReceive(chunk);
    }
    static bool ReplyPending(const CDeviceComBase& connection) { return connection.replyPending_; }
};

} // namespace joltscope

namespace {

using joltscope::ReplyReceiverFuzzAccess;

void CheckChunk(joltscope::CDeviceComBase& connection, std::uint8_t inFlight,
                std::span<const std::uint8_t> chunk) {
    const joltscope::DeviceInfo before = connection.GetInfo();
    ReplyReceiverFuzzAccess::Receive(connection, chunk);
    const joltscope::DeviceInfo after = connection.GetInfo();
    const auto reply = joltscope::ParseReplyChunk(chunk);
    if (!reply) {
        // Anything that is no reply changes nothing.
        FUZZ_CHECK(after == before);
        FUZZ_CHECK(!ReplyReceiverFuzzAccess::ReplyPending(connection));
        return;
    }
    FUZZ_CHECK(ReplyReceiverFuzzAccess::ReplyPending(connection));
    if (!reply->payload.empty()) {
        FUZZ_CHECK(reply->payload.data() >= chunk.data());
        FUZZ_CHECK(reply->payload.data() + reply->payload.size() <= chunk.data() + chunk.size());
    }
    const auto status = connection.GetReplyStatus();
    if (reply->refusal)
        FUZZ_CHECK(status == joltscope::ReplyStatus::Refused && after == before);
    else if (reply->code == inFlight)
        FUZZ_CHECK(status == joltscope::ReplyStatus::Accepted);
    else
        FUZZ_CHECK(status == joltscope::ReplyStatus::OtherCommand);
    // A reply whose length is not its query's stores nothing.
    if (!reply->refusal && joltscope::StoredReplySize(reply->code) != reply->payload.size())
        FUZZ_CHECK(after == before);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // Never opened: the receive path needs no port, and no thread runs beside this one.
    joltscope::CDeviceComBase connection;
    const std::uint8_t inFlight = data[0];
    std::span<const std::uint8_t> rest(data + 1, size - 1);
    while (!rest.empty()) {
        const std::size_t length = std::min<std::size_t>(rest[0], rest.size() - 1);
        const auto chunk = rest.subspan(1, length);
        rest = rest.subspan(1 + length);
        if (chunk.empty())
            continue; // the reader thread hands on only what it read
        // The values read so far stay, as on a real connection; the wait starts afresh.
        ReplyReceiverFuzzAccess::StartWaiting(connection, inFlight);
        CheckChunk(connection, inFlight, chunk);
    }
    return 0;
}
