/*
 * Turns a report header, an opened recording and the edition's labels into the strings of a
 * report. FillReport decodes the recording's own header texts from the code page and passes the
 * user's texts as they are. It pairs each value with its label by row and builds the channel table
 * from the recording's extremes and trigger value. It also summarises the shock events it finds in
 * the recording. Every number goes through the one snprintf helper.
 */
#include "core/reports/report_content.h"

#include <cstdio>

#include "core/recordings/file_design.h"
#include "core/shocks/shock_event_texts.h"
#include "core/shocks/shock_events.h"
#include "core/shocks_view/shock_statistics.h"

namespace joltscope {
namespace {

// snprintf cuts output longer than 63 characters; the texts formatted here are short numbers and
// times.
template <class... Values> std::string Format(const char* format, Values... values) {
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// The header's three date bytes as stored, then the time; no leading zeros.
std::string DateAndTime(const RecordingHeader& header, TimeOfDay time) {
    // For example, date bytes 24, 3, 7 at 9:05:02 give "24/3/7 9:5:2".
    const auto& date = header.recordDate;
    return Format("%d/%d/%d %d:%d:%d", date[0], date[1], date[2], time.hour, time.minute,
                  time.second);
}

std::string Acceleration(float value) {
    // Rounds to three decimals, so 1.23456 gives "1.235". The explicit double matches the vararg
    // type %f reads.
    return Format("%.3f", static_cast<double>(value));
}

ReportShocks SummariseShocks(const std::vector<ShockEvent>& events, const ShockLabels& labels) {
    ReportShocks shocks;
    shocks.summary = {labels.events, Format("%zu", events.size()), labels.clipped,
                      Format("%d", CountClippedShocks(events))};
    shocks.titles = labels.titles;
    // LargestShocks returns indices into events, so each row reads the event it names; an
    // unclipped shock gets an empty third cell.
    for (const std::size_t index : LargestShocks(events, kLargestShockRows)) {
        const ShockEvent& event = events[index];
        shocks.largest.push_back({ShockEventTimeText(event), AccelerationText(event.peakResultant),
                                  event.clipped ? labels.clippedMark : std::string()});
    }
    return shocks;
}

} // namespace

ReportContent FillReport(const ReportHeader& header, const FileDesign& recording,
                         const ReportLabels& labels, CodePage codePage) {
    const RecordingHeader& file = recording.GetHeader();
    // Only the recording's own byte strings are decoded; the report header is already UTF-8.
    const auto decoded = [codePage](const std::string& bytes) {
        return DecodeText(bytes, codePage);
    };
    // The order must match labels.leftLabels and rightLabels, since row i pairs the i-th label
    // with the i-th value.
    const std::array<std::string, kReportLineCount> leftValues = {
        header.inspector,
        decoded(file.deviceName),
        DateAndTime(file, recording.GetStartTime()),
        DateAndTime(file, recording.GetEndTime()),
        header.recorder,
        header.timeOfRecord,
    };
    const std::array<std::string, kReportLineCount> rightValues = {
        decoded(file.vehicleType), decoded(file.vehicleNum), decoded(file.goods),
        decoded(file.startPos),    decoded(file.endPos),     decoded(file.driverName),
    };

    ReportContent content;
    content.title = header.title;
    for (int row = 0; row < kReportLineCount; ++row) {
        content.lines[row] = {labels.leftLabels[row], leftValues[row], labels.rightLabels[row],
                              rightValues[row]};
    }

    const Extremes& extremes = recording.GetExtremes();
    // Without trigger samples the X, Y and Z extremes are starting values no sample reached.
    const bool hasAcceleration = recording.HasTriggerExtremes();
    // Every acceleration row shows the recording's single trigger value; only the min and max
    // cells depend on hasAcceleration.
    const auto accelerationRow = [&](const std::string& name, float min, float max) {
        return std::array<std::string, kChannelColumns>{
            name, "-16~+16g", Acceleration(file.triggerValue),
            hasAcceleration ? Acceleration(min) : "-", hasAcceleration ? Acceleration(max) : "-"};
    };
    // Row 0 holds the titles. Temperature and humidity have no trigger, so their third cell is the
    // edition's word for none.
    content.channels = {{
        labels.channelTitles,
        accelerationRow(labels.channelNames[0], extremes.min.x, extremes.max.x),
        accelerationRow(labels.channelNames[1], extremes.min.y, extremes.max.y),
        accelerationRow(labels.channelNames[2], extremes.min.z, extremes.max.z),
        {labels.channelNames[3], "-40~85℃", labels.none, Format("%d", extremes.min.temperature),
         Format("%d", extremes.max.temperature)},
        {labels.channelNames[4], "0~100%", labels.none, Format("%d", extremes.min.humidity),
         Format("%d", extremes.max.humidity)},
    }};
    content.shocks = SummariseShocks(FindShockEvents(recording), labels.shocks);
    return content;
}

} // namespace joltscope
