// The data export dialog driven through its widgets, in the edition this test is built for:
// the page shown or the whole recording, as text file or spreadsheet, the file name and the
// overwrite question, progress, Cancel, failures, and the opening of the written file (its
// call recorded here instead of starting an application).
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <fstream>
#include <iterator>

#include "core/recordings/data_rows.h"
#include "core/recordings/file_design.h"
#include "gui/app/edition_texts.h"
#include "gui/app/tform_main.h"
#include "gui/recordings/tform_exportdata.h"
#include "support/file_size_limit.h"
#include "support/modal_answerer.h"
#include "support/modal_windows.h"
#include "support/named_control.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

namespace fs = std::filesystem;
using testing::Control;
using testing::FileSizeLimit;
using testing::ModalAnswerer;
using testing::RecordingBuilder;
using testing::TempDir;

// What the user reads, in the edition under test.
struct EditionTexts {
    // The first four fields are the group box titles and radio button texts; the rest are compared
    // with the status label and with message box texts.
    QString fileFormat, rows, pageShown, wholeRecording;
    QString noRecording, overwrite, exporting, succeeded, failed, cancelled, noExcel;
};

#ifdef CHINESE_TEXTS
// Aggregate initialisation, so these texts must stay in the same order as the fields of
// EditionTexts; the CHINESE_TEXTS definition picks this set at compile time.
const EditionTexts kTexts{"文件格式",
                          "数据行",
                          "当前页",
                          "整个文件",
                          "没有数据文件",
                          "文件已经存在，是否覆盖？",
                          "导出中...",
                          "导出成功",
                          "导出失败",
                          "导出已取消",
                          "无法启动Excel,请确认安装office!"};
#else
// Compared verbatim with what the dialog shows, so each string must match the dialog's text
// character for character.
const EditionTexts kTexts{"File format",
                          "Rows",
                          "Page shown",
                          "Whole recording",
                          "There is no file be opened",
                          "The file has been there,do you want to overlay it",
                          "Exporting...",
                          "Export successed",
                          "Export failed",
                          "Export cancelled",
                          "Can not open Excel, please install office softwave"};
#endif

// Both the file dialog answers and the entries in opened_ go through this same conversion, so the
// comparisons of paths in the tests line up.
QString Text(const fs::path& path) {
    return QString::fromStdString(path.string());
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Binary mode keeps the bytes as written, which the "PK" check and the newline counts rely on;
    // a file that cannot be opened yields an empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Lines of the text file below its title line.
int DataLines(const std::string& text) {
    // Counts newlines from the title line to the end and subtracts the title's own, so
    // "Huminity\n" alone gives 0 and 512 newline-terminated rows after it give 512; -1 tells a
    // missing title line apart from zero rows.
    const auto titles = text.find("Huminity\n");
    return titles == std::string::npos
               ? -1
               : static_cast<int>(
                     std::count(text.begin() + static_cast<long>(titles), text.end(), '\n')) -
                     1;
}

// `count` periodic samples one second apart from 08:00:00.
RecordingBuilder PeriodicRecording(int count) {
    RecordingBuilder builder;
    TimeOfDay time{8, 0, 0};
    for (int i = 0; i < count; ++i) {
        // The fifth value runs through -10..39 as i % 50 - 10: sample 0 gets -10, and sample 1024
        // gets 1024 % 50 - 10 = 14.
        builder.Periodic(time, 0.25, -0.5, 1.0, static_cast<std::int8_t>(i % 50 - 10), 50);
        // Sample 1024 is 1024 s = 17 min 4 s after the start, which is the 08:17:04 that the main
        // window test expects on the last page.
        time = AddOneSecond(time);
    }
    return builder;
}

} // namespace

// Every slot gets a new dialog from init and cleanup, while the recording opened in initTestCase
// is shared by all of them.
class TFormExportDataTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
#ifdef CHINESE_TEXTS
        InstallChineseTexts(*QCoreApplication::instance(), QStringLiteral(CHINESE_TEXTS));
