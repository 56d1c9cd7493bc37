// The file search from the main window's "Filter" button: the dialog's checks, the search
// over the checked files of a card with its progress, and the check marks it leaves.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "gui/selection/tform_filterfile.h"
#include "recordings/card_window.h"
#include "support/modal_answerer.h"
#include "support/modal_windows.h"
#include "support/named_control.h"
#include "support/recording_builder.h"

namespace joltscope {
namespace {

using namespace testing;

// Writes a recording of 512 trigger samples stamped 09:00:00, each with g as its first value and
// 0.0 for the next two. It creates the parent folder first so that a card volume not made yet can
// take the file.
void Shocked(const fs::path& path, double g) {
    fs::create_directories(path.parent_path());
    RecordingBuilder builder;
    for (int i = 0; i < 512; ++i)
        builder.Trigger({9, 0, 0}, g, 0.0, 0.0);
    builder.WriteTo(path);
}

// Collects, in tree order, the column-0 texts of a volume item's direct children whose check state
// is exactly Qt::Checked. Partially checked children are left out, and an empty list means no
// child is checked.
QStringList CheckedTexts(const QTreeWidgetItem* volume) {
    QStringList texts;
    for (int i = 0; i < volume->childCount(); ++i) {
        if (volume->child(i)->checkState(0) == Qt::Checked)
            texts.append(volume->child(i)->text(0));
    }
    return texts;
}

// Volume E, left unchecked, and volume F with three recordings and a text file.
void MakeCard(Window& window) {
    Shocked(window.Card("E") / "LOUD.BIN", 100.0);
    Shocked(window.Card("F") / "A.BIN", 0.5);
    Shocked(window.Card("F") / "B.BIN", 100.0); // limited to 16 g
    WriteTextFile(window.Card("F") / "NOTES.TXT", "not a recording");
    RecordingBuilder().Periodic({9, 0, 0}).WriteTo(window.Card("F") / "C.BIN"); // 1 g at most
    // Both volumes are opened, and the tests then reach E as top-level item 0 and F as item 1.
    window.Open({"E", "F"});
}

// One observed progress-bar value paired with the status label's text at that moment. The
// defaulted == lets QCOMPARE check a whole QList of steps at once.
struct ProgressStep {
    int percent;
    QString status;
    bool operator==(const ProgressStep&) const = default;
};

} // namespace

class FileSearchTest : public QObject {
    Q_OBJECT

private slots:
    void checksExactlyTheMatchingFilesOfTheSearchedVolumes() {
        Window window;
        MakeCard(window);
        // LOUD.BIN is checked through the window and then unchecked directly on its tree item, so
        // E has no checked file. Its 100 g must therefore not be searched, and afterwards E itself
        // is expected unchecked.
        window.Check(0, "LOUD.BIN");
        window.tree->topLevelItem(0)->child(0)->setCheckState(0, Qt::Unchecked);
        for (const char* file : {"A.BIN", "B.BIN", "C.BIN", "NOTES.TXT"})
            window.Check(1, file);

        // Both are filled inside the modal callback and read after Click returns, so the callback
        // captures them by reference.
        QList<ProgressStep> steps;
        bool inspected = false;
        WhenModalOpens([&](QWidget& modal) {
            auto* dialog = qobject_cast<TForm_FilterFile*>(&modal);
            QVERIFY(dialog != nullptr);
            auto& bar = Control<QProgressBar>(*dialog, "RzProgressStatus_Rate");
            auto& status = Control<QLabel>(*dialog, "RzLabel_show");
            QCOMPARE(dialog->windowTitle(), "Filter files");
            QCOMPARE(status.text(), "Progress");
            QCOMPARE(bar.value(), 0);
            // Each valueChanged is recorded with the label text read at that same moment. With
            // four checked files on F, each step is 100 / 4 = 25 percent, and the unreadable text
            // file is the one paired with 100.
            connect(&bar, &QProgressBar::valueChanged, [&](int value) {
                steps.append({value, status.text()});
            });
            auto& edit = Control<QLineEdit>(*dialog, "RzEdit_FilterValue");
            edit.clear();
            // B.BIN's 100 g is stored limited to 16 g, so it is expected to meet 16. A.BIN at 0.5
            // g and C.BIN at 1 g at most are not.
            QTest::keyClicks(&edit, "16");
            QTest::mouseClick(&Control<QPushButton>(*dialog, "RzButton_Filter"), Qt::LeftButton);

            // The outcomes come back through the event loop: until then it is searching.
            QVERIFY(dialog->IsSearching());
            QVERIFY(!Control<QPushButton>(*dialog, "RzButton_Filter").isEnabled());
            // While the search runs, both close() and reject() are expected to be ignored, and the
            // dialog stays visible.
            dialog->close();
            dialog->reject();
            QVERIFY(dialog->isVisible());
            QTRY_VERIFY(!dialog->isVisible()); // a match closes it
            QCOMPARE(status.text(), "Filter successed");
            inspected = true;
        });
        window.Click("RzToolbarButton_FilterFile");
        QVERIFY(inspected);

        QCOMPARE(steps,
                 (QList<ProgressStep>{
                     {25, "Progress"}, {50, "Progress"}, {75, "Progress"}, {100, "Read  failed"}}));
        QCOMPARE(CheckedTexts(window.tree->topLevelItem(0)), QStringList{});
        QCOMPARE(window.tree->topLevelItem(0)->checkState(0), Qt::Unchecked);
        // Only the matching file keeps its mark. A.BIN, C.BIN and NOTES.TXT were checked before
        // and are expected to be unchecked now.
        QCOMPARE(CheckedTexts(window.tree->topLevelItem(1)), QStringList{"B.BIN"});
    }

