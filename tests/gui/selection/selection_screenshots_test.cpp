// Saves pictures of the selection dialogs and of a filled selection list, first in the
// English edition, then with the Simplified-Chinese texts, and checks the texts that differ.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/recordings/file_design.h"
#include "gui/app/edition_texts.h"
#include "gui/selection/tform_filterfile.h"
#include "gui/selection/tform_select.h"
#include "gui/selection/tform_timefilter.h"
#include "gui/selection/tform_warn.h"
#include "support/modal_answerer.h"
#include "support/named_control.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::Control;
using testing::ModalAnswerer;
using testing::RecordingBuilder;
using testing::TempDir;

// Periodic samples from 08:00:00, a shock burst at 08:00:05, more periodic samples.
RecordingBuilder ShockRecording() {
    // Five periodic samples from 08:00:00 to 08:00:04, then 512 trigger samples at 08:00:05. Their
    // first value steps from -3.0 to 2.625 g in sixteen steps of 0.375. After them come periodic
    // samples from 08:00:06 to 08:00:35.
    RecordingBuilder builder;
    TimeOfDay time{8, 0, 0};
    for (int i = 0; i < 5; ++i, time = AddOneSecond(time))
        builder.Periodic(time, 0.01 * i, -0.02, 1.0, 21, 48);
    for (int i = 0; i < 512; ++i)
        builder.Trigger(time, 3.0 * ((i % 16) - 8) / 8.0, 1.5, 1.0 - 0.01 * (i % 32), 21, 48);
    for (int i = 0; i < 30; ++i) {
        time = AddOneSecond(time);
        builder.Periodic(time, 0.02, -0.01 * i, 1.0, 22, 47);
    }
    return builder;
}

// Waits for exposure so grab() captures a painted window. It creates SCREENSHOT_DIR/edition and
// writes name.png there, and a failed save reports the path.
void Save(QWidget& window, const QString& edition, const QString& name) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QDir().mkpath(SCREENSHOT_DIR "/" + edition);
    const QString path = SCREENSHOT_DIR "/" + edition + "/" + name + ".png";
    QVERIFY2(window.grab().save(path), qPrintable(path));
}

} // namespace

class SelectionScreenshotsTest : public QObject {
    Q_OBJECT

private slots:
    void savesTheDialogsInBothEditions() {
        TempDir dir;
        FileDesign design;
        QVERIFY(design.OpenFile(ShockRecording().WriteTo(dir / "r.BIN")));
        const auto quiet = RecordingBuilder().Periodic({8, 0, 0}).WriteTo(dir / "QUIET.BIN");
        // The Chinese texts are installed on the application and stay installed, so "en" must run
        // before "zh".
        for (const QString edition : {"en", "zh"}) {
            if (edition == "zh")
                InstallChineseTexts(*QCoreApplication::instance(), QStringLiteral(CHINESE_TEXTS));
            TForm_Warn warn;
            Save(warn, edition, "warn");
            TForm_TimeFilter timeFilter;
            Save(timeFilter, edition, "time-filter");

            TForm_Select& byTime = timeFilter.SelectionList();
            byTime.SetDesign(&design);
            // 08:00:04 to 08:00:06 holds the last sample before the burst, the burst and the first
            // sample after it. At 2.5 g, only the burst's first values go beyond in size.
            byTime.FillByTime({8, 0, 4}, {8, 0, 6});
            Save(byTime, edition, "selection-by-time");
            // Each list is closed before the next one is filled and saved.
            byTime.done(QDialog::Accepted);
            TForm_Select& byValue = warn.SelectionList();
            byValue.SetDesign(&design);
            byValue.FillByWarnValue(2.5F);
            Save(byValue, edition, "selection-by-value");
            byValue.done(QDialog::Accepted);

            TForm_FilterFile search;
            Save(search, edition, "filter-files");
            // QUIET.BIN has one periodic sample, so the search finds no file. The no-match box is
            // answered, and the test waits for the search to end before saving the finished
            // dialog.
            search.SetFileList({QString::fromStdString(quiet.string())});
            ModalAnswerer answerer;
            answerer.AnswerMessage(QMessageBox::Ok);
            QTest::mouseClick(&Control<QPushButton>(search, "RzButton_Filter"), Qt::LeftButton);
            QTRY_VERIFY(!search.IsSearching());
            Save(search, edition, "filter-files-done");
            // Only the Chinese run checks its texts, including the warning dialog's title, which
            // both editions share.
            if (edition == "zh") {
                QCOMPARE(search.windowTitle(), "筛选文件");
                QCOMPARE(Control<QLabel>(search, "RzLabel_show").text(), "筛选完成");
                QCOMPARE(answerer.messages(), QStringList{"没有找到超过该值的文件"});
                QCOMPARE(warn.windowTitle(), "警戒值"); // the same in both editions
            }
        }
    }
};

} // namespace joltscope

QTEST_MAIN(joltscope::SelectionScreenshotsTest)
#include "selection_screenshots_test.moc"
