// The program's command line: recordings, card folders, serial ports and the screenshot mode.
#include <QTest>

#include "gui/app/command_line.h"

using joltscope::ParseCommandLine;

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void acceptedCommandLines_data();
    void acceptedCommandLines();
    void refusedCommandLines_data();
    void refusedCommandLines();
    void helpIsOfferedAndNamesTheOptions();
    void tabScreenshotsGoIntoTheirFolder();
};

// Each row gives the arguments after the program name and the lists and screenshot path they must
// yield. Every unset list stays empty and an unset path stays a null QString.
void CommandLineTest::acceptedCommandLines_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QString>("screenshot");

    QTest::newRow("nothing") << QStringList{} << QStringList{} << QStringList{} << QStringList{}
                             << QString();
    QTest::newRow("files in order")
        << QStringList{"b.BIN", "/card/a.BIN"} << QStringList{"b.BIN", "/card/a.BIN"}
        << QStringList{} << QStringList{} << QString();
    // Both the spaced form and the "--card=" form are accepted, repeats append rather than
    // replace, and a positional file may follow the options.
    QTest::newRow("repeated card and port options keep every value")
        << QStringList{"--card", "/media/one",   "--port", "/dev/pts/3", "--card=/media/two",
                       "--port", "/dev/ttyUSB0", "x.BIN"}
        << QStringList{"x.BIN"} << QStringList{"/media/one", "/media/two"}
        << QStringList{"/dev/pts/3", "/dev/ttyUSB0"} << QString();
    QTest::newRow("screenshot") << QStringList{"--screenshot", "shots/main.png"} << QStringList{}
                                << QStringList{} << QStringList{}
                                << QStringLiteral("shots/main.png");
}

void CommandLineTest::acceptedCommandLines() {
    QFETCH(QStringList, arguments);
    // Fills the argv[0] position, which the parser receives as the first element, as on a real
    // command line.
    arguments.prepend(QStringLiteral("joltscope"));

    const auto parsed = ParseCommandLine(arguments);
    // Passes only with an empty error and no help text; on failure the error message is printed.
    QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    QVERIFY(parsed.helpText.isEmpty());
    QTEST(parsed.options.recordingFiles, "files");
    QTEST(parsed.options.cardFolders, "cards");
    QTEST(parsed.options.serialPorts, "ports");
    QTEST(parsed.options.screenshotPath, "screenshot");
}

// Each row pairs a refused command line with a word that the error message must contain, so the
// message names the option that went wrong.
void CommandLineTest::refusedCommandLines_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("errorMentions");
    QTest::newRow("unknown option") << QStringList{"--colour", "red"} << "colour";
    // An option that needs a value but comes last has nothing to take, so it must be refused
    // rather than dropped.
    QTest::newRow("card without folder") << QStringList{"--card"} << "card";
    QTest::newRow("screenshot without file")
        << QStringList{"a.BIN", "--screenshot"} << "screenshot";
    QTest::newRow("tab screenshots without folder")
        << QStringList{"a.BIN", "--screenshot-tabs"} << "screenshot-tabs";
}

void CommandLineTest::refusedCommandLines() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, errorMentions);
    arguments.prepend(QStringLiteral("joltscope"));

    const auto parsed = ParseCommandLine(arguments);
    QVERIFY2(parsed.error.contains(errorMentions), qPrintable(parsed.error));
}

void CommandLineTest::helpIsOfferedAndNamesTheOptions() {
    const auto parsed = ParseCommandLine({QStringLiteral("joltscope"), QStringLiteral("--help")});
    QVERIFY(parsed.error.isEmpty());
    for (const char* option :
         {"--card", "--port", "--screenshot", "--screenshot-tabs", "FILE.BIN"}) {
        QVERIFY2(parsed.helpText.contains(QLatin1String(option)), option);
    }
}

// The folder after --screenshot-tabs is taken as its value, not as a recording, and it must not
// fill the single-screenshot path.
void CommandLineTest::tabScreenshotsGoIntoTheirFolder() {
    const auto parsed = ParseCommandLine({QStringLiteral("joltscope"), QStringLiteral("a.BIN"),
                                          QStringLiteral("--screenshot-tabs"),
                                          QStringLiteral("build/screenshots/en")});
    QVERIFY(parsed.error.isEmpty());
    QCOMPARE(parsed.options.tabScreenshotsFolder, QStringLiteral("build/screenshots/en"));
    QCOMPARE(parsed.options.recordingFiles, QStringList{QStringLiteral("a.BIN")});
    QCOMPARE(parsed.options.screenshotPath, QString());
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
