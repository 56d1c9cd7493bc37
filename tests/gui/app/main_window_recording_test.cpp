// The main window with recordings opened: the reading tip, the paged data list, the
// information panel, refused files and the "Open" command.
#include <QFileDialog>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <fstream>
#include <string_view>

#include "core/recordings/file_design.h"
#include "gui/app/tform_main.h"
#include "gui/recordings/tform_filetip.h"
#include "support/modal_answerer.h"
#include "support/modal_windows.h"
#include "support/named_control.h"
#include "support/recording_builder.h"
#include "support/refusal_watcher.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::RecordingBuilder;
using testing::RefusalWatcher;
using testing::TempDir;

using testing::Control;

// Converts a filesystem path to the QString that LoadRecording takes and CurrentRecordingPath is
// compared with, going through the path's narrow string() form.
QString Text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// `count` periodic samples one second apart from `start`.
RecordingBuilder PeriodicRecording(int count, TimeOfDay start = {8, 0, 0}) {
    // The cells test reads the arguments of Periodic as time, X, Y, Z, then the values shown in
    // columns 4 and 5.
    RecordingBuilder builder;
    TimeOfDay time = start;
    for (int i = 0; i < count; ++i) {
        // X and Y stay 0 and Z stays 1. Column 4 gets the sample number modulo 50, so the value
        // always fits in std::int8_t. Column 5 is fixed at 50.
        builder.Periodic(time, 0.0, 0.0, 1.0, static_cast<std::int8_t>(i % 50), 50);
        time = AddOneSecond(time);
    }
    return builder;
}

} // namespace

class MainWindowRecordingTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh, shown main window, so a recording, page or label text never carries
    // over from an earlier test.
    void init() {
        window_ = std::make_unique<TForm_Main>(ProgramOptions{});
        window_->show();
        // Waiting for exposure lets the window finish its first layout before any control is read
        // or clicked.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // Only the window is rebuilt between tests. dir_ lives as long as the test object, so each
    // test writes its recordings under a file name of its own.
    void cleanup() { window_.reset(); }

    // A three-sample file loads fast enough to finish before the tip is shown. Twenty passes make
    // that case likely. On every pass LoadRecording must return with the tip hidden, while
    // IsReading still reports true.
    void tipClosesEvenWhenTheWorkerIsDoneFirst() {
        const auto path = PeriodicRecording(3).WriteTo(dir_ / "quick.BIN");
        auto* tip = window_->findChild<TForm_FileTip*>();
        QVERIFY(tip != nullptr);
        for (int i = 0; i < 20; ++i) {
            QVERIFY(window_->LoadRecording(Text(path)));
            QVERIFY(tip->isHidden());
            QVERIFY(tip->IsReading());
        }
        QVERIFY(window_->CurrentRecording() != nullptr);
        // Even with a recording already shown, an empty path is turned down with false.
        QVERIFY(!window_->LoadRecording(QString()));
    }

    // A page holds 512 data rows plus one count row, so 1025 samples make 512 + 512 + 1 rows,
    // which is 3 pages.
    void pagesOfARecordingWith1025Rows() {
        QVERIFY(window_->LoadRecording(Text(PeriodicRecording(1025).WriteTo(dir_ / "r.BIN"))));
        QCOMPARE(CurrentPage(), QStringLiteral("1"));
        QCOMPARE(Control<QLabel>(*window_, "RzLabel_DataListTotalPage").text(),
                 QStringLiteral("3"));
        // 513 rows is the 512 data rows plus the count row.
        QCOMPARE(Grid().rowCount(), 513);
        QCOMPARE(Cell(0, 0), QStringLiteral("08:00:00"));
        // The last grid row of a page holds "numbers" in column 0 and that page's data-row count
        // in column 1.
        QCOMPARE(Cell(512, 0), QStringLiteral("numbers"));
        QCOMPARE(Cell(512, 1), QStringLiteral("512"));

        // At the first page, "First page" and "Previous page" change nothing.
        Press("RzToolbarButton_FirstPage");
        Press("RzToolbarButton_PrePage");
        QCOMPARE(CurrentPage(), QStringLiteral("1"));
        QCOMPARE(Cell(0, 0), QStringLiteral("08:00:00"));

        Press("RzToolbarButton_NextPage");
        QCOMPARE(CurrentPage(), QStringLiteral("2"));
        // The 513th sample is 512 seconds after 08:00:00: 8 minutes 32 seconds, so 08:08:32.
        QCOMPARE(Cell(0, 0), QStringLiteral("08:08:32")); // row 513
        Press("RzToolbarButton_NextPage");
        QCOMPARE(CurrentPage(), QStringLiteral("3"));
        QCOMPARE(Grid().rowCount(), 2);
        // The 1025th sample is 1024 seconds in, which is 17 minutes 4 seconds.
        QCOMPARE(Cell(0, 0), QStringLiteral("08:17:04")); // row 1025
        QCOMPARE(Cell(1, 0), QStringLiteral("numbers"));
        QCOMPARE(Cell(1, 1), QStringLiteral("1"));
        // The count row fills only its first two columns. Columns 2 to 6 must read empty.
        for (int column = 2; column < 7; ++column) {
            QCOMPARE(Cell(1, column), QString());
        }

        // At the last page, "Next page" and "Last page" change nothing.
        Press("RzToolbarButton_NextPage");
        Press("RzToolbarButton_LastPage");
        QCOMPARE(CurrentPage(), QStringLiteral("3"));
        QCOMPARE(Grid().rowCount(), 2);

        // Moving back from the short last page must restore a full page of 513 rows.
        Press("RzToolbarButton_PrePage");
        QCOMPARE(CurrentPage(), QStringLiteral("2"));
        QCOMPARE(Grid().rowCount(), 513);
        Press("RzToolbarButton_FirstPage");
        QCOMPARE(CurrentPage(), QStringLiteral("1"));
        QCOMPARE(Cell(0, 0), QStringLiteral("08:00:00"));
        Press("RzToolbarButton_LastPage");
        QCOMPARE(CurrentPage(), QStringLiteral("3"));
        QCOMPARE(Cell(0, 0), QStringLiteral("08:17:04"));
    }

    // With no recording loaded, every paging button must leave the page label at "0" and the grid
    // empty.
    void pageButtonsDoNothingBeforeARecording() {
        for (const char* button : {"RzToolbarButton_FirstPage", "RzToolbarButton_PrePage",
                                   "RzToolbarButton_NextPage", "RzToolbarButton_LastPage"}) {
            Press(button);
        }
        QCOMPARE(CurrentPage(), QStringLiteral("0"));
        QCOMPARE(Grid().rowCount(), 0);
    }

    // One periodic sample, a 1000-sample burst and 24 more trigger samples make 1025 rows. That
    // again gives 3 pages, with the second ending just before the last sample.
    void cellsOfPeriodicAndBurstRows() {
        RecordingBuilder builder;
        builder.Periodic({10, 15, 29}, 1.23456, -0.5, 15.99, -5, 40);
        for (int i = 0; i < 1000; ++i) {
            builder.Trigger({10, 15, 30}, 0.25, 0.25, 0.25, 21, 41);
        }
        for (int i = 0; i < 24; ++i) {
            builder.Trigger({10, 20, 0}, 0.25, 0.25, 0.25, 21, 41);
        }
        // The cell texts below are what the file holds: "1.2344" is not 1.23456 rounded to four
        // decimals. Other inputs differ in the same way.
        QVERIFY(window_->LoadRecording(Text(builder.WriteTo(dir_ / "burst.BIN"))));

        // The periodic sample, then the 1000 samples of the burst at 10:15:30.
        QCOMPARE(RowTexts(0),
                 (QStringList{"10:15:29", "1.2344", "-0.5000", "15.9883", "-5", "40", ""}));
        QCOMPARE(Cell(1, 0), QStringLiteral("10:15:30"));
        QCOMPARE(Cell(1, 4), QStringLiteral("21"));
        QCOMPARE(Cell(511, 0), QStringLiteral("10:15:30"));
        // Trigger rows also leave the Trigger column empty.
        QCOMPARE(Cell(1, 6), QString());
        // Page 1 ends inside the burst; its last row is row 1001, the 489th of page 2.
        Press("RzToolbarButton_NextPage");
        QCOMPARE(Cell(488, 0), QStringLiteral("10:15:30"));
        // Page 2 starts with the 1000 − 511 = 489 remaining burst rows, at grid rows 0 to 488. The
        // first 10:20:00 sample follows at row 489.
        QCOMPARE(Cell(489, 0), QStringLiteral("10:20:00"));
        // Page 2 holds 489 + 23 = 512 rows, so the last of the 24 later samples spills onto page
        // 3.
        QCOMPARE(Cell(512, 0), QStringLiteral("numbers"));
        QCOMPARE(Cell(512, 1), QStringLiteral("512"));
        QCOMPARE(Control<QLabel>(*window_, "RzLabel_DataListTotalPage").text(),
                 QStringLiteral("3"));
    }

    // The end-time label takes the last sample's time, 00:10:00, and keeps the start's date even
    // though the samples pass midnight. Time fields are written without zero padding.
    void informationPanelTexts() {
        RecordingBuilder builder;
        // The device name, in Windows-1252 as the English edition reads it.
        builder.HeaderBytes(header_field::kDeviceNameOffset, std::string_view("JS-\xC4\0\0\0", 7));
        builder.Periodic({23, 50, 0}, 0, 0, 1, -5, 40)
            .Periodic({23, 50, 1}, 0, 0, 1, 20, 55)
            .Periodic({0, 10, 0}, 0, 0, 1, 3, 47);
        // The temperature range -5 ~ 20 is the smallest and largest of -5, 20 and 3. The humidity
        // range 40 ~ 55 comes the same way from 40, 55 and 47.
        QVERIFY(window_->LoadRecording(Text(builder.WriteTo(dir_ / "night.BIN"))));

        const QList<std::pair<const char*, QString>> expected = {
            {"RzLabelFileName", "night.BIN"},
            {"RzLabel_DevSerial", "JS-Ä"},
            {"RzLabel_StartTime", "15/6/11 23:50:0"},
            {"RzLabel_EndTime", "15/6/11 0:10:0"},
            // No trigger samples: no acceleration extremes, not the starting ±16 g.
            {"RzLabel_Xchannel_RangeValue", "-"},
            {"RzLabel_Ychannel_RangeValue", "-"},
            {"RzLabel_Zchannel_RangeValue", "-"},
            {"RzLabel_Tchannel_RangeValue", "-5 ~ 20℃"},
            {"RzLabel_Hchannel_RangeValue", "40 ~ 55%"},
        };
        // Control looks each label up by object name, so a renamed label fails here rather than
        // being skipped.
        for (const auto& [label, text] : expected) {
            QCOMPARE(Control<QLabel>(*window_, label).text(), text);
        }
    }

    // 600 samples give two pages, 512 rows and 88 rows. The second page is opened first, so the
    // test can show that a refused file leaves both the page and the start time alone.
    void refusedFileKeepsTheRecordingShown() {
        const auto good = PeriodicRecording(600).WriteTo(dir_ / "good.BIN");
        QVERIFY(window_->LoadRecording(Text(good)));
        Press("RzToolbarButton_NextPage");
        const FileDesign* shown = window_->CurrentRecording();
        const QString startTime = Control<QLabel>(*window_, "RzLabel_StartTime").text();

        const auto text = dir_ / "README.TXT";
        { std::ofstream(text) << "not a recording\n"; }
        RefusalWatcher watcher(*window_->findChild<TForm_FileTip*>());
        // LoadRecording still returns true for a file it refuses. The refusal shows only through
        // the tip's texts, which the watcher records.
        QVERIFY(window_->LoadRecording(Text(text)));

        QCOMPARE(watcher.texts().value(0), QStringLiteral("文件无效"));
        QVERIFY(!watcher.texts().value(1).isEmpty());
        // Pointer equality shows that the same FileDesign object is still current, not a reloaded
        // copy.
        QCOMPARE(window_->CurrentRecording(), shown);
        QCOMPARE(window_->CurrentRecordingPath(), Text(good));
        QCOMPARE(CurrentPage(), QStringLiteral("2"));
        QCOMPARE(Cell(0, 0), QStringLiteral("08:08:32"));
        QCOMPARE(Control<QLabel>(*window_, "RzLabelFileName").text(), QStringLiteral("good.BIN"));
        QCOMPARE(Control<QLabel>(*window_, "RzLabel_StartTime").text(), startTime);
        QVERIFY(window_->findChild<TForm_FileTip*>()->IsReading());
    }

    // Unlike a refused file, a file that parses but has no rows replaces the shown recording. It
    // empties the grid and both page labels, and it takes over the file-name label.
    void recordingWithoutRowsEmptiesTheList() {
        QVERIFY(window_->LoadRecording(Text(PeriodicRecording(700).WriteTo(dir_ / "a.BIN"))));
        RecordingBuilder empty; // 511 trigger samples: not one full block, so no entry
        for (int i = 0; i < 511; ++i) {
            empty.Trigger({9, 0, 0}, 1.0, 0.0, 0.0);
        }
        QVERIFY(window_->LoadRecording(Text(empty.WriteTo(dir_ / "empty.BIN"))));

        QCOMPARE(Grid().rowCount(), 0);
        QCOMPARE(CurrentPage(), QStringLiteral("0"));
        QCOMPARE(Control<QLabel>(*window_, "RzLabel_DataListTotalPage").text(),
                 QStringLiteral("0"));
        // With zero pages, Next and Last must not move to page 1 or fill the grid.
        for (const char* button : {"RzToolbarButton_NextPage", "RzToolbarButton_LastPage"}) {
            Press(button);
        }
        QCOMPARE(Grid().rowCount(), 0);
        QCOMPARE(Control<QLabel>(*window_, "RzLabelFileName").text(), QStringLiteral("empty.BIN"));
    }

    void openShowsTheFileDialogAndLoadsTheChosenFile() {
        const auto path = PeriodicRecording(5).WriteTo(dir_ / "chosen.BIN");
        QStringList filters;
        // Starting from AnyFile makes the ExistingFile check fail if no file dialog ever reached
        // the handler.
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        // The handler only reads the dialog's filters and mode. It picks no file, so the dialog
        // ends without a choice and no recording is loaded.
        testing::WhenModalOpens([&](QWidget& shown) {
            if (auto* dialog = qobject_cast<QFileDialog*>(&shown)) {
                filters = dialog->nameFilters();
                mode = dialog->fileMode();
            }
        });
        Press("RzToolbarButton_OpenFile");
        QCOMPARE(filters, QStringList{QStringLiteral("bin file (*.BIN)")});
        QCOMPARE(mode, QFileDialog::ExistingFile);
        QVERIFY(window_->CurrentRecording() == nullptr); // cancelled

        // The answerer picks the prepared path in the next file dialog. allAnswered confirms that
        // a dialog was actually shown and answered.
        testing::ModalAnswerer answerer;
        answerer.AnswerFileDialog(Text(path));
        Press("RzToolbarButton_OpenFile");
        QVERIFY(answerer.allAnswered());
        QCOMPARE(window_->CurrentRecordingPath(), Text(path));
        QCOMPARE(Control<QLabel>(*window_, "RzLabelFileName").text(), QStringLiteral("chosen.BIN"));
    }

    // A separate, never-shown window is built from the options. OpenCommandLineFiles loads the
    // files in order, so the second file ends up current and its 9:00:00 start fills the label.
    void commandLineFilesOpenOneAfterTheOther() {
        const auto first = PeriodicRecording(5).WriteTo(dir_ / "first.BIN");
        const auto second = PeriodicRecording(7, {9, 0, 0}).WriteTo(dir_ / "second.BIN");
        ProgramOptions options;
        options.recordingFiles = {Text(first), Text(second)};
        TForm_Main window(options);
        window.OpenCommandLineFiles();
        QCOMPARE(window.CurrentRecordingPath(), Text(second));
        QCOMPARE(Control<QLabel>(window, "RzLabel_StartTime").text(),
                 QStringLiteral("15/6/11 9:0:0"));
    }

private:
    // The table view's model is read directly, so the helpers below see the rows even while the
    // data-list panel is collapsed.
    QAbstractItemModel& Grid() const {
        return *Control<QTableView>(*window_, "RzStringGrid_DataList").model();
    }
    // An index outside the model is invalid, and its data() is an empty QVariant. So a row past
    // the end reads as an empty string.
    QString Cell(int row, int column) const { return Grid().index(row, column).data().toString(); }
    QStringList RowTexts(int row) const {
        QStringList texts;
        for (int column = 0; column < Grid().columnCount(); ++column) {
            texts.append(Cell(row, column));
        }
        return texts;
    }
    // The label reads "0" while no recording has rows.
    QString CurrentPage() const {
        return Control<QLabel>(*window_, "RzLabel_DataListCurPage").text();
    }
    // The data list panel starts collapsed, so its buttons are clicked without the mouse.
    void Press(const char* button) { Control<QToolButton>(*window_, button).click(); }

    // Created once per test object and shared by every test in this class.
    TempDir dir_;
    std::unique_ptr<TForm_Main> window_;
};

} // namespace joltscope

QTEST_MAIN(joltscope::MainWindowRecordingTest)
#include "main_window_recording_test.moc"
