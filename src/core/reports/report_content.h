// The texts of a one-page transport report: the title, six report lines of labels and values in
// four columns, the channel table with its title row and five channel rows, and the shocks: how
// many there were and how many clipped, and the largest of them. The preview, the
// printed page, the PDF and the word-processor document all show these texts as they stand.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/common/code_page.h"

namespace joltscope {

class FileDesign;

// What the user typed into the report header dialog (UTF-8).
struct ReportHeader {
    std::string title;
    std::string inspector;
    std::string recorder;
    std::string timeOfRecord;
};

inline constexpr int kReportLineCount = 6;
inline constexpr int kReportLineColumns = 4;
inline constexpr int kChannelRowCount = 6; // the title row and five channels
inline constexpr int kChannelColumns = 5;

inline constexpr int kLargestShockRows = 5;
inline constexpr int kShockColumns = 3; // time, resultant peak, clipped mark

using ReportLines = std::array<std::array<std::string, kReportLineColumns>, kReportLineCount>;
using ChannelTable = std::array<std::array<std::string, kChannelColumns>, kChannelRowCount>;
using ShockRow = std::array<std::string, kShockColumns>;

// The words of the shocks section.
struct ShockLabels {
    std::string events;      // "Shock events"
    std::string clipped;     // "Clipped": the label of the number clipped
    ShockRow titles;         // "Largest shocks", "Resultant (g)", ""
    std::string clippedMark; // beside a clipped shock: its true peak was higher
};

// A line like a report line ("Shock events", "12", "Clipped", "1"), then the title row and the
// largest shocks by resultant peak, largest first: "hh:mm:ss.zzz", "%.3f", the mark or "".
struct ReportShocks {
    std::array<std::string, kReportLineColumns> summary;
    ShockRow titles;
    std::vector<ShockRow> largest; // at most kLargestShockRows
};

// The edition's words of the report: columns 0 and 2 of the report lines, the title row of the
// channel table, the channel names and the word for "no trigger value".
struct ReportLabels {
    std::array<std::string, kReportLineCount> leftLabels;       // "Inspector" … "Time of record"
    std::array<std::string, kReportLineCount> rightLabels;      // "Motorcycle type" … "By"
    std::array<std::string, kChannelColumns> channelTitles;     // "Channel" … "Maximum"
    std::array<std::string, kChannelRowCount - 1> channelNames; // "X Channel" … "Huminity"
    std::string none;                                           // "None"
    ShockLabels shocks;
};

struct ReportContent {
    std::string title;
    ReportLines lines;
    ChannelTable channels;
    ReportShocks shocks;
};

// Fills every text of the report from the header and the recording. Header texts of the
// recording are decoded from `codePage`. Numbers carry no leading zeros; acceleration has three
// decimals; a recording without trigger samples shows "-" for the X, Y and Z extremes. The shock
// events are found in the recording.
ReportContent FillReport(const ReportHeader& header, const FileDesign& recording,
                         const ReportLabels& labels, CodePage codePage);

} // namespace joltscope
