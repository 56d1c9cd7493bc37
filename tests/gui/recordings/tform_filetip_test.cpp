// The reading tip: its look, and that it can be closed only once the file was refused.
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include "gui/recordings/tform_filetip.h"

namespace joltscope {

// Each slot builds its own tip on the stack.
class FileTipTest : public QObject {
    Q_OBJECT

private slots:
    void looksAsTheReadingTip() {
        TForm_FileTip tip;
        QCOMPARE(tip.windowTitle(), QStringLiteral("提示框"));
        QCOMPARE(tip.size(), QSize(266, 91));
        QVERIFY(tip.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        auto* label = tip.findChild<QLabel*>(QStringLiteral("RzLabel_Show"));
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), QStringLiteral("正在读取文件，请稍等..."));
        // A new tip starts out in the reading state.
        QVERIFY(tip.IsReading());
    }

    void closesOnlyAfterTheFileWasRefused() {
        TForm_FileTip tip;
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        tip.ShowProgress(50, 200);
        // The bar is read directly rather than through Progress().
        QCOMPARE(tip.findChild<QProgressBar*>()->value(), 250);

        // While the tip is reading, neither close() nor Escape hides it.
        tip.close();
        QTest::keyClick(&tip, Qt::Key_Escape);
        QVERIFY(tip.isVisible());

        // Refusing the file switches the text, keeps the reason, and hides the bar; only after
        // this does close() work.
        tip.ShowFailed(QStringLiteral("record 1 (byte offset 256): kind 2"));
        QCOMPARE(tip.Text(), QStringLiteral("文件无效"));
        QCOMPARE(tip.Reason(), QStringLiteral("record 1 (byte offset 256): kind 2"));
        QVERIFY(tip.findChild<QProgressBar*>()->isHidden());
        tip.close();
        QVERIFY(tip.isHidden());

        // Going back to reading clears the reason and the progress that the refusal left.
        tip.ShowReading();
        QCOMPARE(tip.Text(), QStringLiteral("正在读取文件，请稍等..."));
        QCOMPARE(tip.Reason(), QString());
        QCOMPARE(tip.Progress(), 0);
    }
};

} // namespace joltscope

QTEST_MAIN(joltscope::FileTipTest)
#include "tform_filetip_test.moc"
