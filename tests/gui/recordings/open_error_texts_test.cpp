// Why a recording was refused, as the reading tip says it: in the English edition the reader's
// own sentence, in the Simplified-Chinese edition a Chinese one that keeps every figure.
#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include "gui/app/edition_texts.h"
#include "gui/recordings/open_error_texts.h"
#include "gui/recordings/tform_filetip.h"

namespace joltscope {
namespace {

// One refusal of each kind, with the figures a reader would give.
const std::vector<OpenError> refusals = {
    {OpenRule::CannotOpen, 0, 0, "No such file or directory"},
    {OpenRule::TooShort, 0, 0, "size 200 bytes"},
    {OpenRule::WrongFormatVersion, 0, 4, {}},
    {OpenRule::BadRecordArea, 0, 268, "13 bytes"},
    {OpenRule::UnknownKind, 5, 304, "kind 2"},
    {OpenRule::TimeOutOfRange, 7, 329, "time 24:00:00"},
    {OpenRule::ReadFailed, 0, 4096, "Input/output error"},
    {OpenRule::Cancelled, 0, 1024, {}},
    {OpenRule::OutOfMemory, 0, 0, {}},
    {OpenRule::AnalysisFailed, 0, 0, "no spectrum"},
};

// A picture of the reading tip refusing a damaged recording, for the edition's screenshots.
void SaveRefusedTip(const QString& edition) {
    TForm_FileTip tip;
    tip.ShowFailed(OpenErrorTexts::Describe(refusals[5]));
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    QDir().mkpath(SCREENSHOT_DIR);
    QVERIFY(tip.grab().save(SCREENSHOT_DIR "/file-tip-refused-" + edition + ".png"));
}

QStringList FiguresOf(const QString& text) {
    QStringList figures;
    for (const auto& match : QRegularExpression(QStringLiteral("\\d+")).globalMatch(text))
        figures.append(match.captured());
    return figures;
}

} // namespace

class OpenErrorTextsTest : public QObject {
    Q_OBJECT

private slots:
    void englishIsTheReadersSentence() {
        for (const OpenError& error : refusals)
            QCOMPARE(OpenErrorTexts::Describe(error), QString::fromStdString(error.describe()));
        QCOMPARE(OpenErrorTexts::Describe({}), QString());
        SaveRefusedTip(QStringLiteral("en"));
    }

    void chineseKeepsEveryFigure() {
        InstallChineseTexts(*QCoreApplication::instance(), QStringLiteral(CHINESE_TEXTS));
        const QRegularExpression chinese(QStringLiteral("\\p{Han}"));
        for (const OpenError& error : refusals) {
            const QString english = QString::fromStdString(error.describe());
            const QString text = OpenErrorTexts::Describe(error);
            QVERIFY2(text.contains(chinese), qPrintable(text));
            QVERIFY2(text.contains(QString::fromStdString(error.detail)), qPrintable(text));
            QCOMPARE(FiguresOf(text), FiguresOf(english));
        }
        SaveRefusedTip(QStringLiteral("zh"));
    }
};

} // namespace joltscope

QTEST_MAIN(joltscope::OpenErrorTextsTest)
#include "open_error_texts_test.moc"
