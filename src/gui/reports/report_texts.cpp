/*
 * Builds the report's labels, passing each marked text through this class's translation, so the
 * running edition's words fill the report.
 */
#include "gui/reports/report_texts.h"

namespace joltscope {

ReportLabels ReportTexts::Labels() {
    // Marked for translation here, translated when the report is filled.
    const auto text = [](const char* source) { return tr(source).toStdString(); };
    // The first three groups are the left row labels, the right row labels and the channel column
    // titles, with six, six and five texts; FormCreate reads them by those names. The third shock
    // title is a plain empty string and is not passed through translation.
    return ReportLabels{
        {text(QT_TR_NOOP("Inspector")), text(QT_TR_NOOP("Device name")),
         text(QT_TR_NOOP("Start time")), text(QT_TR_NOOP("End time")), text(QT_TR_NOOP("Recorder")),
         text(QT_TR_NOOP("Time of record"))},
        {text(QT_TR_NOOP("Motorcycle type")), text(QT_TR_NOOP("Plate number")),
         text(QT_TR_NOOP("Goods")), text(QT_TR_NOOP("From")), text(QT_TR_NOOP("To")),
         text(QT_TR_NOOP("By"))},
        {text(QT_TR_NOOP("Channel")), text(QT_TR_NOOP("Range")), text(QT_TR_NOOP("Trigger")),
         text(QT_TR_NOOP("Minimum")), text(QT_TR_NOOP("Maximum"))},
        {text(QT_TR_NOOP("X Channel")), text(QT_TR_NOOP("Y Channel")),
         text(QT_TR_NOOP("Z Channel")), text(QT_TR_NOOP("Temperature")),
         text(QT_TR_NOOP("Huminity"))},
        text(QT_TR_NOOP("None")),
        {text(QT_TR_NOOP("Shock events")),
         text(QT_TR_NOOP("Clipped")),
         {text(QT_TR_NOOP("Largest shocks")), text(QT_TR_NOOP("Resultant (g)")), ""},
         text(QT_TR_NOOP("clipped"))},
    };
}

} // namespace joltscope
