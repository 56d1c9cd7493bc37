/*
 * Buffers port bytes across calls and cuts complete request frames out of them. Each pass drops
 * bytes before the next start marker, reads the payload length from header byte 3, and waits for
 * more input if the header or frame is incomplete. A checksum mismatch is recorded in the Request
 * rather than dropped, so the recorder can answer it with a refusal.
 */
#include "sim/request_reader.h"

#include <algorithm>

#include "core/device/device_protocol.h"

namespace joltscope::sim {

std::vector<Request> RequestReader::Feed(std::span<const std::uint8_t> bytes) {
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    std::vector<Request> requests;
    while (true) {
        const auto start = std::search(pending_.begin(), pending_.end(), kRequestStart.begin(),
                                       kRequestStart.end());
        // Keep a last AA: it may be the first half of a start.
        const bool lastMayStart =
            start == pending_.end() && !pending_.empty() && pending_.back() == kRequestStart[0];
        // With no start found, start is end, so everything goes except a trailing first marker
        // byte.
        pending_.erase(pending_.begin(), lastMayStart ? pending_.end() - 1 : start);
        if (pending_.size() < kFrameHeaderSize)
            break;
        const std::size_t payloadSize = pending_[3];
        // Header, payload, then one checksum byte: a payload length of 2 gives kFrameHeaderSize +
        // 3.
        const std::size_t frameSize = kFrameHeaderSize + payloadSize + 1;
        if (pending_.size() < frameSize)
            break;
        const std::span<const std::uint8_t> frame(pending_.data(), frameSize);
        Request request;
        request.code = frame[2];
        request.payload.assign(frame.begin() + kFrameHeaderSize, frame.end() - 1);
        // The checksum covers every frame byte before the last one.
        request.checksumOk = Checksum(frame.first(frameSize - 1)) == frame.back();
        requests.push_back(std::move(request));
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(frameSize));
    }
    return requests;
}

} // namespace joltscope::sim
