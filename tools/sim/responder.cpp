/*
 * Decides what goes back for one request. With no fault for its code, the recorder's ordinary
 * answer is sent; otherwise the fault decides. The result is a list of transmissions, in which an
 * empty list means silence and .after delays a piece.
 */
#include "sim/responder.h"

#include "core/device/device_protocol.h"

namespace joltscope::sim {

std::vector<Transmission> Respond(Recorder& recorder, const Faults& faults,
                                  const Request& request) {
    const Fault* fault = faults.For(request.code);
    if (fault == nullptr)
        return {{.bytes = recorder.Answer(request.code, request.payload, request.checksumOk)}};

    switch (fault->kind) {
    case Fault::Kind::Refuse:
        // The recorder is not asked, so a refused set command is not applied.
        return {{.bytes = {kRefusalReply.begin(), kRefusalReply.end()}}};
    case Fault::Kind::Silent:
        return {};
    case Fault::Kind::Late:
        return {{.after = fault->delay,
                 .bytes = recorder.Answer(request.code, request.payload, request.checksumOk)}};
    case Fault::Kind::Split: {
        std::vector<std::uint8_t> reply =
            recorder.Answer(request.code, request.payload, request.checksumOk);
        // The first piece gets the smaller half: a 7-byte reply goes out as 3 bytes, then 4 after
        // kSplitGap.
        const auto half = reply.begin() + static_cast<std::ptrdiff_t>(reply.size() / 2);
        return {{.bytes = {reply.begin(), half}},
                {.after = kSplitGap, .bytes = {half, reply.end()}}};
    }
    case Fault::Kind::WrongCode:
        // Sends the reply for another code without applying this request.
        return {{.bytes = recorder.ReplyFor(fault->otherCode)}};
    case Fault::Kind::Garbage:
        return {{.bytes = {kGarbage.begin(), kGarbage.end()}}};
    }
    return {};
}

} // namespace joltscope::sim
