// The warning-value dialog, the time filter and their selection list, driven through their
// controls, and the main window's "Value" and "Time" buttons.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>

#include "core/recordings/file_design.h"
#include "gui/app/tform_main.h"
#include "gui/selection/tform_select.h"
#include "gui/selection/tform_timefilter.h"
#include "gui/selection/tform_warn.h"
#include "support/modal_answerer.h"
#include "support/modal_windows.h"
#include "support/named_control.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::Control;
using testing::ModalAnswerer;
using testing::RecordingBuilder;
using testing::TempDir;
using testing::WhenModalOpens;

// Writes the builder's recording to dir/name and opens it in a new FileDesign owned by the caller.
// If opening fails, the whole test run stops with the design's error description, so callers only
// ever get an opened design.
std::unique_ptr<FileDesign> Open(const RecordingBuilder& builder, const TempDir& dir,
                                 const char* name = "r.BIN") {
    auto design = std::make_unique<FileDesign>();
    const bool opened = design->OpenFile(builder.WriteTo(dir / name));
    if (!opened)
        qFatal("%s", design->LastError().describe().c_str());
    return design;
}

// `count` periodic samples one second apart from 08:00:00, X alternating 4 and -4 g.
RecordingBuilder PeriodicRecording(int count) {
    RecordingBuilder builder;
    TimeOfDay time{8, 0, 0};
    for (int i = 0; i < count; ++i) {
        builder.Periodic(time, i % 2 == 0 ? 4.0 : -4.0, 0.0, 1.0, -5, 50);
        time = AddOneSecond(time);
    }
    return builder;
}

// Periodic 08:00:00, a burst of 512 trigger samples at 08:30:00, periodic 09:30:00.
RecordingBuilder MorningRecording() {
    RecordingBuilder builder;
    builder.Periodic({8, 0, 0});
    for (int i = 0; i < 512; ++i)
        builder.Trigger({8, 30, 0}, 0.1 * (i % 10), 0.0, 1.0);
    builder.Periodic({9, 30, 0});
    return builder;
}

// Reads the display text through the model, so the result does not depend on which rows are
// scrolled into view.
QString Cell(const QTableView& grid, int row, int column) {
    return grid.model()->index(row, column).data().toString();
}

// Header texts from column 0 to columnCount() - 1, left to right.
QStringList Titles(const QTableView& grid) {
    QStringList titles;
    for (int column = 0; column < grid.model()->columnCount(); ++column)
        titles.append(grid.model()->headerData(column, Qt::Horizontal).toString());
    return titles;
}

// Looks the button up as QAbstractButton, so both push buttons and tool buttons can be clicked by
// object name.
void Click(const QWidget& window, const char* button) {
    QTest::mouseClick(&Control<QAbstractButton>(window, button), Qt::LeftButton);
}

// Clearing first makes the typed text replace the old value instead of being appended to it.
void TypeWarnValue(const TForm_Warn& warn, const QString& text) {
    auto& edit = Control<QLineEdit>(warn, "RzEdit_WarnValue");
    edit.clear();
    QTest::keyClicks(&edit, text);
}

// Relies on each combo's index equalling its value, since the hour combo has 24 entries and
// seconds start at "0". For example, {8, 30, 0} selects indexes 8, 30 and 0.
void ChooseWindow(const TForm_TimeFilter& filter, TimeOfDay start, TimeOfDay end) {
    const auto choose = [&](const char* name, int value) {
        Control<QComboBox>(filter, name).setCurrentIndex(value);
    };
    choose("ComboBoxStartTimeH", start.hour);
    choose("ComboBoxStartTimeM", start.minute);
    choose("ComboBoxStartTimeS", start.second);
    choose("ComboBoxEndTimeH", end.hour);
    choose("ComboBoxEndTimeM", end.minute);
    choose("ComboBoxEndTimeS", end.second);
}

