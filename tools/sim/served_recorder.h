// A simulated recorder served on a thread of the calling program, for tests and benchmarks:
// the same recorder, faults and port as joltscope-recorder-sim, with a log of the requests.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "sim/command_line.h"
#include "sim/pty_port.h"
#include "sim/recorder.h"
#include "sim/request_reader.h"

namespace joltscope::sim {

class ServedRecorder {
public:
    // Takes the simulator's command-line options, such as {"--name", "A", "--refuse",
    // "SetTime"}; throws std::invalid_argument for options it refuses.
    explicit ServedRecorder(std::span<const std::string_view> options = {});
    ServedRecorder(std::initializer_list<std::string_view> options)
        : ServedRecorder(std::span<const std::string_view>(options.begin(), options.size())) {}
    // Unplugs the recorder: the port and its link go.
    ~ServedRecorder();
    ServedRecorder(const ServedRecorder&) = delete;
    ServedRecorder& operator=(const ServedRecorder&) = delete;

    const std::string& Path() const { return port_.Path(); }
    // Every request received so far, in order.
    std::vector<Request> Requests() const;
    // The values the recorder holds now.
    DeviceInfo Values() const;

private:
    static SimOptions Parse(std::span<const std::string_view> options);

    SimOptions options_;
    PtyPort port_;
    mutable std::mutex mutex_;
    Recorder recorder_;
    RequestReader reader_;
    std::vector<Request> requests_;
    std::thread thread_;
};

} // namespace joltscope::sim
