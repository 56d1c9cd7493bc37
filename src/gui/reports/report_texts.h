// The words of the report in the program's edition: row labels, channel names, column titles.
#pragma once

#include <QCoreApplication>

#include "core/reports/report_content.h"

namespace joltscope {

class ReportTexts {
    Q_DECLARE_TR_FUNCTIONS(ReportTexts)

public:
    static ReportLabels Labels();
};

} // namespace joltscope
