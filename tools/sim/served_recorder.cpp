/*
 * Runs a Recorder on its own thread behind a PtyPort. Members are initialised in declaration
 * order: options_ first, since port_ and recorder_ are built from it, and thread_ last, so the
 * callback starts only after everything it touches exists. mutex_ guards the reader, recorder and
 * log against Requests and Values called from the test's thread.
 */
#include "sim/served_recorder.h"

#include <stdexcept>

#include "sim/responder.h"

namespace joltscope::sim {

// Static, so it can run in the member-initialiser list before any other member exists.
SimOptions ServedRecorder::Parse(std::span<const std::string_view> options) {
    SimOptions parsed;
    std::string error;
    if (!ParseSimOptions(options, parsed, error))
        throw std::invalid_argument(error);
    return parsed;
}

ServedRecorder::ServedRecorder(std::span<const std::string_view> options)
    : options_(Parse(options))
    , port_(options_.link)
    , recorder_(options_.values, options_.clockStart)
    , thread_([this] {
        port_.Run([this](std::span<const std::uint8_t> bytes) {
            std::scoped_lock lock(mutex_);
            std::vector<Transmission> answer;
            for (Request& request : reader_.Feed(bytes)) {
                for (Transmission& piece : Respond(recorder_, options_.faults, request))
                    answer.push_back(std::move(piece));
                // Logged after the reply is built, including requests with bad checksums.
                requests_.push_back(std::move(request));
            }
            return answer;
        });
    }) {}

ServedRecorder::~ServedRecorder() {
    // join waits for the thread running port_.Run, so the port is stopped first.
    port_.Stop();
    thread_.join();
}

std::vector<Request> ServedRecorder::Requests() const {
    std::scoped_lock lock(mutex_);
    return requests_;
}

DeviceInfo ServedRecorder::Values() const {
    std::scoped_lock lock(mutex_);
    return recorder_.Values();
}

} // namespace joltscope::sim
