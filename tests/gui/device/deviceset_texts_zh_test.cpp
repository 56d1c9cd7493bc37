// The device settings window of the Simplified-Chinese edition speaks its texts and opens on
// the page "Time".
#include <QLineEdit>
#include <QTabWidget>

#include <fstream>

#include "device_window.h"
#include "gui/app/edition.h"
#include "gui/app/edition_texts.h"
#include "support/modal_answerer.h"

namespace joltscope {

using namespace testing;

class DeviceSetTextsZhTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the test functions, so the edition and the translations are in place before
    // any window is built.
    void initTestCase() {
        SetEdition(Edition::SimplifiedChinese);
        InstallChineseTexts(*QCoreApplication::instance(), QStringLiteral(CHINESE_TEXTS));
    }

    void MessagesAndStatusAreChinese() {
        ModalAnswerer answerer;
        {
            // No recorders, in its own scope so this window is gone before the second one
            // searches.
            Recorders none;
            TForm_DeviceSet window(LinksOf(none));
            QTRY_VERIFY_WITH_TIMEOUT(Idle(window), 10000);
            QCOMPARE(Control<QTabWidget>(window, "RzPageControl2").currentWidget()->objectName(),
                     QStringLiteral("TabSheet_Time"));
            // Two answers for the two clicks below, both refused because nothing is connected.
            answerer.AnswerMessage(QMessageBox::Ok);
            answerer.AnswerMessage(QMessageBox::Ok);
            Click(window, "RzButton_SetThreshold");
            Click(window, "RzButton_DevExportConfig");
        }

        Recorders recorders;
        // The recorder refuses the thresholds, so both the trigger setting and the import fail on
        // that command.
        recorders.Plug("JS-0001", {"--refuse", "SetThresholds"});
        TForm_DeviceSet window(LinksOf(recorders));
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), 10000);
        QCOMPARE(TextOf(window, "RzLabel_DevState"), QStringLiteral("连接"));
        answerer.AnswerMessage(QMessageBox::Ok);
        Click(window, "RzButton_SetThreshold");
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), 10000);

        Control<QLineEdit>(window, "RzEdit_Password").setText(QStringLiteral("vplm37"));
        const std::filesystem::path file = recorders.dir_ / "a.config";
        // A zero-filled file of the record's size passes the size check, so the import goes on to
        // send commands.
        std::ofstream(file, std::ios::binary) << std::string(kDeviceInfoSize, '\0');
        answerer.AnswerFileDialog(Text(file));
        answerer.AnswerMessage(QMessageBox::Ok);
        Click(window, "RzButton_DevImportConfig");
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), 10000);

        // Messages from both windows accumulate in the one answerer, in the order of the clicks.
        QCOMPARE(answerer.messages(),
                 (QStringList{"未与设备连接", "没有连接仪器", "设置触发值 失败",
                              "导入配置失败\n以下命令失败: SetThresholds"}));
        QVERIFY(answerer.allAnswered());
    }
};

} // namespace joltscope

QTEST_MAIN(joltscope::DeviceSetTextsZhTest)
#include "deviceset_texts_zh_test.moc"
