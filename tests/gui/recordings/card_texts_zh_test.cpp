// The card commands of the Simplified-Chinese edition speak its texts.
#include <QSignalSpy>

#include "card_window.h"
#include "gui/app/edition_texts.h"
#include "gui/recordings/tform_savefile.h"
#include "support/modal_answerer.h"

namespace joltscope {

using namespace testing;

class CardTextsZhTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the test slot, so every window built below already speaks the texts from
    // CHINESE_TEXTS.
    void initTestCase() {
        InstallChineseTexts(*QCoreApplication::instance(), QStringLiteral(CHINESE_TEXTS));
    }

    // Each answer is queued before the command that shows its dialog and is used in order; the
    // final list must hold every message in the order shown.
    void everyQuestionAndMessageIsChinese() {
        ModalAnswerer answerer;
        {
            // A system root in an empty temporary folder makes the main form fail to read the
            // card; the block ends so that form is destroyed before the windows below.
            TempDir noSystem;
            ProgramOptions options;
            options.systemRoot = Text(noSystem.path());
            answerer.AnswerMessage(QMessageBox::Ok);
            TForm_Main unreadable(options);
        }
        Window empty;
        empty.Open();
        answerer.AnswerMessage(QMessageBox::Ok);
        empty.Save();

        Window window;
        WriteTextFile(window.Card("E") / "A.BIN", "from E");
        WriteTextFile(window.Card("E") / "B.BIN", "B from E");
        WriteTextFile(window.dir / "saved/A.BIN", "older");
        // Opening shows no message; the two answers queued after it are used by Save and Delete
        // with nothing checked.
        window.Open({"E"});
        answerer.AnswerMessage(QMessageBox::Ok);
        answerer.AnswerMessage(QMessageBox::Ok);
        window.Save();
        window.Delete();

        window.tree->topLevelItem(0)->setCheckState(0, Qt::Checked);
        QStringList progress;
        // Records the save dialog's title and progress text on each copy step; a single entry for
        // B.BIN is expected, since the Cancel answer to the question about the existing A.BIN
        // leaves that file out.
        connect(window.Commands(), &SaveDeleteController::copyProgress, [&] {
            const auto* shown = window.main->findChild<TForm_SaveFile*>();
            progress.append(shown->windowTitle() + " " + shown->ProgressText());
        });
        answerer.AnswerFileDialog(Text(window.dir / "saved/111"));
        answerer.AnswerMessage(QMessageBox::Cancel);
        answerer.AnswerMessage(QMessageBox::Ok);
        window.Save();

        // B.BIN is removed from the card first, so deleting it fails and its failure message comes
        // between the confirmation and the completion message.
        std::filesystem::remove(window.Card("E") / "B.BIN");
        answerer.AnswerMessage(QMessageBox::Ok);
        answerer.AnswerMessage(QMessageBox::Ok);
        answerer.AnswerMessage(QMessageBox::Ok);
        window.Delete();

        QCOMPARE(answerer.messages(),
                 (QStringList{"读取TF卡失败", "文件列表中无文件", "请选择您想保存的文件",
                              "请选择您想删除的文件", "A.BIN文件已经存在，是否覆盖？", "保存完成",
                              "您是否确定删除选中的文件? 删除前请注意保存", "删除文件:B.BIN失败",
                              "删除完成"}));
        QCOMPARE(progress, QStringList{"保存 正在保存文件:B.BIN"});
        // No queued answer may be left unused.
        QVERIFY(answerer.allAnswered());
    }
};

} // namespace joltscope

QTEST_MAIN(joltscope::CardTextsZhTest)
#include "card_texts_zh_test.moc"
