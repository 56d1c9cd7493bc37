#include "core/device/recorder_sequences.h"

namespace joltscope {

std::optional<DeviceCommand> ReadAllValues(CDeviceComBase& device) {
    DeviceTime time;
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

std::vector<DeviceCommand> ImportConfiguration(CDeviceComBase& device, const DeviceInfo& config) {
    std::vector<DeviceCommand> failed;
    if (!device.SetDeviceName(config.deviceName))
        failed.push_back(DeviceCommand::SetDeviceName);
    // n/16 g each, which goes out as the same two bytes again.
    if (!device.SetThresholds(DecodeThreshold(config.triggerValue),
                              DecodeThreshold(config.triggerLowerLimit)))
        failed.push_back(DeviceCommand::SetThresholds);
    if (!device.SetTransportInfo(config.transport))
        failed.push_back(DeviceCommand::SetTransportInfo);
    return failed;
}

} // namespace joltscope
