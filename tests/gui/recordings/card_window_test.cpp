// The card file tree of the main window, and saving and deleting checked card files through
// the toolbar, with every question answered as a user would.
#include "card_window.h"
#include "gui/recordings/tform_savefile.h"
#include "support/modal_answerer.h"
#include "support/recording_builder.h"
#include "support/refusal_watcher.h"

namespace joltscope {

using namespace testing;
using Bus = SystemRootFixture::Bus;

class CardWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Two USB sticks exist but only sdb1 (8:17) is mounted at start, so STICK is the only card
    // volume then. The card folder is given as "E/../E", yet the tool tip must equal the plain E
    // path, so the window lists card folders by their normalized path. Card volumes come before
    // card folders.
    void listsCardVolumesThenCardFoldersAndFollowsVolumesThatComeAndGo() {
        Window window;
        window.system.AddDisk("sdb", 8, 16, Bus::Usb, true);
        window.system.AddPartition("sdb", "sdb1", 8, 17);
        window.system.AddDisk("sdc", 8, 32, Bus::Usb, true);
        window.system.AddPartition("sdc", "sdc1", 8, 33);
        window.system.SetMounts({{8, 17, "/media/STICK"}});
        WriteTextFile(window.system.Folder("/media/STICK") / "S.BIN", "recording");
        // LATE gets its file before it is mounted, so the file is already there when the volume
        // arrives.
        WriteTextFile(window.system.Folder("/media/LATE") / "L.BIN", "recording");
        WriteTextFile(window.Card("E") / "A.BIN", "recording");
        window.Open({"E/../E"});
        const QString stick = Text(window.system.Folder("/media/STICK"));
        const QString late = Text(window.system.Folder("/media/LATE"));
        const QString card = Text(window.Card("E"));
        QCOMPARE(VolumeTexts(*window.tree), (QStringList{stick, card}));

        // Mounting sdc1 (8:33) adds LATE. QTRY_COMPARE polls because the window notices mount
        // changes only later. The new node goes to the end, after the card folder.
        window.system.SetMounts({{8, 17, "/media/STICK"}, {8, 33, "/media/LATE"}});
        QTRY_COMPARE(VolumeTexts(*window.tree), (QStringList{stick, card, late}));
        // Dropping STICK's mount removes only its node; the card folder and LATE keep their order.
        window.system.SetMounts({{8, 33, "/media/LATE"}});
        QTRY_COMPARE(VolumeTexts(*window.tree), (QStringList{card, late}));
    }

