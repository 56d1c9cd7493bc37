// Why a recording was not opened, in the program's edition: the reading tip shows it under
// "文件无效". The offending value (a size, a record's kind or time, the system's error) is
// shown as the reader gave it.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "core/recordings/open_error.h"

namespace joltscope {

class OpenErrorTexts {
    Q_DECLARE_TR_FUNCTIONS(OpenErrorTexts)

public:
    static QString Describe(const OpenError& error);
    static QString OutOfMemory();
};

} // namespace joltscope