// Presses the confirm button and looks at the selection list it shows.
void ConfirmAndInspectList(const QWidget& dialog, const char* confirm,
                           const std::function<void(TForm_Select&)>& inspect) {
    // The list opens modally inside the click, so the handler must be registered before it. shown
    // proves the handler actually ran and that no refusal message came instead.
    bool shown = false;
    WhenModalOpens([&](QWidget& modal) {
        auto* list = qobject_cast<TForm_Select*>(&modal);
        QVERIFY(list != nullptr);
        shown = true;
        inspect(*list);
    });
    Click(dialog, confirm);
    QVERIFY(shown);
}

} // namespace

class SelectionDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void theWarningDialogRefusesWhatItCannotSelect() {
        TempDir dir;
        TForm_Warn warn;
        warn.show();
        QCOMPARE(warn.windowTitle(), "警戒值");
        QCOMPARE(Control<QLineEdit>(warn, "RzEdit_WarnValue").text(), "3");
        QCOMPARE(Control<QLineEdit>(warn, "RzEdit_WarnValue").maxLength(), 6);

        ModalAnswerer answerer;
        for (int i = 0; i < 7; ++i)
            answerer.AnswerMessage(QMessageBox::Ok);
        // With no design set, the first confirm is refused with the no-data message before the
        // value is looked at.
        Click(warn, "RzButton_Confirm"); // no recording
        const auto loud = Open(PeriodicRecording(4), dir, "loud.BIN");
        warn.SetDesign(loud.get());
        // Empty, zero, negative, just above 16 and non-numeric values all get the same warning, so
        // only values above 0 up to 16 are accepted.
        for (const char* refused : {"", "0", "-1", "16.001", "abc"}) {
            TypeWarnValue(warn, refused);
            Click(warn, "RzButton_Confirm");
        }
        // No trigger samples and nothing above 1 g: the starting extremes of +-16 g do not
        // pass for a value no sample reached.
        const auto quiet = Open(RecordingBuilder().Periodic({8, 0, 0}), dir, "quiet.BIN");
        // 16 is a valid value, but no sample reaches it, so the not-found message comes and no
        // list opens.
        warn.SetDesign(quiet.get());
        TypeWarnValue(warn, "16");
        Click(warn, "RzButton_Confirm");

