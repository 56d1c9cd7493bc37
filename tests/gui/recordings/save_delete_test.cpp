// Saving and deleting checked card files, with every question answered as a user would.
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <fstream>
#include <iterator>

#include "gui/recordings/file_tree_controller.h"
#include "gui/recordings/save_delete_controller.h"
#include "gui/recordings/tform_savefile.h"
#include "gui/recordings/volume_watcher.h"
#include "support/modal_answerer.h"
#include "support/system_root_fixture.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

namespace fs = std::filesystem;
using testing::ModalAnswerer;
using testing::TempDir;
using testing::WriteTextFile;

// Gives a path as the QString that AddVolume and the file dialog answers take.
QString Text(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// Raw bytes of the whole file; a file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Names directly in the folder, sorted so the check does not depend on iteration order.
QStringList FolderNames(const fs::path& folder) {
    QStringList names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.append(QString::fromStdString(entry.path().filename().string()));
    names.sort();
    return names;
}

// A window with the card file tree, the two commands and card folders in a test folder.
struct Window {
    // dir is declared before watcher, so its path exists when the watcher is built. The layout and
    // both controllers take widget as their Qt parent and are deleted with it. fileTree must exist
    // before commands, which works on it.
    Window()
        : watcher(dir.path()) {
        new QVBoxLayout(&widget);
        // Putting the tree in widget's layout makes the tree a child of widget, so findChild on
        // widget also reaches what the commands create under it.
        widget.layout()->addWidget(&tree);
        fileTree = new FileTreeController(&tree, &watcher, &widget);
        commands = new SaveDeleteController(fileTree, &widget);
    }
    fs::path Card(const std::string& name) const { return dir / name; }
    // Adds a card folder as a volume directly, without the watcher, so no system root fixture is
    // needed.
    void AddCard(const std::string& name) { fileTree->AddVolume(Text(Card(name))); }
    // Checks each file node of that volume whose text matches; if none matches, the tree is
    // unchanged.
    void Check(int volume, const QString& file) {
        QTreeWidgetItem* node = tree.topLevelItem(volume);
        for (int i = 0; i < node->childCount(); ++i) {
            if (node->child(i)->text(0) == file)
                node->child(i)->setCheckState(0, Qt::Checked);
        }
    }

    TempDir dir;
    QWidget widget;
    QTreeWidget tree;
    VolumeWatcher watcher;
    FileTreeController* fileTree = nullptr;
    SaveDeleteController* commands = nullptr;
};

} // namespace

class SaveDeleteTest : public QObject {
    Q_OBJECT

private slots:
    // With no volumes, both commands say the list is empty. After a card is added with nothing
    // checked, each asks the user to choose. The answers are queued ahead because each box is
    // modal.
    void tellsWhenThereIsNothingToWorkOn() {
        Window window;
        ModalAnswerer answerer;
        answerer.AnswerMessage(QMessageBox::Ok);
        answerer.AnswerMessage(QMessageBox::Ok);
        window.commands->SaveCheckedFiles();
        window.commands->DeleteCheckedFiles();
        WriteTextFile(window.Card("E") / "A.BIN", "recording");
        window.AddCard("E");
        answerer.AnswerMessage(QMessageBox::Ok);
        answerer.AnswerMessage(QMessageBox::Ok);
        window.commands->SaveCheckedFiles();
        window.commands->DeleteCheckedFiles();
        // Four warnings in call order, none of them unexpected to the answerer.
        QCOMPARE(answerer.messages(), (QStringList{"There is no item in the file list",
                                                   "There is no item in the file list",
                                                   "Please choose the file you want to save",
                                                   "Please choose the file you want to delete"}));
        QCOMPARE(answerer.icons(), QList<QMessageBox::Icon>(4, QMessageBox::Warning));
        QVERIFY(answerer.unexpected().isEmpty());
    }

