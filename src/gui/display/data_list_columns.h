// Column titles of the data list; the Simplified-Chinese edition names the channels in full.
#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace joltscope {

class DataListColumns {
    Q_DECLARE_TR_FUNCTIONS(DataListColumns)

public:
    static constexpr int count = 7;

    // Time, X, Y, Z, temperature, humidity, trigger.
    static QStringList Titles();
};

} // namespace joltscope
