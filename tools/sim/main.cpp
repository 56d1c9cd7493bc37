// joltscope-recorder-sim: a shock recorder on a pseudo-terminal, for tests and the demo.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "core/device/device_protocol.h"
#include "sim/command_line.h"
#include "sim/pty_port.h"
#include "sim/recorder.h"
#include "sim/request_reader.h"
#include "sim/responder.h"

namespace {

// Points at the port only while it is set up to run, so a signal outside that window does nothing.
joltscope::sim::PtyPort* runningPort = nullptr;

void StopOnSignal(int) {
    if (runningPort != nullptr)
        runningPort->Stop();
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace joltscope;
    using namespace joltscope::sim;
    // Skips the program name; the views point into argv, which lives until exit.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    SimOptions options;
    std::string error;
    if (!ParseSimOptions(args, options, error)) {
        std::fprintf(stderr, "joltscope-recorder-sim: %s\n\n%s", error.c_str(), kUsage);
        // Exit codes: 2 for a wrong argument (message plus usage on standard error), 1 for an
        // exception, 0 after help or a stop.
        return 2;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    try {
        PtyPort port(options.link);
        Recorder recorder(options.values, options.clockStart);
        RequestReader reader;
        // The pointer is set before the handlers are installed, so a signal arriving right after
        // installation already reaches the port.
        runningPort = &port;
        std::signal(SIGINT, StopOnSignal);
        std::signal(SIGTERM, StopOnSignal);
        // The flush makes the path available at once to a program reading this output through a
        // pipe, where output is otherwise buffered.
        std::printf("%s\n", port.Path().c_str());
        std::fflush(stdout);

        // Every request found in one read is answered, and their transmissions are appended in
        // request order.
        port.Run([&](std::span<const std::uint8_t> bytes) {
            std::vector<Transmission> answer;
            for (const Request& request : reader.Feed(bytes)) {
                if (options.verbose)
                    std::fprintf(stderr, "request %s, %zu payload bytes%s\n",
                                 CommandName(request.code).c_str(), request.payload.size(),
                                 request.checksumOk ? "" : ", wrong checksum");
                for (Transmission& piece : Respond(recorder, options.faults, request))
                    answer.push_back(std::move(piece));
            }
            return answer;
        });
        // Cleared before port goes out of scope, so a later signal does not reach a destroyed
        // port.
        runningPort = nullptr;
    } catch (const std::exception& e) {
        runningPort = nullptr;
        std::fprintf(stderr, "joltscope-recorder-sim: %s\n", e.what());
        return 1;
    }
    return 0;
}
