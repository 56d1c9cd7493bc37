// Loads the texts of the Simplified-Chinese edition. The English edition needs nothing:
// its texts are the sources of the translations.
#pragma once

#include <QString>

class QCoreApplication;

namespace joltscope {

// Installs the program's Chinese texts from `programTexts` (a compiled .qm file) and Qt's own
// Chinese texts for standard buttons when the system has them. Throws when `programTexts`
// cannot be loaded: an edition without its texts must not start.
void InstallChineseTexts(QCoreApplication& application, const QString& programTexts);

// Installs what the edition of this executable needs.
void InstallEditionTexts(QCoreApplication& application);

} // namespace joltscope