#endif
        // 600 samples, so a whole-recording export (600 rows) can be told apart from a page export
        // (512 rows).
        QVERIFY(recording_.OpenFile(PeriodicRecording(600).WriteTo(dir_ / "trip.BIN")));
    }

    void init() {
        dialog_ = std::make_unique<TForm_ExportData>();
        // The dialog never starts an application: each path it opens is recorded, and the dialog
        // is told whether an application opened it through applicationOpens_.
        dialog_->SetFileOpener([this](const QString& path) {
            opened_.append(path);
            return applicationOpens_;
        });
        // {0, 512} is the page whose 512 data rows the page export checks; {0, 0} in another slot
        // gives a page with no rows.
        dialog_->SetRecording(&recording_, {0, 512});
        dialog_->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
        // Cleared after showing, so each slot sees only its own calls, and applicationOpens_ is
        // true again after the spreadsheet slot set it to false.
        opened_.clear();
        applicationOpens_ = true;
    }
    void cleanup() {
        // Dropping the dialog after each slot means no radio button choice or last export path
        // carries over into the next slot.
        dialog_.reset();
    }

    void showsItsControlsWithTheEditionsTexts() {
        // The title is the same fixed text in both editions, unlike the other texts taken from
        // kTexts.
        QCOMPARE(dialog_->windowTitle(), QStringLiteral("数据导出"));
        QCOMPARE(Control<QGroupBox>(*dialog_, "GroupBox_FileFormat").title(), kTexts.fileFormat);
        QCOMPARE(Control<QGroupBox>(*dialog_, "GroupBox_Rows").title(), kTexts.rows);
        QVERIFY(Control<QRadioButton>(*dialog_, "RzRadioButton_Export_Txt").isChecked());
        QCOMPARE(Control<QRadioButton>(*dialog_, "RzRadioButton_Export_Excel").text(),
                 QStringLiteral("EXCEL"));
        QVERIFY(Control<QRadioButton>(*dialog_, "RzRadioButton_Rows_Page").isChecked());
        QCOMPARE(Control<QRadioButton>(*dialog_, "RzRadioButton_Rows_Page").text(),
                 kTexts.pageShown);
        QCOMPARE(Control<QRadioButton>(*dialog_, "RzRadioButton_Rows_Whole").text(),
                 kTexts.wholeRecording);
        QCOMPARE(Status(), QString());
        QCOMPARE(Progress(), 0);
        // The name depends on the edition, so the two builds do not overwrite each other's
        // screenshot.
        dialog_->grab().save(QStringLiteral(SCREENSHOT_DIR "/") + ScreenshotName());
    }

    void exportsThePageShownAndOpensIt() {
        ModalAnswerer answerer;
        // The answer is queued before the click because the file dialog is modal and would block
        // the click until it is answered.
        answerer.AnswerFileDialog(Text(dir_ / "page")); // no extension: ".txt" is added
        ClickOk();
        // QTRY_ polls, because the status reaches "succeeded" only after the export has run.
        QTRY_COMPARE(Status(), kTexts.succeeded);
        QCOMPARE(Progress(), 100);
        const std::string text = ReadFile(dir_ / "page.txt");
        QVERIFY(text.starts_with("Device name:JS-0001\n"));
        QVERIFY(text.find("\nTrigger value:2g\n") != std::string::npos);
        QCOMPARE(DataLines(text), 512);
        // The first sample: 0.25, -0.5 and 1.0 written with four decimals, -10 from i % 50 - 10 at
        // i = 0, and 50.
        QVERIFY(text.find("\n08:00:00\t\t0.2500\t\t-0.5000\t\t1.0000\t\t-10\t\t50\n") !=
                std::string::npos);
        QCOMPARE(opened_, QStringList{Text(dir_ / "page.txt")});
        QCOMPARE(dialog_->LastExportPath(), Text(dir_ / "page.txt"));
        QVERIFY(dialog_->isVisible()); // the dialog stays open for another export
        QVERIFY(answerer.unexpected().isEmpty());
    }

    void aListWithOnlyItsTitleRowExportsTheHeaderAndSucceeds() {
        // An empty page range still has to produce the title line, so DataLines gives 0 rather
        // than -1.
        dialog_->SetRecording(&recording_, {0, 0});
        ModalAnswerer answerer;
        answerer.AnswerFileDialog(Text(dir_ / "titles.txt"));
        ClickOk();
        QTRY_COMPARE(Status(), kTexts.succeeded);
        QCOMPARE(DataLines(ReadFile(dir_ / "titles.txt")), 0);
    }

    void asksBeforeOverwritingAndCancelKeepsTheOldFile() {
        std::ofstream(dir_ / "again.txt") << "the old file";
        ModalAnswerer answerer;
        answerer.AnswerFileDialog(Text(dir_ / "again.txt"));
        // The first click is answered with Cancel; the Ok queued further down is for the second
        // click.
        answerer.AnswerMessage(QMessageBox::Cancel);
        ClickOk();
        // One overwrite question for the first click, with a warning icon; the first file dialog
        // answer must not have written anything.
        QCOMPARE(answerer.messages(), QStringList{kTexts.overwrite});
        QCOMPARE(answerer.icons(), QList<QMessageBox::Icon>{QMessageBox::Warning});
        QCOMPARE(ReadFile(dir_ / "again.txt"), std::string("the old file"));
        QCOMPARE(Status(), QString());
        QVERIFY(opened_.isEmpty());

        // Switching to the whole recording before confirming the overwrite shows that the second
        // export really replaced the file: 600 rows instead of the old text.
        Control<QRadioButton>(*dialog_, "RzRadioButton_Rows_Whole").click();
        answerer.AnswerFileDialog(Text(dir_ / "again.txt"));
        answerer.AnswerMessage(QMessageBox::Ok);
        ClickOk();
        QTRY_COMPARE(Status(), kTexts.succeeded);
        QCOMPARE(DataLines(ReadFile(dir_ / "again.txt")), 600);
        // Both file dialog answers and both message answers must have been used.
        QVERIFY(answerer.allAnswered());
    }

    void spreadsheetStaysWrittenWhenNoApplicationOpensIt() {
        // The opener now reports that no application opened the file, which must give the
        // information message while the status stays "succeeded".
        applicationOpens_ = false;
        ModalAnswerer answerer;
        Control<QRadioButton>(*dialog_, "RzRadioButton_Export_Excel").click();
        answerer.AnswerFileDialog(Text(dir_ / "sheet"));
        answerer.AnswerMessage(QMessageBox::Ok);
        ClickOk();
        // QTRY_ polls, because the message comes only after the export has finished.
        QTRY_COMPARE(answerer.messages(), QStringList{kTexts.noExcel});
        QCOMPARE(answerer.icons(), QList<QMessageBox::Icon>{QMessageBox::Information});
        QCOMPARE(Status(), kTexts.succeeded);
        QCOMPARE(opened_, QStringList{Text(dir_ / "sheet.xlsx")});
        // An .xlsx workbook is a zip archive, and zip files begin with "PK".
        QVERIFY(ReadFile(dir_ / "sheet.xlsx").starts_with("PK")); // a zip: the workbook
    }

    void aFailedExportSaysSoAndWhyAndKeepsTheOldFile() {
        std::ofstream(dir_ / "full.txt") << "the old file";
        ModalAnswerer answerer;
        answerer.AnswerFileDialog(Text(dir_ / "full.txt"));
        // Two Ok answers are queued: one for the overwrite question and one for the failure
        // message, which must be messages()[1].
        answerer.AnswerMessage(QMessageBox::Ok);
        answerer.AnswerMessage(QMessageBox::Ok);
        {
            // The limit is held only inside this block, so it is lifted again before the old file
            // is read back and checked.
            const FileSizeLimit limit(4096);
            ClickOk();
            QTRY_COMPARE(Status(), kTexts.failed);
        }
        // After a failure the progress bar goes back to 0.
        QCOMPARE(Progress(), 0);
        QTRY_COMPARE(answerer.messages().size(), 2);
        // The failure message must add a reason after the "failed: " prefix, so it has to be
        // longer than the prefix itself.
        QVERIFY2(answerer.messages()[1].startsWith(kTexts.failed + ": ") &&
                     answerer.messages()[1].size() > kTexts.failed.size() + 2,
                 qPrintable(answerer.messages()[1]));
        QCOMPARE(ReadFile(dir_ / "full.txt"), std::string("the old file"));
        QVERIFY(opened_.isEmpty());
    }

    void cancelStopsAWholeRecordingExportAndLeavesNoFile() {
        FileDesign longRecording;
        // 50000 samples make the export still be running right after the click; the QCOMPARE on
        // "exporting" without QTRY_ relies on that.
        QVERIFY2(longRecording.OpenFile(PeriodicRecording(50000).WriteTo(dir_ / "long.BIN")),
                 longRecording.LastError().describe().c_str());
        dialog_->SetRecording(&longRecording, {0, 512});
        ModalAnswerer answerer;
        Control<QRadioButton>(*dialog_, "RzRadioButton_Export_Excel").click();
        Control<QRadioButton>(*dialog_, "RzRadioButton_Rows_Whole").click();
        // The file does not exist yet, so no overwrite question is expected and no message answer
        // is queued.
        answerer.AnswerFileDialog(Text(dir_ / "cancelled.xlsx"));
        ClickOk();
        QCOMPARE(Status(), kTexts.exporting);
        // OK is disabled while an export runs and enabled again once it has been cancelled.
        QVERIFY(!Control<QPushButton>(*dialog_, "RzButton_OK").isEnabled());
        QTest::mouseClick(&Control<QPushButton>(*dialog_, "RzButton_Canel"), Qt::LeftButton);
        QTRY_COMPARE(Status(), kTexts.cancelled);
        QVERIFY(dialog_->isVisible());
        QVERIFY(Control<QPushButton>(*dialog_, "RzButton_OK").isEnabled());
        // A cancelled export must leave no partial file behind.
        QVERIFY(!fs::exists(dir_ / "cancelled.xlsx"));
        QVERIFY(opened_.isEmpty());
        // Idle, Cancel closes the dialog.
        QTest::mouseClick(&Control<QPushButton>(*dialog_, "RzButton_Canel"), Qt::LeftButton);
        QVERIFY(!dialog_->isVisible());
    }

    void withoutARecordingThereIsNothingToExport() {
        // With no recording, OK must show only the no-recording message, and no file dialog is
        // expected.
        dialog_->SetRecording(nullptr, {});
        ModalAnswerer answerer;
        answerer.AnswerMessage(QMessageBox::Ok);
        ClickOk();
        QCOMPARE(answerer.messages(), QStringList{kTexts.noRecording});
    }

    void mainWindowExportsThePageItsListShows() {
        // Drops the fixture's dialog so that the only export dialog is the one the main window
        // opens.
        dialog_.reset();
        TForm_Main window(ProgramOptions{});
        window.show();
        ModalAnswerer answerer;
        // Answers the no-recording message that comes from pressing Export before any recording is
        // loaded.
        answerer.AnswerMessage(QMessageBox::Ok);
        Control<QToolButton>(window, "RzToolbarButton_Export").click();
        QCOMPARE(answerer.messages(), QStringList{kTexts.noRecording});

        // 1025 samples fill two pages of 512 rows and leave 1 row for the last page, which is why
        // DataLines must give 1 below.
        QVERIFY(window.LoadRecording(Text(PeriodicRecording(1025).WriteTo(dir_ / "pages.BIN"))));
        Control<QToolButton>(window, "RzToolbarButton_LastPage").click();
        answerer.AnswerFileDialog(Text(dir_ / "last-page"));
        QString status;
        // The main window's dialog is modal, so the export is started and awaited inside this
        // callback, and the status is read before the dialog closes.
        testing::WhenModalOpens([&](QWidget& modal) {
            auto* shown = qobject_cast<TForm_ExportData*>(&modal);
            QVERIFY(shown != nullptr);
            // Replaces the main window dialog's opener, so the export succeeds without starting an
            // application.
            shown->SetFileOpener([](const QString&) { return true; });
            QTest::mouseClick(&Control<QPushButton>(modal, "RzButton_OK"), Qt::LeftButton);
            QTRY_VERIFY(!shown->IsExporting());
            status = Control<QLabel>(modal, "RzLabel_show").text();
        });
        Control<QToolButton>(window, "RzToolbarButton_Export").click();
        QCOMPARE(status, kTexts.succeeded);
        const std::string text = ReadFile(dir_ / "last-page.txt");
        QCOMPARE(DataLines(text), 1);
        // The last page holds only sample 1024: 08:17:04 and 14.
        QVERIFY(text.ends_with("Huminity\n08:17:04\t\t0.2500\t\t-0.5000\t\t1.0000\t\t14\t\t50\n"));
    }

private:
    void ClickOk() {
        QTest::mouseClick(&Control<QPushButton>(*dialog_, "RzButton_OK"), Qt::LeftButton);
    }
    QString Status() const {
        // The label that shows the status texts from kTexts.
        return Control<QLabel>(*dialog_, "RzLabel_show").text();
    }
    int Progress() const {
        return Control<QProgressBar>(*dialog_, "RzProgressStatus_Rate").value();
    }
    static QString ScreenshotName() {
#ifdef CHINESE_TEXTS
        return QStringLiteral("export-dialog-zh.png");
#else
        return QStringLiteral("export-dialog.png");
#endif
    }

    // Members are destroyed in reverse order, so the dialog goes before the recording it points
    // to, and the folder goes last, after the files are no longer in use.
    TempDir dir_;
    FileDesign recording_;
    std::unique_ptr<TForm_ExportData> dialog_;
    QStringList opened_;
    // The value the file opener returns, reset to true by init before each slot.
    bool applicationOpens_ = true;
};

} // namespace joltscope

QTEST_MAIN(joltscope::TFormExportDataTest)
#include "tform_exportdata_test.moc"
