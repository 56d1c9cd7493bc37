/*
 * Checks, parses and formats the recorder's clock, turns a g threshold into its one-byte
 * sixteenths form, and encodes UTF-8 text for a code-page field. ParseClock checks the exact
 * character shape first, then reads each numeric field with ParseField, and only then applies
 * IsValidClock. EncodeField sends the text through the code page and back to find characters the
 * code page lacks, and only then checks the width.
 */
#include "core/device/device_text.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

namespace joltscope {
namespace {

// Reads exactly width characters at offset as an int, and fails if from_chars errs or stops early.
// The caller must keep offset + width inside text, which ParseClock's length check does.
bool ParseField(std::string_view text, std::size_t offset, std::size_t width, int& value) {
    const char* begin = text.data() + offset;
    const auto [end, error] = std::from_chars(begin, begin + width, value);
    return error == std::errc{} && end == begin + width;
}

} // namespace

bool IsValidClock(const DeviceTime& time) {
    using namespace std::chrono;
    // year_month_day::ok rejects impossible dates such as 2015-02-29 as well as months and days
    // out of range.
    const year_month_day date{year{time.year}, month{static_cast<unsigned>(time.month)},
                              day{static_cast<unsigned>(time.day)}};
    return date.ok() && time.year >= 2000 && time.year <= 2255 && time.hour >= 0 &&
           time.hour <= 23 && time.minute >= 0 && time.minute <= 59 && time.second >= 0 &&
           time.second <= 59;
}

std::optional<DeviceTime> ParseClock(std::string_view text) {
    constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != kShape.size())
        return std::nullopt;
    // Each 'd' position must hold an ASCII digit and every other position its exact separator, so
    // signs and spaces never reach from_chars.
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool digitWanted = kShape[i] == 'd';
        if (digitWanted != (text[i] >= '0' && text[i] <= '9') ||
            (!digitWanted && text[i] != kShape[i]))
            return std::nullopt;
    }
    DeviceTime time;
    if (!ParseField(text, 0, 4, time.year) || !ParseField(text, 5, 2, time.month) ||
        !ParseField(text, 8, 2, time.day) || !ParseField(text, 11, 2, time.hour) ||
        !ParseField(text, 14, 2, time.minute) || !ParseField(text, 17, 2, time.second) ||
        !IsValidClock(time))
        return std::nullopt;
    return time;
}

std::string FormatClock(const DeviceTime& time) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month,
                  time.day, time.hour, time.minute, time.second);
    return text;
}

std::optional<std::uint8_t> ExactThresholdByte(double g) {
    // Example: 1.5 g gives 24 sixteenths and byte 24, while 0.1 g gives 1.6 and is refused as not
    // exact. The negated range test also refuses NaN.
    const double sixteenths = g * 16.0;
    if (!(sixteenths >= 0.0 && sixteenths <= 255.0) || sixteenths != std::floor(sixteenths))
        return std::nullopt;
    return static_cast<std::uint8_t>(sixteenths);
}

FieldFit EncodeField(std::string_view utf8, CodePage codePage, std::size_t width,
                     std::string& bytes) {
    // The text is encoded without a width limit so that a long text is reported as TooLong instead
    // of being cut. The comparison after decoding catches any character that did not survive the
    // code page.
    std::string encoded = EncodeText(utf8, codePage, std::numeric_limits<std::size_t>::max());
    if (DecodeText(encoded, codePage) != utf8)
        return FieldFit::NotInCodePage;
    if (encoded.size() > width)
        return FieldFit::TooLong;
    bytes = std::move(encoded);
    return FieldFit::Fits;
}

} // namespace joltscope
