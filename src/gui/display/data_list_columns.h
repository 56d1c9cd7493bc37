// Column titles of the data list; the Simplified-Chinese edition names the channels in full.
#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QStringList>

namespace joltscope {

class DataListColumns {
    Q_DECLARE_TR_FUNCTIONS(DataListColumns)

public:
    static constexpr int count = 7;

    // Time, X, Y, Z, temperature, humidity, trigger.
    static QStringList Titles();
    // Starting widths, in pixels, that show the titles and the longest cell texts whole with
    // `font`; never narrower than the list's 54 pixels. The user can still resize them.
    static QList<int> Widths(const QFont& titleFont, const QFont& cellFont);
};

} // namespace joltscope
