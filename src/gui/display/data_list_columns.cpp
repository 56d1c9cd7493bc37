#include "gui/display/data_list_columns.h"

#include <QFontMetrics>

#include <algorithm>

namespace joltscope {

QStringList DataListColumns::Titles() {
    // The acceleration titles end in a blank, as the exported data list shows them.
    return {tr("Time"),        tr("X "),       tr("Y "),     tr("Z "),
            tr("Temperature"), tr("Huminity"), tr("Trigger")};
}

namespace {

constexpr int kNarrowestColumn = 54;
constexpr int kCellPadding = 16; // the grid's margins on either side of a text

} // namespace

QList<int> DataListColumns::Widths(const QFont& titleFont, const QFont& cellFont) {
    // The longest texts a cell can hold: a time, a value of -16 g, a temperature of -100 °C.
    const QStringList longestCells = {QStringLiteral("00:00:00"),
                                      QStringLiteral("-16.0000"),
                                      QStringLiteral("-16.0000"),
                                      QStringLiteral("-16.0000"),
                                      QStringLiteral("-100"),
                                      QStringLiteral("100"),
                                      QString()};
    const QFontMetrics titles(titleFont);
    const QFontMetrics cells(cellFont);
    const QStringList names = Titles();
    QList<int> widths;
    for (int column = 0; column < count; ++column) {
        const int text = std::max(titles.horizontalAdvance(names[column]),
                                  cells.horizontalAdvance(longestCells[column]));
        widths.append(std::max(kNarrowestColumn, text + kCellPadding));
    }
    return widths;
}

} // namespace joltscope
