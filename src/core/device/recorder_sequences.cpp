/*
 * Runs the recorder command sequences the tools share. ReadAllValues issues six read commands and
 * reports the first one that fails. ImportConfiguration sends three setting commands no matter
 * what fails and records each failure with the connection's last outcome.
 */
#include "core/device/recorder_sequences.h"

namespace joltscope {

std::optional<DeviceCommand> ReadAllValues(CDeviceComBase& device) {
    DeviceTime time;
    // The locals only receive the answers, so text is reused for the name, the format version and
    // the software version.
    FixedText<kDeviceTextWidth> text;
    TransportInfo transport;
    float trigger = 0;
    float lower = 0;
    if (!device.GetTime(time))
        return DeviceCommand::GetTime;
    if (!device.GetDeviceName(text))
        return DeviceCommand::GetDeviceName;
    if (!device.GetTransportInfo(transport))
        return DeviceCommand::GetTransportInfo;
    if (!device.GetThresholds(trigger, lower))
        return DeviceCommand::GetThresholds;
    if (!device.GetFormatVersion(text))
        return DeviceCommand::GetFormatVersion;
    if (!device.GetSoftwareVersion(text))
        return DeviceCommand::GetSoftwareVersion;
    return std::nullopt;
}

std::vector<FailedCommand> ImportConfiguration(CDeviceComBase& device, const DeviceInfo& config) {
    std::vector<FailedCommand> failed;
    // note must run right after its command so that GetLastOutcome still describes that command.
    const auto note = [&](bool done, DeviceCommand command) {
        if (!done)
            failed.push_back({command, device.GetLastOutcome()});
    };
    note(device.SetDeviceName(config.deviceName), DeviceCommand::SetDeviceName);
    // n/16 g each, which goes out as the same two bytes again.
    note(device.SetThresholds(DecodeThreshold(config.triggerValue),
                              DecodeThreshold(config.triggerLowerLimit)),
         DeviceCommand::SetThresholds);
    note(device.SetTransportInfo(config.transport), DeviceCommand::SetTransportInfo);
    return failed;
}

} // namespace joltscope
