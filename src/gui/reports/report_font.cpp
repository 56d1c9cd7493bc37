/*
 * Builds the report's font from a family list tried in order, a serif hint for when none is
 * installed, and the given size and weight.
 */
#include "gui/reports/report_font.h"

#include <QStringList>

namespace joltscope {

QFont ReportFont(int points, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Serif Condensed"), QStringLiteral("DejaVu Serif"),
                      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("宋体")});
    font.setStyleHint(QFont::Serif);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace joltscope
