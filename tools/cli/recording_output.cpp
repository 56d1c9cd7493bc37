/*
 * Provides what the subcommands share: opening a recording with a message on failure, the
 * --codepage option, text forms of times and floats, and JSON fragments of a recording. It also
 * holds the buffered writer Output and a writer that replaces a file only when the new one is
 * complete. Output gathers text in a string, writes it out once 64 KiB has built up, and keeps a
 * failure flag that only Flush reports, so callers end with Flush. The JSON fragments are written
 * straight into Output with keys in a fixed order, using FloatText for numbers and JsonString for
 * strings, and carry no surrounding braces where a caller adds more members.
 */
#include "cli/recording_output.h"

#include <nlohmann/json.hpp>

#include "core/common/replacement_file.h"

namespace joltscope::cli {
namespace {

// 1 << 16 is 65536 bytes, the amount of buffered text that triggers a write.
constexpr std::size_t kOutputChunk = 1 << 16;

// JSON objects of the recording's parts, keys in a fixed order.
void WriteHeaderJson(Output& out, const RecordingHeader& header, CodePage codePage) {
    // Each text member ends with a comma, so the object must close with a member that has none;
    // recordDate does that.
    const auto text = [&](std::string_view key, const std::string& bytes) {
        out << "\"" << key << "\":" << JsonString(DecodeText(bytes, codePage)) << ",";
    };
    out << "{";
    text("formatVersion", header.formatVersion);
    text("deviceName", header.deviceName);
    text("softwareVersion", header.softwareVersion);
    out << "\"triggerValue\":" << FloatText(header.triggerValue) << ",";
    out << "\"triggerLowerLimit\":" << FloatText(header.triggerLowerLimit) << ",";
    text("vehicleType", header.vehicleType);
    text("vehicleNum", header.vehicleNum);
    text("goods", header.goods);
    text("startPos", header.startPos);
    text("endPos", header.endPos);
    text("driverName", header.driverName);
    out << "\"recordDate\":[" << std::to_string(header.recordDate[0]) << ","
        << std::to_string(header.recordDate[1]) << "," << std::to_string(header.recordDate[2])
        << "]}";
}

void WriteChannelValuesJson(Output& out, const ChannelValues& values) {
    out << "{\"x\":" << FloatText(values.x) << ",\"y\":" << FloatText(values.y)
        << ",\"z\":" << FloatText(values.z)
        << ",\"temperature\":" << std::to_string(values.temperature)
        << ",\"humidity\":" << std::to_string(values.humidity) << "}";
}

} // namespace

bool OpenRecording(FileDesign& design, const std::filesystem::path& path) {
    if (design.OpenFile(path))
        return true;
    std::fprintf(stderr, "joltscope-cli: %s: %s\n", path.c_str(),
                 design.LastError().describe().c_str());
    return false;
}

// GBK is set before the option is read, so it holds when --codepage is absent. The result is
// error.empty() because TakeOption may already have set an error.
bool TakeCodePage(Arguments& arguments, CodePage& codePage, std::string& error) {
    codePage = CodePage::Gbk;
    const auto name = arguments.TakeOption("--codepage", error);
    if (name && !ParseCodePage(*name, codePage)) {
        error = "unknown code page " + *name + " (GBK, CP936, CP1252 or WINDOWS-1252)";
        return false;
    }
    return error.empty();
}

int OpenOneRecording(Arguments& arguments, std::string_view command, std::string_view usage,
                     FileDesign& design, std::string& file, CodePage& codePage) {
    std::string error;
    // The result is ignored because error is checked after Positionals, and an error from either
    // call is reported through it.
    TakeCodePage(arguments, codePage, error);
    const auto files = arguments.Positionals(error);
    if (!error.empty())
        return UsageError(command, usage, error);
    // Both no file and two or more files give "<command> takes one FILE".
    if (files.size() != 1)
        return UsageError(command, usage, std::string(command) + " takes one FILE");
    file = files[0];
    return OpenRecording(design, file) ? kExitSuccess : kExitInvalidRecording;
}

// %02u sets only a minimum width, so an hour of 24 or more prints as it is, for example
// "25:03:09".
std::string TimeText(TimeOfDay time) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", time.hour, time.minute, time.second);
    return text;
}

std::string FloatText(float value) {
    char text[32];
    // Nine significant digits are enough to read back any float exactly; 0.1f prints as
    // 0.100000001.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string JsonString(std::string_view utf8) {
    return nlohmann::json(std::string(utf8))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Output& Output::operator<<(std::string_view text) {
    buffer_.append(text);
    // The buffer is written once it reaches 65536 bytes, so the memory used stays bounded however
    // much is dumped.
    if (buffer_.size() >= kOutputChunk)
        Flush();
    return *this;
}

bool Output::Flush() {
    // ok_ never goes back to true. The buffer is cleared even after a failed write, so the same
    // text is not retried.
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
        ok_ = false;
    buffer_.clear();
    if (std::fflush(file_) != 0)
        ok_ = false;
    return ok_;
}

bool WriteTextFileReplacing(const std::filesystem::path& target,
                            const std::function<bool(std::FILE*)>& write) {
    ReplacementFile temporary(target);
    if (!temporary.IsOpen() || !temporary.CloseForOtherWriter())
        return false;
    std::FILE* file = std::fopen(temporary.TemporaryPath().c_str(), "w");
    if (file == nullptr)
        return false;
    const bool written = write(file);
    // fclose runs first, so the file is closed even when write failed. Commit runs only when both
    // the close and write succeeded, because && stops at the first false.
    return (std::fclose(file) == 0) && written && temporary.Commit();
}

void WriteDataPointJson(Output& out, const DataPoint& point, bool withBurst) {
    out << "{\"time\":\"" << TimeText(point.time) << "\",\"x\":" << FloatText(point.x)
        << ",\"y\":" << FloatText(point.y) << ",\"z\":" << FloatText(point.z)
        << ",\"temperature\":" << std::to_string(point.temperature)
        << ",\"humidity\":" << std::to_string(point.humidity);
    if (withBurst)
        out << ",\"burst\":" << (point.HasBurst() ? std::to_string(point.burst) : "null");
    out << "}";
}

void WritePeakJson(Output& out, const DataPoint& point) {
    out << "{\"time\":\"" << TimeText(point.time) << "\",\"x\":" << FloatText(point.x)
        << ",\"y\":" << FloatText(point.y) << ",\"z\":" << FloatText(point.z) << "}";
}

// The members are written without braces, so info can put "file" and "size" before them and both
// callers can add members after them.
void WriteSummaryJsonMembers(Output& out, const FileDesign& design, CodePage codePage) {
    out << "\"header\":";
    WriteHeaderJson(out, design.GetHeader(), codePage);
    out << ",\"startTime\":\"" << TimeText(design.GetStartTime()) << "\"";
    out << ",\"endTime\":\"" << TimeText(design.GetEndTime()) << "\"";
    out << ",\"min\":";
    WriteChannelValuesJson(out, design.GetExtremes().min);
    out << ",\"max\":";
    WriteChannelValuesJson(out, design.GetExtremes().max);
}

} // namespace joltscope::cli
