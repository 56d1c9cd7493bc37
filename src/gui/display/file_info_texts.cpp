/*
 * Turns a loaded recording and its path into the texts of the file information panel. These are
 * the file name, the device name decoded with the code page, the start and end date and time, the
 * three acceleration ranges, and the temperature and humidity ranges.
 */
#include "gui/display/file_info_texts.h"

#include <QFileInfo>

#include "core/recordings/file_design.h"

namespace joltscope {
namespace {

QString DateAndTime(const RecordingHeader& header, TimeOfDay time) {
    const auto& date = header.recordDate;
    // The parts are printed without zero padding in stored order, so a time of 9, 7 and 2 reads
    // 9:7:2.
    return QString::asprintf("%d/%d/%d %d:%d:%d", date[0], date[1], date[2], time.hour, time.minute,
                             time.second);
}

QString AccelerationRange(float min, float max) {
    // Three decimals, for example -1.250 ~ 2.000g.
    return QString::asprintf("%.3f ~ %.3fg", min, max);
}

} // namespace

FileInfoTexts DescribeRecording(const FileDesign& recording, const QString& path,
                                CodePage codePage) {
    const RecordingHeader& header = recording.GetHeader();
    const Extremes& extremes = recording.GetExtremes();
    FileInfoTexts texts;
    // Only the file name is kept; the directories are dropped.
    texts.fileName = QFileInfo(path).fileName();
    texts.deviceName = QString::fromStdString(DecodeText(header.deviceName, codePage));
    // Start and end both use the header's single record date.
    texts.startTime = DateAndTime(header, recording.GetStartTime());
    texts.endTime = DateAndTime(header, recording.GetEndTime());
    if (recording.HasTriggerExtremes()) {
        texts.xRange = AccelerationRange(extremes.min.x, extremes.max.x);
        texts.yRange = AccelerationRange(extremes.min.y, extremes.max.y);
        texts.zRange = AccelerationRange(extremes.min.z, extremes.max.z);
    } else {
        // The starting values ±16 g were reached by no sample; show that there is no figure.
        texts.xRange = texts.yRange = texts.zRange = QStringLiteral("-");
    }
    // Signed bytes are numbers here, not characters.
    texts.temperatureRange = QStringLiteral("%1 ~ %2℃")
                                 .arg(int{extremes.min.temperature})
                                 .arg(int{extremes.max.temperature});
    // The trailing % is not a placeholder, so 30 and 85 give "30 ~ 85%".
    texts.humidityRange =
        QStringLiteral("%1 ~ %2%").arg(int{extremes.min.humidity}).arg(int{extremes.max.humidity});
    return texts;
}

} // namespace joltscope
