/*
 * Installs translators for the Chinese edition. Qt's own texts are installed if found, then the
 * program's texts, which must load. Both translators are children of the application, so they live
 * as long as it does.
 */
#include "gui/app/edition_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <stdexcept>

#include "gui/app/edition.h"

namespace joltscope {

void InstallChineseTexts(QCoreApplication& application, const QString& programTexts) {
    auto* qtTexts = new QTranslator(&application);
    if (qtTexts->load(QStringLiteral("qtbase_zh_CN"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTexts);
    }
    auto* ownTexts = new QTranslator(&application);
    if (!ownTexts->load(programTexts)) {
        throw std::runtime_error("The Chinese texts of the program are missing: " +
                                 programTexts.toStdString());
    }
    // Installed last, so Qt searches it first.
    QCoreApplication::installTranslator(ownTexts);
}

void InstallEditionTexts(QCoreApplication& application) {
    if (CurrentEdition() == Edition::SimplifiedChinese) {
        InstallChineseTexts(application, QStringLiteral(":/i18n/joltscope_zh_CN.qm"));
    }
}

} // namespace joltscope
