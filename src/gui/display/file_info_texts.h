// The texts of the "File information" panel for one recording.
#pragma once

#include <QString>

#include "core/common/code_page.h"

namespace joltscope {

class FileDesign;

struct FileInfoTexts {
    QString fileName;
    QString deviceName;
    QString startTime; // "%d/%d/%d %d:%d:%d": the header's date bytes as stored, no leading zeros
    QString endTime;   // the same date, also when the recording runs past midnight
    QString xRange;    // "%.3f ~ %.3fg"
    QString yRange;
    QString zRange;
    QString temperatureRange; // "%d ~ %d℃"
    QString humidityRange;    // "%d ~ %d%"
};

// `path` is the recording's file; the device name is decoded from `codePage`.
FileInfoTexts DescribeRecording(const FileDesign& recording, const QString& path,
                                CodePage codePage);

} // namespace joltscope
