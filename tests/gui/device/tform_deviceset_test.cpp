// The device settings window against simulated recorders on pseudo-terminals.
#include <QAction>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>

#include <stdexcept>

#include "core/device/device_protocol.h"
#include "device_window.h"
#include "support/modal_answerer.h"

namespace joltscope {

using namespace testing;

namespace {

// Timeout in milliseconds for each QTRY wait.
constexpr int kWait = 10000;

// Each int becomes one byte, so expected request codes and payloads can be written as short lists.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

} // namespace

class DeviceSetTest : public QObject {
    Q_OBJECT

private slots:
    void WithoutRecordersEveryButtonSaysNotConnected() {
        Recorders recorders;
        TForm_DeviceSet window(LinksOf(recorders));
        // Attached after construction; with no recorder found, nothing may be published.
        QSignalSpy published(&window, &TForm_DeviceSet::deviceListPublished);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), kWait);
        QVERIFY(window.DeviceNames().isEmpty());
        QVERIFY(published.isEmpty());
        // The status stays empty until a recorder has been shown.
        QCOMPARE(TextOf(window, "RzLabel_DevState"), QString());

        ModalAnswerer answerer;
        for (const char* button :
             {"RzButton_GetDevTime", "RzButton_SetDevTimeAsLocal", "RzButton_SetDevDateTime",
              "RzButton_SetThreshold", "RzButton_SetTransInfo", "RzButton_DevExportConfig",
              "RzButton_DevImportConfig"}) {
            // One answer per click, queued just before it, since each button refuses at once.
            answerer.AnswerMessage(QMessageBox::Ok);
            Click(window, button);
        }
        QCOMPARE(answerer.messages(), QStringList(7, QStringLiteral("Not connected with device")));
        QCOMPARE(answerer.icons().first(), QMessageBox::Information); // "Get time" informs
        QCOMPARE(answerer.icons()[1], QMessageBox::Critical);
    }

    void TheFirstRecorderIsSelectedAndItsValuesShown() {
        Recorders recorders;
        // A is plugged first, so it is the one selected and read; B is only probed until it is
        // chosen.
        recorders.Plug("A",
                       {"--time", "2015-06-11T10:02:03", "--trigger", "2.0", "--goods", "Glass"});
        recorders.Plug("B");
        TForm_DeviceSet window(LinksOf(recorders));
        QSignalSpy published(&window, &TForm_DeviceSet::deviceListPublished);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), kWait);

        QCOMPARE(window.DeviceNames(), (QStringList{"A", "B"}));
        // Published once, with both names in plugging order.
        QCOMPARE(published.size(), 1);
        QCOMPARE(published[0][0].toStringList(), (QStringList{"A", "B"}));
        QCOMPARE(TextOf(window, "RzLabelSerialNum"), QStringLiteral("A"));
        QCOMPARE(TextOf(window, "RzLabel_DevState"), QStringLiteral("Connected"));
        QCOMPARE(TextOf(window, "RzLabel_SoftVer"), QStringLiteral("V1.02"));
        QCOMPARE(Control<QComboBox>(window, "RzComboBox_ActiveValue").currentText(),
                 QStringLiteral("2.0"));
        QCOMPARE(Control<QLineEdit>(window, "RzEdit_Goods").text(), QStringLiteral("Glass"));
        // Only the prefix is checked because the seconds run on; the format drops leading zeros.
        QVERIFY(Control<QLineEdit>(window, "RzClockStatus_DevDateTime")
                    .text()
                    .startsWith(QStringLiteral("2015/6/11 10:2:")));
        // Probed with the name query, then read in the settings order.
        QCOMPARE(recorders.Codes("A"), Bytes({0x03, 0x01, 0x03, 0x07, 0x09, 0x05, 0x04}));
        // B answered only the probe, so none of its settings were read.
        QCOMPARE(recorders.Codes("B"), Bytes({0x03}));
        // The English edition opens on "Transport", and always on "Client settings".
        QCOMPARE(Control<QTabWidget>(window, "RzPageControl2").currentWidget()->objectName(),
                 QStringLiteral("TabSheet_Transport"));
        QCOMPARE(Control<QTabWidget>(window, "RzPageControl1").currentIndex(), 0);

        // Choosing the other entry reads the other recorder.
        QComboBox& list = Control<QComboBox>(window, "RzComboBox_DevList");
        // setCurrentIndex does not emit activated, which is what a user's choice sends, so the
        // test emits it by hand.
        list.setCurrentIndex(1);
        emit list.activated(1);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), kWait);
        QCOMPARE(TextOf(window, "RzLabelSerialNum"), QStringLiteral("B"));
        QCOMPARE(recorders.Count("B", DeviceCommand::GetSoftwareVersion), 1);
    }

    void ATriggerValueOutsideTheListSelectsNothingAndSetSendsNothing() {
        Recorders recorders;
        recorders.Plug("A", {"--trigger", "0.25"});
        TForm_DeviceSet window(LinksOf(recorders));
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), kWait);
        // 0.25 matches no entry, so no index is selected.
        QCOMPARE(Control<QComboBox>(window, "RzComboBox_ActiveValue").currentIndex(), -1);

        ModalAnswerer answerer;
        answerer.AnswerMessage(QMessageBox::Ok);
        Click(window, "RzButton_SetThreshold");
        // Checked without waiting: the missing choice is refused before anything is sent.
        QCOMPARE(answerer.messages(), QStringList{"Please choose a trigger value"});
        QCOMPARE(recorders.Count("A", DeviceCommand::SetThresholds), 0);
    }

    void SettingTheTriggerValueSendsItWithTheLowerLimitZero() {
        Recorders recorders;
        recorders.Plug("A");
        TForm_DeviceSet window(LinksOf(recorders));
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), kWait);
        Control<QComboBox>(window, "RzComboBox_ActiveValue").setCurrentText(QStringLiteral("1.0"));

        ModalAnswerer answerer;
        answerer.AnswerMessage(QMessageBox::Ok);
        // Stays -1 unless the window reports becoming idle.
        qsizetype messagesWhenIdle = -1;
        // Records how many messages had been shown when the window stops being busy.
        connect(&window, &TForm_DeviceSet::busyChanged, &window, [&](bool busy) {
            if (!busy)
                messagesWhenIdle = answerer.messages().size();
        });
        Click(window, "RzButton_SetThreshold");
        QTRY_COMPARE_WITH_TIMEOUT(answerer.messages(), QStringList{"Set successed"}, kWait);
        // 1.0 goes out as 0x10, followed by a lower limit of zero.
        QCOMPARE(recorders.LastPayload("A", DeviceCommand::SetThresholds), Bytes({0x10, 0x00}));
        // The window stopped looking busy before its message said how the command went.
        QCOMPARE(messagesWhenIdle, 0);
        // The busy label is cleared as well.
        QVERIFY(Control<QLabel>(window, "Label_Busy").text().isEmpty());
    }

    void SettingTheClockSendsTheChosenDateAndTime() {
        Recorders recorders;
        recorders.Plug("A");
        TForm_DeviceSet window(LinksOf(recorders));
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), kWait);
        Control<QDateEdit>(window, "RzDateTimeEdit_Date").setDate(QDate(2016, 3, 1));
        // Index equals value, so hour 7, minute 8, second 9.
        Control<QComboBox>(window, "RzComboBox_Hour").setCurrentIndex(7);
        Control<QComboBox>(window, "RzComboBox_Minute").setCurrentIndex(8);
        Control<QComboBox>(window, "RzComboBox_Second").setCurrentIndex(9);

        ModalAnswerer answerer;
        answerer.AnswerMessage(QMessageBox::Ok);
        Click(window, "RzButton_SetDevDateTime");
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), kWait);
        QCOMPARE(answerer.messages(), QStringList{"Set successed"});
        // The year goes as its last two digits, 2016 as 16, then month, day, hour, minute and
        // second.
        QCOMPARE(recorders.LastPayload("A", DeviceCommand::SetTime), Bytes({16, 3, 1, 7, 8, 9}));
        QCOMPARE(Control<QLineEdit>(window, "RzClockStatus_DevDateTime").text(),
                 QStringLiteral("2016/3/1 7:8:9"));

        // Typed keys do not change the date.
        QTest::keyClick(&Control<QDateEdit>(window, "RzDateTimeEdit_Date"), Qt::Key_Up);
        QCOMPARE(Control<QDateEdit>(window, "RzDateTimeEdit_Date").date(), QDate(2016, 3, 1));
    }

    void CommandsThatFailSaySo_data() {
        QTest::addColumn<QStringList>("fault");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("message");
        // Each row gives a recorder fault as simulator options, the button whose command meets it
        // and the message expected.
        QTest::newRow("clock refused") << QStringList{"--refuse", "SetTime"}
                                       << QByteArray("RzButton_SetDevTimeAsLocal") << "Set failed";
        QTest::newRow("clock query unanswered")
            << QStringList{"--silent", "GetTime"} << QByteArray("RzButton_GetDevTime")
            << "Get time failed";
        QTest::newRow("transport answered with garbage")
            << QStringList{"--garbage", "SetTransportInfo"} << QByteArray("RzButton_SetTransInfo")
            << "Set failed";
        QTest::newRow("trigger answered too late")
            << QStringList{"--late", "SetThresholds:2300"} << QByteArray("RzButton_SetThreshold")
            << "Set failed";
    }
    void CommandsThatFailSaySo() {
        QFETCH(QStringList, fault);
        QFETCH(QByteArray, button);
        QFETCH(QString, message);
        Recorders recorders;
        std::vector<std::string> options;
        for (const QString& option : fault)
            options.push_back(option.toStdString());
        // The fault options are passed to the simulator as command-line options.
        recorders.Plug("A", options);
        TForm_DeviceSet window(LinksOf(recorders));
        ModalAnswerer answerer;
        if (fault.contains("GetTime")) // the reading at selection fails as well
            answerer.AnswerMessage(QMessageBox::Ok);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), kWait);
        // The status before the click; a failed command must leave it unchanged.
        const QString state = TextOf(window, "RzLabel_DevState");

        answerer.AnswerMessage(QMessageBox::Ok);
        Click(window, button.constData());
        // Checked right after the click: the command runs while the test goes on.
        QVERIFY(!Idle(window)); // the window says it is busy
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), kWait);
        QCOMPARE(answerer.messages().last(), message);
        // Command failures show the critical icon.
        QCOMPARE(answerer.icons().last(), QMessageBox::Critical);
        QCOMPARE(TextOf(window, "RzLabel_DevState"), state);
    }

    void ClicksWhileACommandRunsAreIgnored() {
        Recorders recorders;
        // GetTime answers late, keeping the window busy long enough for the clicks below.
        recorders.Plug("A", {"--late", "GetTime:800"});
        TForm_DeviceSet window(LinksOf(recorders));
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), kWait);
        // Counted after the selection read, so only the click's query adds to it.
        const int clockQueries = recorders.Count("A", DeviceCommand::GetTime);

        // No answer is queued: a successful clock read shows no message, and none is expected.
        ModalAnswerer answerer;
        Click(window, "RzButton_GetDevTime");
        QVERIFY(!Control<QPushButton>(window, "RzButton_SetDevDateTime").isEnabled());
        QVERIFY(!Control<QLabel>(window, "Label_Busy").text().isEmpty());
        // click() bypasses the mouse but does nothing on a disabled button; the counts below show
        // that neither click sent a request.
        window.findChild<QPushButton*>(QStringLiteral("RzButton_SetDevDateTime"))->click();
        window.findChild<QPushButton*>(QStringLiteral("RzButton_GetDevTime"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), kWait);
        QVERIFY(answerer.messages().isEmpty());
        QCOMPARE(recorders.Count("A", DeviceCommand::GetTime), clockQueries + 1);
        QCOMPARE(recorders.Count("A", DeviceCommand::SetTime), 0);
        // The clock field is enabled again once the command ends.
        QVERIFY(Control<QLineEdit>(window, "RzClockStatus_DevDateTime").isEnabled());
        QVERIFY(Control<QLabel>(window, "Label_Busy").text().isEmpty());
    }

    void ClosingEndsAProbeOfASilentPortAtOnce() {
        Recorders recorders;
        // The recorder answers nothing, so the probe keeps waiting for the name.
        recorders.Plug("A", {"--silent", "all"});
        QElapsedTimer clock;
        {
            TForm_DeviceSet window(LinksOf(recorders));
            QTest::qWait(100); // the probe is waiting for the name
            QVERIFY(!Idle(window));
            // Started just before the scope ends, so it measures only the window's destruction.
            clock.start();
        }
        // The name query alone would have waited two seconds.
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    }

    void AListingErrorIsShownAndTheListStays() {
        Recorders recorders;
        recorders.Plug("A");
        // Captured by reference and declared before the window, so both outlive it.
        bool failing = false;
        const auto links = LinksOf(recorders);
        // The lister throws only once failing is set, so the first search succeeds and fills the
        // list.
        TForm_DeviceSet window([&] {
            if (failing)
                throw std::runtime_error("no serial ports today");
            return links();
        });
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), kWait);
        failing = true;
        // A successful listing would now drop A, so its staying shows the failed listing left the
        // list as it was.
        recorders.Unplug("A");

        ModalAnswerer answerer;
        answerer.AnswerMessage(QMessageBox::Ok);
        // Starts a new search directly, without any button.
        window.RefreshDeviceList();
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), kWait);
        QCOMPARE(answerer.messages(),
                 QStringList{"The serial ports could not be listed:\nno serial ports today"});
        QCOMPARE(window.DeviceNames(), QStringList{"A"});
    }

    void RefreshDropsUnpluggedRecordersFromBothLists() {
        Recorders recorders;
        // Three recorders, plugged in the order A, B, C.
        for (const char* name : {"A", "B", "C"})
            recorders.Plug(name);
        MainWindow main(recorders);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*main.deviceSet), kWait);
        QCOMPARE(ListTexts(*main.list), (QStringList{"A", "B", "C"}));

        recorders.Unplug("A");
        recorders.Unplug("B");
        // The main window's refresh button searches again and updates both lists.
        Control<QToolButton>(*main.main, "RzToolbarButton_DevFresh").click();
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*main.deviceSet), kWait);
        QCOMPARE(ListTexts(*main.list), QStringList{"C"});
        QCOMPARE(main.deviceSet->DeviceNames(), QStringList{"C"});
        // The shown recorder went: its values stay, its status changes.
        QCOMPARE(TextOf(*main.deviceSet, "RzLabelSerialNum"), QStringLiteral("A"));
        QCOMPARE(TextOf(*main.deviceSet, "RzLabel_DevState"), QStringLiteral("Not connected"));
    }

    void TheShownRecorderComesBackSelected() {
        Recorders recorders;
        recorders.Plug("A");
        recorders.Plug("B");
        // The main window searches A's and B's links; A is shown first.
        MainWindow main(recorders);
        TForm_DeviceSet& window = *main.deviceSet;
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), kWait);
        // A's link and port go, so the refresh marks the shown recorder as not connected.
        recorders.Unplug("A");
        Control<QToolButton>(*main.main, "RzToolbarButton_DevFresh").click();
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), kWait);
        QCOMPARE(TextOf(window, "RzLabel_DevState"), QStringLiteral("Not connected"));

        // Plugged again under the same name, on a new port, with a version that shows the window
        // reads it afresh.
        recorders.Plug("A", {"--software-version", "V2.00"});
        Control<QToolButton>(*main.main, "RzToolbarButton_DevFresh").click();
        QTRY_VERIFY_WITH_TIMEOUT(Idle(window), kWait);
        // A now comes after B, although its link is still first among the searched ports.
        QCOMPARE(ListTexts(*main.list), (QStringList{"B", "A"}));
        QCOMPARE(TextOf(window, "RzLabel_DevState"), QStringLiteral("Connected"));
        QCOMPARE(TextOf(window, "RzLabel_SoftVer"), QStringLiteral("V2.00"));
        QCOMPARE(Control<QComboBox>(window, "RzComboBox_DevList").currentText(),
                 QStringLiteral("A"));
    }

    void DisconnectedRecordersComeBackWithARefresh() {
        Recorders recorders;
        recorders.Plug("A");
        recorders.Plug("B");
        MainWindow main(recorders);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*main.deviceSet), kWait);
        // Selects B in the main window's list.
        main.list->setCurrentRow(1);
        // Disconnecting removes B from both lists at once, with no wait, while A stays shown and
        // connected.
        main.main->findChild<QAction*>(QStringLiteral("DevDisConnect"))->trigger();
        QCOMPARE(ListTexts(*main.list), QStringList{"A"});
        QCOMPARE(main.deviceSet->DeviceNames(), QStringList{"A"});
        QCOMPARE(TextOf(*main.deviceSet, "RzLabel_DevState"), QStringLiteral("Connected"));

        // B's link is still there, so a refresh finds it again.
        Control<QToolButton>(*main.main, "RzToolbarButton_DevFresh").click();
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*main.deviceSet), kWait);
        QCOMPARE(ListTexts(*main.list), (QStringList{"A", "B"}));
    }

    void DoubleClickSelectsTheRecorderAndShowsTheWindow() {
        Recorders recorders;
        recorders.Plug("A");
        recorders.Plug("B");
        MainWindow main(recorders);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*main.deviceSet), kWait);
        main.list->setCurrentRow(1);
        bool shown = false;
        // The test relies on the emit returning only once the shown window closes; this timer runs
        // while it is open, checks it and closes it.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(Idle(*main.deviceSet), kWait);
            shown = main.deviceSet->isVisible();
            main.deviceSet->close();
        });
        emit main.list->itemDoubleClicked(main.list->item(1));
        QVERIFY(shown);
        QCOMPARE(TextOf(*main.deviceSet, "RzLabelSerialNum"), QStringLiteral("B"));

        // "Device Set" shows it modally, without reading anything.
        const int reads = recorders.Count("B", DeviceCommand::GetTime);
        bool modal = false;
        // Runs once the modal window is open, then closes it so the click returns.
        QTimer::singleShot(0, [&] {
            modal = main.deviceSet->isVisible() && main.deviceSet->isModal();
            main.deviceSet->close();
        });
        Control<QToolButton>(*main.main, "RzToolbarButton_SetDevice").click();
        QVERIFY(modal);
        QCOMPARE(recorders.Count("B", DeviceCommand::GetTime), reads);
    }
};

} // namespace joltscope

QTEST_MAIN(joltscope::DeviceSetTest)
#include "tform_deviceset_test.moc"