        QCOMPARE(
            answerer.messages(),
            (QStringList{"没有数据", "警戒值设置不正确", "警戒值设置不正确", "警戒值设置不正确",
                         "警戒值设置不正确", "警戒值设置不正确", "没有找到符合条件的数据"}));
        QCOMPARE(answerer.icons(), QList<QMessageBox::Icon>(7, QMessageBox::Warning));
        QVERIFY(warn.isVisible());
    }

    // 100 rows (102 with the title and the total row), 27 a page.
    void theWarningDialogListsTheSamplesAndTheListPages() {
        TempDir dir;
        const auto design = Open(PeriodicRecording(100), dir);
        TForm_Warn warn;
        warn.SetDesign(design.get());
        warn.show();
        // Every sample, alternating +4 and -4 g, reaches 4, so all 100 samples are listed.
        TypeWarnValue(warn, "4");
        ConfirmAndInspectList(warn, "RzButton_Confirm", [](TForm_Select& list) {
            QCOMPARE(list.windowTitle(), "筛选点");
            const QTableView& grid = list.Grid();
            QCOMPARE(Titles(grid),
                     (QStringList{"时间", "X通道", "Y通道", "Z通道", "温度", "湿度", "触发"}));
            QCOMPARE(list.RowCount(), 102);
            QCOMPARE(Cell(grid, 0, 0), "08:00:00");
            // Grid row 1 is the second sample: -4 with four decimals, and an empty last column for
            // a periodic sample.
            QCOMPARE(Cell(grid, 1, 1), "-4.0000");
            QCOMPARE(Cell(grid, 1, 4), "-5");
            QCOMPARE(Cell(grid, 1, 6), "");
            QCOMPARE(Cell(grid, 99, 0), "08:01:39");
            QCOMPARE(Cell(grid, 100, 0), "总点数");
            QCOMPARE(Cell(grid, 100, 1), "100");

            // Paging moves the top row by 27: 1 → 28 → 55 with NextPage, then back 55 → 28 → 1
            // with PrePage.
            QCOMPARE(list.TopRow(), 1);
            Click(list, "RzToolbarButton_NextPage");
            QCOMPARE(list.TopRow(), 28);
            Click(list, "RzToolbarButton_NextPage");
            QCOMPARE(list.TopRow(), 55);
            Click(list, "RzToolbarButton_PrePage");
            QCOMPARE(list.TopRow(), 28);
            Click(list, "RzToolbarButton_PrePage");
            QCOMPARE(list.TopRow(), 1);
            // LastPage scrolls until the total row sits at the bottom of the viewport. The exact
            // top row depends on the viewport height, so only a range is checked, and NextPage
            // from there does not move.
            Click(list, "RzToolbarButton_LastPage");
            const std::int64_t last = list.TopRow();
            QVERIFY(last > 55 && last <= 75); // the grid shows as far as its last row
            QCOMPARE(grid.rowAt(grid.viewport()->height() - 1), 100);
            Click(list, "RzToolbarButton_NextPage");
            QCOMPARE(list.TopRow(), last);
            Click(list, "RzToolbarButton_FirstPage");
            QCOMPARE(list.TopRow(), 1);
        });
        // The list closing leaves the warning dialog open, with the value it was given.
        QVERIFY(warn.isVisible());
        QCOMPARE(Control<QLineEdit>(warn, "RzEdit_WarnValue").text(), "4");
    }

    void theTimeFilterChecksTheWindowAndListsBurstsByMillisecond() {
        TempDir dir;
        TForm_TimeFilter filter;
        filter.show();
        QCOMPARE(Control<QComboBox>(filter, "ComboBoxStartTimeH").count(), 24);
        QCOMPARE(Control<QComboBox>(filter, "ComboBoxEndTimeS").count(), 60);
        // The end defaults to 23:59 and the start seconds to 0, so the default window spans the
        // day.
        QCOMPARE(Control<QComboBox>(filter, "ComboBoxEndTimeH").currentText(), "23");
        QCOMPARE(Control<QComboBox>(filter, "ComboBoxEndTimeM").currentText(), "59");
        QCOMPARE(Control<QComboBox>(filter, "ComboBoxStartTimeS").currentText(), "0");

        ModalAnswerer answerer;
        for (int i = 0; i < 4; ++i)
            answerer.AnswerMessage(QMessageBox::Ok);
        // Start 12:00:00 is after end 11:59:59, but with no design set the no-data message is
        // expected first.
        ChooseWindow(filter, {12, 0, 0}, {11, 59, 59});
        Click(filter, "Button_Confirm"); // no recording comes first
        const auto design = Open(MorningRecording(), dir);
        filter.SetDesign(design.get());
        Click(filter, "Button_Confirm");
        // 09:30:01 to 10:00:00 lies just after the last sample, and 07:00:00 to 07:59:59 lies
        // before the first. Both give the empty-window message.
        ChooseWindow(filter, {9, 30, 1}, {10, 0, 0});
        Click(filter, "Button_Confirm");
        ChooseWindow(filter, {7, 0, 0}, {7, 59, 59});
        Click(filter, "Button_Confirm");
        QCOMPARE(answerer.messages(), (QStringList{"没有数据", "开始时间大于结束时间",
                                                   "该时间段无数据", "该时间段无数据"}));

        // Both ends are included: the burst at 08:30:00 and the sample at 09:30:00 are listed, but
        // not the one at 08:00:00. That is 513 samples plus the title and total rows.
        ChooseWindow(filter, {8, 30, 0}, {9, 30, 0});
        ConfirmAndInspectList(filter, "Button_Confirm", [](TForm_Select& list) {
            const QTableView& grid = list.Grid();
            QCOMPARE(list.RowCount(), 512 + 1 + 2);
            QCOMPARE(Cell(grid, 0, 0), "08:30:00:000");
            QCOMPARE(Cell(grid, 0, 6), "是");
            QCOMPARE(Cell(grid, 511, 0), "08:30:00:511");
            QCOMPARE(Cell(grid, 512, 0), "09:30:00");
            QCOMPARE(Cell(grid, 513, 1), "513");
        });
        // The choices stay for the next showing.
        QCOMPARE(Control<QComboBox>(filter, "ComboBoxStartTimeM").currentText(), "30");
    }

    // The recording runs from 23:00:00 to 01:00:00 by time of day.
    void aRecordingPastMidnightIsSelectedByTheWindowsThatHoldItsData() {
        TempDir dir;
        RecordingBuilder builder;
        // Four samples by time of day. A 23:10 to 23:50 window holds only 23:30:00, giving 1 + 2
        // rows. A 12:00 to 13:00 window holds none, yet it still opens a list of 2 rows with a
        // total of 0 rather than a message.
        builder.Periodic({23, 0, 0}).Periodic({23, 30, 0}).Periodic({0, 30, 0}).Periodic({1, 0, 0});
        const auto design = Open(builder, dir);
        TForm_TimeFilter filter;
        filter.SetDesign(design.get());
        filter.show();
        ModalAnswerer answerer;
        ChooseWindow(filter, {23, 10, 0}, {23, 50, 0});
        ConfirmAndInspectList(filter, "Button_Confirm", [](TForm_Select& list) {
            QCOMPARE(list.RowCount(), 3);
            QCOMPARE(Cell(list.Grid(), 0, 0), "23:30:00");
        });
        ChooseWindow(filter, {12, 0, 0}, {13, 0, 0});
        ConfirmAndInspectList(filter, "Button_Confirm", [](TForm_Select& list) {
            QCOMPARE(list.RowCount(), 2);
            QCOMPARE(Cell(list.Grid(), 0, 0), "总点数");
            QCOMPARE(Cell(list.Grid(), 0, 1), "0");
        });
        QVERIFY(answerer.messages().isEmpty());
    }

    void theMainWindowHandsItsRecordingToTheValueAndTimeDialogs() {
        TempDir dir;
        const auto path = PeriodicRecording(3).WriteTo(dir / "r.BIN");
        TForm_Main window(ProgramOptions{});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ModalAnswerer answerer;
        answerer.AnswerMessage(QMessageBox::Ok);
        // The dialog that opens is confirmed at once with its default value. With no recording
        // loaded, that confirm is refused with the no-data message, which the answerer takes.
        WhenModalOpens([](QWidget& modal) { Click(modal, "RzButton_Confirm"); });
        // The buttons sit on the data list panel, which starts folded away.
        const auto press = [&](const char* button) {
            Control<QToolButton>(window, button).click();
        };
        press("RzToolbarButton7"); // before any recording: "没有数据"
        QCOMPARE(answerer.messages(), QStringList{"没有数据"});

        window.LoadRecording(QString::fromStdString(path.string()));
        QVERIFY(window.CurrentRecording() != nullptr);
        int listed = 0;
        // The confirm button's name depends on whether the dialog is the warning dialog. The
        // warning default of 3 is below the 4 g samples, and the time filter's default window
        // spans the day, so each lists all 3 samples. The 2 subtracted rows are the title and
        // total rows.
        for (const char* button : {"RzToolbarButton7", "RzToolbarButton6"}) {
            WhenModalOpens([&](QWidget& dialog) {
                const char* confirm =
                    qobject_cast<TForm_Warn*>(&dialog) ? "RzButton_Confirm" : "Button_Confirm";
                ConfirmAndInspectList(dialog, confirm, [&](TForm_Select& list) {
                    listed = static_cast<int>(list.RowCount()) - 2;
                });
            });
            press(button);
            QCOMPARE(listed, 3);
        }
    }
};

} // namespace joltscope

QTEST_MAIN(joltscope::SelectionDialogsTest)
#include "selection_dialogs_test.moc"
