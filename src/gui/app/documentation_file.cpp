/*
 * Finds the README. The installed copy is found relative to the program folder when it exists;
 * otherwise the path given by JOLTSCOPE_SOURCE_DOCUMENTATION_FILE is used.
 */
#include "gui/app/documentation_file.h"

#include <QDir>
#include <QFileInfo>

namespace joltscope {

QString DocumentationFile(const QString& programFolder) {
    const QString installed =
        QDir(programFolder).absoluteFilePath(QStringLiteral("../share/doc/joltscope/README.md"));
    if (QFileInfo::exists(installed)) {
        // cleanPath folds the "bin/.." step.
        return QDir::cleanPath(installed);
    }
    return QString::fromUtf8(JOLTSCOPE_SOURCE_DOCUMENTATION_FILE);
}

} // namespace joltscope
