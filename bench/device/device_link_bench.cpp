// Times the recorder connection against the simulated recorder: one command's round trip,
// reading all six values, and probing a port whose device does not answer.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "core/device/device_com_base.h"
#include "sim/pty_port.h"
#include "sim/served_recorder.h"

namespace {

using namespace joltscope;
using Clock = std::chrono::steady_clock;

// Sorts its own copy of the times so that the median is the element at index size/2: with 100 runs
// that is the 51st smallest. Every caller passes at least three runs, so front() and back() always
// exist.
void PrintFigures(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-46s n=%-3zu min %8.2f ms  median %8.2f ms  max %8.2f ms\n", what, ms.size(),
                ms.front(), ms[ms.size() / 2], ms.back());
}

// Times each call on its own with the steady clock. The times come back in run order, unsorted.
std::vector<double> Time(int runs, const std::function<void()>& run) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        run();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return ms;
}

} // namespace

int main() {
    {
        sim::ServedRecorder simulator;
        CDeviceComBase device;
        // Nothing can be timed without the simulator's port, so the program exits with 1 before
        // printing any figures.
        if (!device.Open(simulator.Path())) {
            std::fprintf(stderr, "cannot open %s\n", simulator.Path().c_str());
            return 1;
        }
        DeviceTime time;
        PrintFigures("one command (GetTime) against the simulator",
                     Time(100, [&] { device.GetTime(time); }));
        FixedText<kDeviceTextWidth> text;
        TransportInfo transport;
        float trigger = 0;
        float lower = 0;
        // Each timed run makes all six calls in turn, so each figure is the sum of six round
        // trips.
        PrintFigures("reading all six values (settings window order)", Time(20, [&] {
                         device.GetTime(time);
                         device.GetDeviceName(text);
                         device.GetTransportInfo(transport);
                         device.GetThresholds(trigger, lower);
                         device.GetFormatVersion(text);
                         device.GetSoftwareVersion(text);
                     }));
        PrintFigures("open, GetDeviceName, close: a recorder", Time(20, [&] {
                         CDeviceComBase probe;
                         // The earlier connection is closed before each probe opens the same path,
                         // so only the probe holds that path while it is timed.
                         device.Close();
                         probe.Open(simulator.Path());
                         probe.GetDeviceName(text);
                         probe.Close();
                     }));
    }
    {
        // A line whose device never answers: the pseudo-terminal's other side stays silent.
        sim::PtyPort silent;
        FixedText<kDeviceTextWidth> name;
        // Only three runs, because each one waits for a reply to GetDeviceName that never comes.
        PrintFigures("open, GetDeviceName, close: a silent port", Time(3, [&] {
                         CDeviceComBase probe;
                         probe.Open(silent.Path());
                         probe.GetDeviceName(name);
                         probe.Close();
                     }));
        // Open is expected to fail here, so this times only the failure path.
        PrintFigures("open of a missing port", Time(100, [] {
                         CDeviceComBase probe;
                         probe.Open("/dev/joltscope-no-such-port");
                     }));
    }
    return 0;
}
