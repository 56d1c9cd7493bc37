// Recorder values typed by a user or shown to one: clock texts, thresholds, text fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/code_page.h"
#include "core/device/device_records.h"

namespace joltscope {

// A date and time the recorder's clock can hold: a real calendar date from 2000 to 2255
// (the year goes out as one byte above 2000) and a time of day.
bool IsValidClock(const DeviceTime& time);

// "2015-06-11T10:02:03"; empty when the text has another form or is no valid clock.
std::optional<DeviceTime> ParseClock(std::string_view text);
std::string FormatClock(const DeviceTime& time);

// The byte of a threshold the line carries exactly: a multiple of 1/16 g from 0 to 15.9375 g.
std::optional<std::uint8_t> ExactThresholdByte(double g);

enum class FieldFit { Fits, TooLong, NotInCodePage };

// Encodes UTF-8 text for a text field of the given width, whole or not at all: the code-page
// bytes go to bytes only when every character exists in the code page and all fit.
FieldFit EncodeField(std::string_view utf8, CodePage codePage, std::size_t width,
                     std::string& bytes);

} // namespace joltscope
