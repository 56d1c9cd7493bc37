// The Simplified-Chinese edition: its texts replace the English ones, while the title, the
// help caption and the texts the English edition already shows in Chinese stay as they are.
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <stdexcept>

#include "gui/app/edition_texts.h"
#include "gui/app/tform_help.h"
#include "gui/app/tform_main.h"
#include "gui/display/chart_setup.h"
#include "support/modal_windows.h"

using joltscope::TForm_Main;

// Every test here runs after initTestCase has installed the Chinese texts into the application, so
// each window built later shows that edition.
class EditionTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowShowsChineseTexts_data();
    void mainWindowShowsChineseTexts();
    void textsShownInChineseInBothEditionsStay();
    void dataListNamesTheChannelsInFull();
    void standardButtonsSpeakChinese();
    void openDialogOffersChineseFileTypes();
    void missingTextsStopTheStart();
};

void EditionTextsTest::initTestCase() {
    // CHINESE_TEXTS is a path given at build time. Installing once covers all test functions of
    // this object.
    joltscope::InstallChineseTexts(*QCoreApplication::instance(), QStringLiteral(CHINESE_TEXTS));
}

void EditionTextsTest::mainWindowShowsChineseTexts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    // Pairs of object name and expected Chinese caption. The object name also names the data row,
    // so a failing row points at its control.
    const QList<std::pair<const char*, const char*>> texts = {
        {"RzToolbarButton_OpenFile", "打开"},
        {"RzToolbarButton_Save", "保存"},
        {"RzToolbarButton_DeleteFile", "删除"},
        {"RzToolbarButton_Export", "导出"},
        {"RzToolbarButton_Print", "打印"},
        {"RzToolbarButton_FilterFile", "筛选"},
        {"RzToolbarButton_SetDevice", "设备设置"},
        {"RzToolbarButton_Help", "帮助"},
        {"RzToolbarButton_RecoveryWave", "还原"},
        {"RzRadioButton_BothDir", "双向"},
        {"RzToolbarButton_DevFresh", "刷新设备列表"},
        {"RzToolbarButton6", "时间"},
        {"RzToolbarButton7", "数值"},
    };
    for (const auto& [control, text] : texts) {
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(text);
    }
}

void EditionTextsTest::mainWindowShowsChineseTexts() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    // Builds a fresh window for each row, with default options and no recording.
    const TForm_Main window(joltscope::ProgramOptions{});
    // Any QAbstractButton subclass matches, so tool buttons and radio buttons are looked up the
    // same way.
    const auto* shown = window.findChild<QAbstractButton*>(control);
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->text(), text);
}

// Checks what the Chinese texts must leave alone: the window title, texts the English edition
// already shows in Chinese, the temperature chart's title, and the help window's title and version
// caption.
void EditionTextsTest::textsShownInChineseInBothEditionsStay() {
    const TForm_Main window(joltscope::ProgramOptions{});
    QCOMPARE(window.windowTitle(), QStringLiteral("Joltscope"));
    QCOMPARE(window.findChild<QAction*>(QStringLiteral("DevDisConnect"))->text(),
             QStringLiteral("断开"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("RzLabel_FilterValue"))->text(),
             QStringLiteral("无筛选"));
    const auto* pages = window.findChild<QTabWidget*>(QStringLiteral("RzPageControl_DevAbout"));
    QCOMPARE(pages->tabText(1), QStringLiteral("文件列表"));
    QCOMPARE(
        joltscope::ChartSetup::Title(*window.findChild<QCustomPlot*>(QStringLiteral("T_Channel"))),
        QStringLiteral("单位: ℃"));

    const joltscope::TForm_Help help;
    QCOMPARE(help.windowTitle(), QStringLiteral("帮助"));
    QCOMPARE(help.findChild<QLabel*>(QStringLiteral("Label_Version"))->text(),
             QStringLiteral("Joltscope  version v1.0 "));
}

void EditionTextsTest::dataListNamesTheChannelsInFull() {
    const TForm_Main window(joltscope::ProgramOptions{});
    const QAbstractItemModel* dataList =
        window.findChild<QTableView*>(QStringLiteral("RzStringGrid_DataList"))->model();
    QStringList titles;
    // Reads every column header of the data list's model, so a missing or extra column also fails
    // the comparison.
    for (int column = 0; column < dataList->columnCount(); ++column) {
        titles << dataList->headerData(column, Qt::Horizontal).toString();
    }
    QCOMPARE(titles, (QStringList{"时间", "X通道", "Y通道", "Z通道", "温度", "湿度", "触发"}));
}

void EditionTextsTest::standardButtonsSpeakChinese() {
    // Qt's standard button captions come from Qt's own translation file, not from the program's
    // texts. Without that file the test is skipped rather than failed.
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_zh_CN.qm"))) {
        QSKIP("Qt's own Chinese texts are not installed");
    }
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
}

// The file type keeps its pattern, so the dialog still lists the recordings.
void EditionTextsTest::openDialogOffersChineseFileTypes() {
    // The window is shown and exposed first, so that pressing the open button can open its modal
    // file dialog.
    TForm_Main window(joltscope::ProgramOptions{});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList filters;
    // Registered before the click, because the dialog is modal and the click only returns once the
    // handler has dealt with it.
    joltscope::testing::WhenModalOpens([&](QWidget& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        QVERIFY(files != nullptr);
        filters = files->nameFilters();
        // Keeps a screenshot of the dialog as a side output; mkpath creates the folder if it is
        // missing.
        QDir().mkpath(SCREENSHOT_DIR);
        QVERIFY(dialog.grab().save(SCREENSHOT_DIR "/open-dialog-zh.png"));
    });
    window.findChild<QToolButton*>(QStringLiteral("RzToolbarButton_OpenFile"))->click();
    QCOMPARE(filters, QStringList{"bin文件 (*.BIN)"});
}

// A texts file that cannot be loaded must throw std::runtime_error, which stops the start-up.
void EditionTextsTest::missingTextsStopTheStart() {
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             joltscope::InstallChineseTexts(*QCoreApplication::instance(),
                                                            QStringLiteral("/nonexistent.qm")));
}

QTEST_MAIN(EditionTextsTest)
#include "edition_texts_test.moc"
