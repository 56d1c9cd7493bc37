/*
 * Turns the text of the kernel's mount table into MountEntry records. ReadMountTable reads the
 * whole table below a given root, and ParseMountInfo splits it into lines. ParseLine then keeps
 * the device numbers, mount point and filesystem type of each line, with escapes undone by
 * DecodeMountInfoField. Lines that do not fit the layout give no entry and do not stop the rest.
 */
#include "core/recordings/mount_table.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace joltscope {
namespace {

// Runs of spaces give no empty fields, so a line with doubled spaces still splits into its words.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start < line.size()) {
        // When no space is left, find returns npos and the minimum clamps it to the line's end.
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start)
            fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

// Succeeds only when the whole text is a number that fits: empty text, a sign, trailing characters
// or overflow all fail.
bool ParseNumber(std::string_view text, unsigned& value) {
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end;
}

// A field such as "8:1" gives major 8 and minor 1; a field with no colon or a side that is not a
// number rejects the line.
bool ParseDeviceNumbers(std::string_view field, MountEntry& entry) {
    const std::size_t colon = field.find(':');
    return colon != std::string_view::npos && ParseNumber(field.substr(0, colon), entry.major) &&
           ParseNumber(field.substr(colon + 1), entry.minor);
}

bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

// Line layout: id parent major:minor root mount-point options [optional fields…] - type source
// super-options. The optional fields end at a lone "-".
std::optional<MountEntry> ParseLine(std::string_view line) {
    const auto fields = SplitFields(line);
    constexpr std::size_t kFixedFields = 6;
    if (fields.size() < kFixedFields)
        return std::nullopt;
    MountEntry entry;
    if (!ParseDeviceNumbers(fields[2], entry))
        return std::nullopt;
    entry.mountPoint = DecodeMountInfoField(fields[4]);
    // The search for the lone "-" starts past the six fixed fields, and i + 1 < size demands a
    // type field after it. A line with no "-", or with nothing after it, is dropped.
    for (std::size_t i = kFixedFields; i + 1 < fields.size(); ++i) {
        if (fields[i] == "-") {
            entry.fsType = DecodeMountInfoField(fields[i + 1]);
            return entry;
        }
    }
    return std::nullopt;
}

} // namespace

std::string DecodeMountInfoField(std::string_view field) {
    std::string decoded;
    decoded.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Only a backslash followed by three octal digits is an escape; any other backslash is
        // copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && IsOctalDigit(field[i + 1]) &&
            IsOctalDigit(field[i + 2]) && IsOctalDigit(field[i + 3])) {
            // The three digits are read in base 8, so \040 gives 4·8 = 32, a space.
            decoded.push_back(static_cast<char>((field[i + 1] - '0') * 64 +
                                                (field[i + 2] - '0') * 8 + (field[i + 3] - '0')));
            i += 3;
        } else {
            decoded.push_back(field[i]);
        }
    }
    return decoded;
}

std::vector<MountEntry> ParseMountInfo(std::string_view text) {
    std::vector<MountEntry> entries;
    std::size_t start = 0;
    while (start < text.size()) {
        // A last line with no newline is still parsed, and an empty line has no fields, so it is
        // skipped.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (auto entry = ParseLine(text.substr(start, end - start)))
            entries.push_back(std::move(*entry));
        start = end + 1;
    }
    return entries;
}

std::filesystem::path MountTablePath(const std::filesystem::path& systemRoot) {
    return systemRoot / "proc/self/mountinfo";
}

std::optional<std::vector<MountEntry>> ReadMountTable(const std::filesystem::path& systemRoot) {
    // The kernel makes the file up on every read, so its size is unknown: read to the end.
    std::ifstream file(MountTablePath(systemRoot));
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad())
        return std::nullopt;
    return ParseMountInfo(text.str());
}

} // namespace joltscope
