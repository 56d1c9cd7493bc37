// The face of the printed report. The report is set in 宋体; here that is the CJK serif face
// that fontconfig picks for Chinese, with a Latin serif face named first: text set in the CJK
// face alone can lose its digits when copied out of a PDF. The Latin face is a condensed one,
// so the longest labels fit their columns on the printed page.
#pragma once

#include <QFont>

namespace joltscope {

QFont ReportFont(int points, bool bold = false);

} // namespace joltscope
