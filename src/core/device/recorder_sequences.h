// The command sequences that the device settings window and joltscope-cli share: reading
// everything from a recorder and writing a configuration into it.
#pragma once

#include <optional>
#include <vector>

#include "core/device/device_com_base.h"

namespace joltscope {

// Clock, name, transport texts, thresholds, format and software version, in this order,
// stopping at the first command that fails; that command, or nothing when all six succeeded.
// The values are then in the connection's GetInfo().
std::optional<DeviceCommand> ReadAllValues(CDeviceComBase& device);

struct FailedCommand {
    DeviceCommand command;
    CommandOutcome outcome;
};

// Sends a configuration's name, thresholds and transport texts, in this order; every command
// is sent even when an earlier one failed. The commands that failed, in order.
std::vector<FailedCommand> ImportConfiguration(CDeviceComBase& device, const DeviceInfo& config);

} // namespace joltscope
