/*
 * Tests the serial port listing and the candidate names it probes: system ports sorted in numeric
 * order, the extra named paths after them in the given order, and a port path given twice kept
 * only once.
 */
#include "gui/device/serial_port_list.h"

#include <QCollator>
#include <QTemporaryDir>
#include <QTest>

namespace joltscope {

class SerialPortListTest : public QObject {
    Q_OBJECT

private slots:
    void SystemPortsComeInNumericOrderBeforeTheNamedOnes() {
        const std::vector<SSerInfo> ports = ListSerialPorts({"/tmp/recorder-b", "/tmp/recorder-a"});
        QVERIFY(ports.size() >= 2);
        QCollator numeric;
        numeric.setNumericMode(true);
        // Compares each neighbouring pair before the last two entries; with five ports, i takes 1
        // and 2, checking entries 0 with 1 and 1 with 2.
        for (std::size_t i = 1; i + 2 < ports.size(); ++i)
            QVERIFY(numeric.compare(QString::fromStdString(ports[i - 1].devicePath),
                                    QString::fromStdString(ports[i].devicePath)) < 0);
        // The named paths keep the order given, not a sorted one.
        QCOMPARE(ports[ports.size() - 2].devicePath, std::string("/tmp/recorder-b"));
        QCOMPARE(ports.back().devicePath, std::string("/tmp/recorder-a"));
        QCOMPARE(ports.back().friendlyName, std::string("/tmp/recorder-a"));
    }

    void APortNamedTwiceIsProbedOnce() {
        QTemporaryDir dir;
        const QString port = dir.filePath("port");
        QFile(port).open(QIODevice::WriteOnly);
        QVERIFY(QFile::link(port, dir.filePath("link")));
        const std::vector<std::string> names =
            CandidatePortNames({port, dir.filePath("link"), port});
        QCOMPARE(std::count(names.begin(), names.end(), port.toStdString()), 1);
        QCOMPARE(names.back(), port.toStdString());
    }
};

} // namespace joltscope

QTEST_GUILESS_MAIN(joltscope::SerialPortListTest)
#include "serial_port_list_test.moc"
