/*
 * Builds the header values both exports write. The text fields are decoded from the given code
 * page, and the trigger value is formatted with printf's %g followed by a "g" unit.
 */
#include "core/recordings/export_header.h"

#include <cstdio>

namespace joltscope {

ExportHeaderValues MakeExportHeaderValues(const RecordingHeader& header, CodePage codePage) {
    const auto text = [codePage](const std::string& bytes) { return DecodeText(bytes, codePage); };
    return {text(header.deviceName),    text(header.softwareVersion),
            text(header.formatVersion), TriggerValueText(header.triggerValue),
            text(header.vehicleType),   text(header.vehicleNum),
            text(header.goods),         text(header.startPos),
            text(header.endPos),        text(header.driverName)};
}

std::string TriggerValueText(float triggerValue) {
    char text[32];
    // Very small or large values take %g's exponent form: 0.00001 gives "1e-05g".
    std::snprintf(text, sizeof text, "%gg", static_cast<double>(triggerValue));
    return text;
}

} // namespace joltscope