    void withoutAMatchItSaysSoAndUnchecksTheSearchedFiles() {
        Window window;
        MakeCard(window);
        // Only C.BIN is checked, so one file is searched and a single step takes the bar to 100.
        window.Check(1, "C.BIN"); // its periodic samples are tested: 1 g at most
        ModalAnswerer answerer;
        // Five answers are queued: four for refused inputs and one for the no-match message.
        for (int i = 0; i < 5; ++i)
            answerer.AnswerMessage(QMessageBox::Ok);
        bool stayedOpen = false;
        int percentAfterOneFile = -1;
        WhenModalOpens([&](QWidget& dialog) {
            auto& edit = Control<QLineEdit>(dialog, "RzEdit_FilterValue");
            auto& button = Control<QPushButton>(dialog, "RzButton_Filter");
            // "" and "abc" are refused as not numbers, "0" and "16.5" as out of range. "1.5" is
            // accepted but is above C.BIN's 1 g at most, so no file matches.
            for (const char* value : {"", "abc", "0", "16.5", "1.5"}) {
                edit.clear();
                QTest::keyClicks(&edit, value);
                QTest::mouseClick(&button, Qt::LeftButton);
            }
            // The no-match message comes after the search, through the event loop, so the test
            // waits for it. It then waits for the button to be enabled again.
            QTRY_VERIFY(answerer.messages().size() == 5);
            QTRY_VERIFY(button.isEnabled());
            stayedOpen = dialog.isVisible();
            percentAfterOneFile = Control<QProgressBar>(dialog, "RzProgressStatus_Rate").value();
        });
        window.Click("RzToolbarButton_FilterFile");
        QCOMPARE(
            answerer.messages(),
            (QStringList{"Please input number", "Please input number",
                         "Over the range,please input again", "Over the range,please input again",
                         "Not find the file which matches the condition"}));
        QVERIFY(stayedOpen);
        QCOMPARE(percentAfterOneFile, 100);
        // After a search with no match, the searched file is unchecked too.
        QCOMPARE(CheckedTexts(window.tree->topLevelItem(1)), QStringList{});
    }

    void tellsWhenThereIsNothingToSearch() {
        // A window with nothing opened gives the first message. A second window with a card but no
        // checked file gives the second. The one answerer serves both windows, and unexpected()
        // confirms that no other box appeared.
        Window empty;
        empty.Open();
        ModalAnswerer answerer;
        answerer.AnswerMessage(QMessageBox::Ok);
        answerer.AnswerMessage(QMessageBox::Ok);
        empty.Click("RzToolbarButton_FilterFile");
        Window window;
        MakeCard(window);
        window.Click("RzToolbarButton_FilterFile");
        QCOMPARE(answerer.messages(), (QStringList{"There is no item in the file list",
                                                   "Choose item from the file list to filter"}));
        QVERIFY(answerer.unexpected().isEmpty());
    }
};

} // namespace joltscope

QTEST_MAIN(joltscope::FileSearchTest)
#include "file_search_test.moc"
