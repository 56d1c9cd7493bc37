// Finding recorders: a port holds one when it opens at the recorder's line settings and
// answers the device-name query.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/device/connection_canceller.h"
#include "core/device/device_com_base.h"

namespace joltscope {

// An open connection to a recorder that answered; its name is in GetInfo().deviceName.
using FoundRecorder = std::shared_ptr<CDeviceComBase>;

// Probes one port; empty when it did not open, did not answer or the probe was cancelled.
FoundRecorder ProbeRecorder(const std::string& portName, ConnectionCanceller& canceller);

// Probes every port at once, so that ports that do not answer cost their 2 s together, not one
// after the other. The recorders found, in the order of portNames.
std::vector<FoundRecorder> ProbeRecorders(const std::vector<std::string>& portNames,
                                          ConnectionCanceller& canceller);

} // namespace joltscope