    // The destination folder is the source reached plainly, through a symlink and through
    // "E/../E". Each counts as the same folder, so success is reported with A.BIN unchanged and no
    // copy beside it.
    void savingOntoTheSourceCopiesNothingWhateverThePathText() {
        Window window;
        WriteTextFile(window.Card("E") / "A.BIN", "recording");
        fs::create_directory_symlink(window.Card("E"), window.dir / "E-link");
        window.AddCard("E");
        window.Check(0, "A.BIN");
        for (const char* folder : {"E", "E-link", "E/../E"}) {
            ModalAnswerer answerer;
            answerer.AnswerFileDialog(Text(window.dir / folder / "111"));
            answerer.AnswerMessage(QMessageBox::Ok);
            window.commands->SaveCheckedFiles();
            QCOMPARE(answerer.messages(), QStringList{"Save successed"});
            QCOMPARE(answerer.icons(), QList{QMessageBox::Information});
            QVERIFY(answerer.allAnswered());
            QCOMPARE(ReadFile(window.Card("E") / "A.BIN"), "recording");
            QCOMPARE(FolderNames(window.Card("E")), QStringList{"A.BIN"});
        }
    }

    // Both volume nodes are checked whole. E's A.BIN is saved first, so F's A.BIN meets it and the
    // overwrite question appears once per run.
    void asksBeforeASecondFileOfTheSameNameReplacesTheFirst() {
        for (const auto answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
            Window window;
            WriteTextFile(window.Card("E") / "A.BIN", "from E");
            WriteTextFile(window.Card("F") / "A.BIN", "from F");
            WriteTextFile(window.Card("F") / "B.BIN", "B from F");
            window.AddCard("E");
            window.AddCard("F");
            window.tree.topLevelItem(0)->setCheckState(0, Qt::Checked);
            window.tree.topLevelItem(1)->setCheckState(0, Qt::Checked);
            fs::create_directories(window.dir / "saved");

            QStringList progressTexts;
            // The save dialog is found under widget while copies run; progress texts are gathered
            // per copyProgress signal.
            connect(window.commands, &SaveDeleteController::copyProgress, [&] {
                progressTexts.append(window.widget.findChild<TForm_SaveFile*>()->ProgressText());
            });
            ModalAnswerer answerer;
            answerer.AnswerFileDialog(Text(window.dir / "saved/111"));
            answerer.AnswerMessage(answer);
            answerer.AnswerMessage(QMessageBox::Ok);
            window.commands->SaveCheckedFiles();

            QCOMPARE(answerer.messages(),
                     (QStringList{"A.BIN has been there, do you want to overlay it?",
                                  "Save successed"}));
            QCOMPARE(answerer.icons(), (QList{QMessageBox::Warning, QMessageBox::Information}));
            // Ok replaces E's copy with F's, and Cancel keeps E's; B.BIN is saved in both runs.
            QCOMPARE(ReadFile(window.dir / "saved/A.BIN"),
                     answer == QMessageBox::Ok ? "from F" : "from E");
            QCOMPARE(ReadFile(window.dir / "saved/B.BIN"), "B from F");
            QCOMPARE(FolderNames(window.dir / "saved"), (QStringList{"A.BIN", "B.BIN"}));
            QVERIFY(progressTexts.contains("Saving file:B.BIN"));
            // After the save, the dialog no longer exists under widget.
            QVERIFY(window.widget.findChild<TForm_SaveFile*>() == nullptr);
        }
    }