    // Only regular, non-hidden files directly in the folder are listed: .hidden.BIN and the DATA
    // subfolder are left out, while README.TXT is kept even though it is not a recording.
    void aDoubleClickOnAFileNodeOpensItsRecordingAndOnlyFilesAreListed() {
        Window window;
        WriteTextFile(window.Card("E") / "A.BIN", "recording");
        // B.BIN is built as a real recording so that it opens, whereas A.BIN and README.TXT are
        // plain text.
        RecordingBuilder().Periodic({8, 0, 0}).WriteTo(window.Card("E") / "B.BIN");
        WriteTextFile(window.Card("E") / "README.TXT", "not a recording");
        WriteTextFile(window.Card("E") / ".hidden.BIN", "hidden");
        WriteTextFile(window.Card("E") / "DATA/C.BIN", "in a folder");
        window.Open({"E"});
        QTreeWidgetItem* volume = window.tree->topLevelItem(0);
        QCOMPARE(FileTexts(volume), (QStringList{"A.BIN", "B.BIN", "README.TXT"}));

        // A double click is a press and a release, then the second press.
        const auto doubleClick = [&](QTreeWidgetItem* item) {
            // Mouse events go to the viewport, so the item's rectangle centre in viewport
            // coordinates is where both clicks land.
            const QPoint centre = window.tree->visualItemRect(item).center();
            QTest::mouseClick(window.tree->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(window.tree->viewport(), Qt::LeftButton, {}, centre);
        };
        const QString opened = Text(window.Card("E") / "B.BIN");
        // Files are sorted A.BIN, B.BIN, README.TXT, so child 1 is the recording.
        doubleClick(volume->child(1));
        QCOMPARE(window.main->CurrentRecordingPath(), opened);

        // The watcher is attached before README.TXT is double-clicked, so the first refusal text
        // it collects belongs to that file.
        RefusalWatcher refusal(*window.main->findChild<TForm_FileTip*>());
        doubleClick(volume->child(2));
        // README.TXT is refused, and the recording opened before stays current.
        QCOMPARE(refusal.texts().value(0), "文件无效");
        QCOMPARE(window.main->CurrentRecordingPath(), opened);

        doubleClick(volume); // folds the node, opens nothing
        QCOMPARE(window.main->CurrentRecordingPath(), opened);
    }

    // With no card folders and no card volumes, both commands say the list is empty. With a card
    // listed but nothing checked, each asks for a choice. Every answer is queued before the
    // command because each message box is modal and blocks until answered.
    void tellsWhenThereIsNothingToWorkOn() {
        Window empty;
        empty.Open();
        ModalAnswerer answerer;
        answerer.AnswerMessage(QMessageBox::Ok);
        answerer.AnswerMessage(QMessageBox::Ok);
        empty.Save();
        empty.Delete();
        Window window;
        WriteTextFile(window.Card("E") / "A.BIN", "recording");
        window.Open({"E"});
        answerer.AnswerMessage(QMessageBox::Ok);
        answerer.AnswerMessage(QMessageBox::Ok);
        window.Save();
        window.Delete();
        // Four messages in call order: the empty window's save and delete, then the card window's
        // save and delete.
        QCOMPARE(answerer.messages(), (QStringList{"There is no item in the file list",
                                                   "There is no item in the file list",
                                                   "Please choose the file you want to save",
                                                   "Please choose the file you want to delete"}));
        QCOMPARE(answerer.icons(), QList<QMessageBox::Icon>(4, QMessageBox::Warning));
        QVERIFY(answerer.unexpected().isEmpty());
    }

    // The destination is the source folder reached three ways: plainly, through a symlink and
    // through a dotted path. All three name the same directory. Save still reports success, but
    // A.BIN keeps its content and no other file appears.
    void savingOntoTheSourceCopiesNothingWhateverThePathText() {
        Window window;
        WriteTextFile(window.Card("E") / "A.BIN", "recording");
        fs::create_directory_symlink(window.Card("E"), window.dir / "E-link");
        window.Open({"E"});
        window.Check(0, "A.BIN");
        for (const char* folder : {"E", "E-link", "E/../E"}) {
            ModalAnswerer answerer;
            // The chosen path ends in "111", inside the folder; that folder becomes the
            // destination, as the other save tests show with saved/111 filling saved.
            answerer.AnswerFileDialog(Text(window.dir / folder / "111"));
            answerer.AnswerMessage(QMessageBox::Ok);
            window.Save();
            QCOMPARE(answerer.messages(), QStringList{"Save successed"});
            QCOMPARE(answerer.icons(), QList{QMessageBox::Information});
            QVERIFY(answerer.allAnswered());
            QCOMPARE(ReadFile(window.Card("E") / "A.BIN"), "recording");
            QCOMPARE(FolderNames(window.Card("E")), QStringList{"A.BIN"});
        }
    }

    void asksBeforeASecondFileOfTheSameNameReplacesTheFirst() {
        // Runs once with Cancel and once with Ok to the overwrite question, each with a fresh
        // window and folders.
        for (const auto answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
            Window window;
            WriteTextFile(window.Card("E") / "A.BIN", "from E");
            WriteTextFile(window.Card("F") / "A.BIN", "from F");
            WriteTextFile(window.Card("F") / "B.BIN", "B from F");
            window.Open({"E", "F"});
            // Checking a volume node checks all its files. E's A.BIN is saved before F's, so only
            // the second A.BIN meets an existing file.
            window.tree->topLevelItem(0)->setCheckState(0, Qt::Checked);
            window.tree->topLevelItem(1)->setCheckState(0, Qt::Checked);
            fs::create_directories(window.dir / "saved");

            QStringList progressTexts;
            // Reads the save dialog's progress text on each copyProgress signal, while the dialog
            // still exists as a child of the main window.
            connect(window.Commands(), &SaveDeleteController::copyProgress, [&] {
                progressTexts.append(window.main->findChild<TForm_SaveFile*>()->ProgressText());
            });
            ModalAnswerer answerer;
            answerer.AnswerFileDialog(Text(window.dir / "saved/111"));
            answerer.AnswerMessage(answer);
            answerer.AnswerMessage(QMessageBox::Ok);
            window.Save();

            QCOMPARE(answerer.messages(),
                     (QStringList{"A.BIN has been there, do you want to overlay it?",
                                  "Save successed"}));
            QCOMPARE(answerer.icons(), (QList{QMessageBox::Warning, QMessageBox::Information}));
            // Ok lets F's copy replace E's. Cancel keeps E's and skips only that file, so B.BIN is
            // copied either way.
            QCOMPARE(ReadFile(window.dir / "saved/A.BIN"),
                     answer == QMessageBox::Ok ? "from F" : "from E");
            QCOMPARE(ReadFile(window.dir / "saved/B.BIN"), "B from F");
            QCOMPARE(FolderNames(window.dir / "saved"), (QStringList{"A.BIN", "B.BIN"}));
            QVERIFY(progressTexts.contains("Saving file:B.BIN"));
            // The save dialog is gone from the main window once the save ends.
            QVERIFY(window.main->findChild<TForm_SaveFile*>() == nullptr);
        }
    }

    // The card is pulled out while a file is copied: its source stops short.
    void anInterruptedCopyKeepsTheOldFileAndSaysThatFileFailed() {
        Window window;
        // At 1,000,000 bytes, A.BIN takes more than one progress step, so the handler below can
        // cut its source mid-copy.
        WriteTextFile(window.Card("E") / "A.BIN", std::string(1'000'000, 'n'));
        WriteTextFile(window.Card("E") / "B.BIN", "B");
        WriteTextFile(window.dir / "saved/A.BIN", "older copy");
        window.Open({"E"});
        window.tree->topLevelItem(0)->setCheckState(0, Qt::Checked);
        // On a progress signal, the source is cut to 1000 bytes. The size check makes the cut
        // happen once, and later signals (also during B.BIN) leave it alone.
        connect(window.Commands(), &SaveDeleteController::copyProgress, [&] {
            if (fs::file_size(window.Card("E") / "A.BIN") > 1000)
                fs::resize_file(window.Card("E") / "A.BIN", 1000);
        });

        ModalAnswerer answerer;
        answerer.AnswerFileDialog(Text(window.dir / "saved/111"));
        // Three answers: one to the overwrite question, one to the failure notice for A.BIN, one
        // to the closing success message.
        answerer.AnswerMessage(QMessageBox::Ok);
        answerer.AnswerMessage(QMessageBox::Ok);
        answerer.AnswerMessage(QMessageBox::Ok);
        window.Save();

        QCOMPARE(answerer.messages(),
                 (QStringList{"A.BIN has been there, do you want to overlay it?",
                              "A.BINsave failed", "Save successed"}));
        // The failed copy leaves the existing saved A.BIN as it was, and B.BIN is still saved
        // after it.
        QCOMPARE(ReadFile(window.dir / "saved/A.BIN"), "older copy");
        QCOMPARE(ReadFile(window.dir / "saved/B.BIN"), "B");
        QCOMPARE(FolderNames(window.dir / "saved"), (QStringList{"A.BIN", "B.BIN"}));
    }

    void cancellingTheFolderDialogDoesNothing() {
        Window window;
        WriteTextFile(window.Card("E") / "A.BIN", "recording");
        window.Open({"E"});
        window.Check(0, "A.BIN");
        ModalAnswerer answerer;
        // An empty path stands for a cancelled dialog. No message follows, and every queued answer
        // is used.
        answerer.AnswerFileDialog({});
        window.Save();
        QVERIFY(answerer.allAnswered());
        QVERIFY(answerer.messages().isEmpty());
    }

    // A.BIN is removed after it was checked, so the tree still lists it. Delete reports that file
    // as failed, removes B.BIN, and the tree then shows only what is left.
    void deletesCheckedFilesReportsTheOnesAlreadyGoneAndListsWhatIsLeft() {
        Window window;
        for (const char* name : {"A.BIN", "B.BIN", "C.BIN"})
            WriteTextFile(window.Card("E") / name, "recording");
        window.Open({"E"});
        window.Check(0, "A.BIN");
        window.Check(0, "B.BIN");
        fs::remove(window.Card("E") / "A.BIN");

        ModalAnswerer answerer;
        answerer.AnswerMessage(QMessageBox::Ok);
        answerer.AnswerMessage(QMessageBox::Ok);
        answerer.AnswerMessage(QMessageBox::Ok);
        window.Delete();

        QCOMPARE(answerer.messages(),
                 (QStringList{"Are you sure to delete the file you choose,and please save it "
                              "before deletion",
                              "Delete file:A.BINfail", "Deletion operation is finished"}));
        // All three messages, the confirmation included, carry the warning icon.
        QCOMPARE(answerer.icons(), QList<QMessageBox::Icon>(3, QMessageBox::Warning));
        QCOMPARE(FolderNames(window.Card("E")), QStringList{"C.BIN"});
        QCOMPARE(window.tree->topLevelItem(0)->childCount(), 1);
        QCOMPARE(window.tree->topLevelItem(0)->child(0)->text(0), "C.BIN");
    }

    // Cancel on the confirmation stops the command before any file is touched, so that question is
    // the only message.
    void deletesNothingWhenTheQuestionIsCancelled() {
        Window window;
        WriteTextFile(window.Card("E") / "A.BIN", "recording");
        window.Open({"E"});
        window.Check(0, "A.BIN");
        ModalAnswerer answerer;
        answerer.AnswerMessage(QMessageBox::Cancel);
        window.Delete();
        QCOMPARE(answerer.messages().size(), 1);
        QVERIFY(fs::exists(window.Card("E") / "A.BIN"));
    }
};

} // namespace joltscope

// QTEST_MAIN supplies main, which creates the application object and runs every private slot as a
// test.
QTEST_MAIN(joltscope::CardWindowTest)
#include "card_window_test.moc"
