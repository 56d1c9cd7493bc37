/*
 * Probes serial ports for recorders by opening each one and asking for its device name. One
 * asynchronous task runs per port, and the answers are collected in port order.
 */
#include "core/device/recorder_probe.h"

#include <future>

namespace joltscope {

FoundRecorder ProbeRecorder(const std::string& portName, ConnectionCanceller& canceller) {
    auto device = std::make_shared<CDeviceComBase>();
    // A false Track ends the probe before the port is opened.
    if (!canceller.Track(device))
        return nullptr;
    FixedText<kDeviceTextWidth> name;
    if (!device->Open(portName) || canceller.Cancelled() || !device->GetDeviceName(name)) {
        device->Close();
        return nullptr;
    }
    return device;
}

std::vector<FoundRecorder> ProbeRecorders(const std::vector<std::string>& portNames,
                                          ConnectionCanceller& canceller) {
    std::vector<std::future<FoundRecorder>> probes;
    probes.reserve(portNames.size());
    for (const std::string& portName : portNames)
        probes.push_back(std::async(std::launch::async, [&canceller, portName] {
            return ProbeRecorder(portName, canceller);
        }));
    std::vector<FoundRecorder> found;
    for (auto& probe : probes) {
        // Waits on each future in turn and skips the empty results of ports that did not answer.
        if (FoundRecorder recorder = probe.get())
            found.push_back(std::move(recorder));
    }
    return found;
}

} // namespace joltscope