    // The card is pulled out while a file is copied: its source stops short.
    void anInterruptedCopyKeepsTheOldFileAndSaysThatFileFailed() {
        Window window;
        // A large source makes the copy take several progress steps, so the handler can cut it
        // partway.
        WriteTextFile(window.Card("E") / "A.BIN", std::string(1'000'000, 'n'));
        WriteTextFile(window.Card("E") / "B.BIN", "B");
        WriteTextFile(window.dir / "saved/A.BIN", "older copy");
        window.AddCard("E");
        window.tree.topLevelItem(0)->setCheckState(0, Qt::Checked);
        // The first progress signal truncates A.BIN to 1000 bytes, as a pulled card would; the
        // size check keeps later signals from doing it again.
        connect(window.commands, &SaveDeleteController::copyProgress, [&] {
            if (fs::file_size(window.Card("E") / "A.BIN") > 1000)
                fs::resize_file(window.Card("E") / "A.BIN", 1000);
        });

        ModalAnswerer answerer;
        answerer.AnswerFileDialog(Text(window.dir / "saved/111"));
        // Three answers, in order: to the overwrite question, to the failure notice and to the
        // closing message.
        answerer.AnswerMessage(QMessageBox::Ok);
        answerer.AnswerMessage(QMessageBox::Ok);
        answerer.AnswerMessage(QMessageBox::Ok);
        window.commands->SaveCheckedFiles();

        QCOMPARE(answerer.messages(),
                 (QStringList{"A.BIN has been there, do you want to overlay it?",
                              "A.BINsave failed", "Save successed"}));
        // The cut copy leaves the older saved file untouched, and the next file, B.BIN, is still
        // saved.
        QCOMPARE(ReadFile(window.dir / "saved/A.BIN"), "older copy");
        QCOMPARE(ReadFile(window.dir / "saved/B.BIN"), "B");
        QCOMPARE(FolderNames(window.dir / "saved"), (QStringList{"A.BIN", "B.BIN"}));
    }

    void cancellingTheFolderDialogDoesNothing() {
        Window window;
        WriteTextFile(window.Card("E") / "A.BIN", "recording");
        window.AddCard("E");
        window.Check(0, "A.BIN");
        ModalAnswerer answerer;
        // An empty answer stands for a cancelled dialog; the command then shows no message at all.
        answerer.AnswerFileDialog({});
        window.commands->SaveCheckedFiles();
        QVERIFY(answerer.allAnswered());
        QVERIFY(answerer.messages().isEmpty());
    }

    // A.BIN disappears after being checked. Delete reports it as failed, deletes B.BIN and
    // refreshes the node, leaving only C.BIN in both the folder and the tree.
    void deletesCheckedFilesReportsTheOnesAlreadyGoneAndListsWhatIsLeft() {
        Window window;
        for (const char* name : {"A.BIN", "B.BIN", "C.BIN"})
            WriteTextFile(window.Card("E") / name, "recording");
        window.AddCard("E");
        window.Check(0, "A.BIN");
        window.Check(0, "B.BIN");
        fs::remove(window.Card("E") / "A.BIN");

        ModalAnswerer answerer;
        answerer.AnswerMessage(QMessageBox::Ok);
        answerer.AnswerMessage(QMessageBox::Ok);
        answerer.AnswerMessage(QMessageBox::Ok);
        window.commands->DeleteCheckedFiles();

        QCOMPARE(answerer.messages(),
                 (QStringList{"Are you sure to delete the file you choose,and please save it "
                              "before deletion",
                              "Delete file:A.BINfail", "Deletion operation is finished"}));
        // The confirmation, the failure and the closing message all carry the warning icon.
        QCOMPARE(answerer.icons(), QList<QMessageBox::Icon>(3, QMessageBox::Warning));
        QCOMPARE(FolderNames(window.Card("E")), QStringList{"C.BIN"});
        QCOMPARE(window.tree.topLevelItem(0)->childCount(), 1);
        QCOMPARE(window.tree.topLevelItem(0)->child(0)->text(0), "C.BIN");
    }

    // Cancel on the confirmation ends the command before deleting, so only that question is shown.
    void deletesNothingWhenTheQuestionIsCancelled() {
        Window window;
        WriteTextFile(window.Card("E") / "A.BIN", "recording");
        window.AddCard("E");
        window.Check(0, "A.BIN");
        ModalAnswerer answerer;
        answerer.AnswerMessage(QMessageBox::Cancel);
        window.commands->DeleteCheckedFiles();
        QCOMPARE(answerer.messages().size(), 1);
        QVERIFY(fs::exists(window.Card("E") / "A.BIN"));
    }
};

} // namespace joltscope

// QTEST_MAIN supplies main and runs each private slot of SaveDeleteTest.
QTEST_MAIN(joltscope::SaveDeleteTest)
#include "save_delete_test.moc"
