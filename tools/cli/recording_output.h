// What the subcommands share: opening a recording with a clear message, the code-page
// option, the texts and JSON pieces of a recording's values, and writing a file whole.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "core/common/code_page.h"
#include "core/recordings/file_design.h"

namespace joltscope::cli {

// Opens path into design; on failure prints "joltscope-cli: PATH: reason" to stderr.
bool OpenRecording(FileDesign& design, const std::filesystem::path& path);

// The --codepage option (default GBK); false with error set for an unknown name.
bool TakeCodePage(Arguments& arguments, CodePage& codePage, std::string& error);

// Takes "FILE [--codepage CP]" of a subcommand that reads one recording (its own flags taken
// before) and opens FILE into design. Returns kExitSuccess, or the exit code once the usage
// error or the rejection was printed.
int OpenOneRecording(Arguments& arguments, std::string_view command, std::string_view usage,
                     FileDesign& design, std::string& file, CodePage& codePage);

// "hh:mm:ss"; the hour may be 24 or more.
std::string TimeText(TimeOfDay time);
// A 32-bit float as "%.9g": enough digits to give back the same float.
std::string FloatText(float value);
// A JSON string (quoted, escaped) of UTF-8 text.
std::string JsonString(std::string_view utf8);

// Text written to a file in large pieces; remembers whether every write went through.
class Output {
public:
    explicit Output(std::FILE* file)
        : file_(file) {}
    ~Output() { Flush(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    Output& operator<<(std::string_view text);
    // Writes what is buffered; false when any write failed.
    bool Flush();

private:
    std::FILE* file_;
    std::string buffer_;
    bool ok_ = true;
};

// Writes a text file beside target through write, which gets the open file and says whether
// all went through, and renames it over target only when complete: on any failure target is
// left as it was and no part file stays behind.
bool WriteTextFileReplacing(const std::filesystem::path& target,
                            const std::function<bool(std::FILE*)>& write);

// The JSON members "header", "startTime", "endTime", "min" and "max" of a recording, in this
// order, without the braces around them: the start of both info's and dump's object.
void WriteSummaryJsonMembers(Output& out, const FileDesign& design, CodePage codePage);
// {"time","x","y","z","temperature","humidity"} and, with withBurst, "burst" (null or index).
void WriteDataPointJson(Output& out, const DataPoint& point, bool withBurst);
// {"time","x","y","z"}: a peak-frequency entry.
void WritePeakJson(Output& out, const DataPoint& point);

} // namespace joltscope::cli
