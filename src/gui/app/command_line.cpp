/*
 * Declares help, the repeatable --card and --port options, three screenshot options and the
 * recordings as positional arguments on a QCommandLineParser. It then turns the outcome into a
 * ParsedCommandLine. A refused line fills only error, and --help fills only helpText; both leave
 * the options at their defaults. Otherwise every option's value is copied across.
 */
#include "gui/app/command_line.h"

#include <QCommandLineParser>

namespace joltscope {

ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows, exports and prints recordings of a transport shock recorder."));
    // Qt adds both -h and --help here; the option is kept to test for it below.
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption cardOption(
        QStringLiteral("card"), QStringLiteral("Treat folder DIR as a recorder card volume."),
        QStringLiteral("DIR"));
    const QCommandLineOption portOption(
        QStringLiteral("port"), QStringLiteral("Search serial port PATH for a recorder too."),
        QStringLiteral("PATH"));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"),
        QStringLiteral("Save a picture of the main window to FILE (PNG) and quit."),
        QStringLiteral("FILE"));
    const QCommandLineOption tabScreenshotsOption(
        QStringLiteral("screenshot-tabs"),
        QStringLiteral("Save a picture of the main window on each chart tab into folder DIR "
                       "(PNG) and quit."),
        QStringLiteral("DIR"));
    const QCommandLineOption deviceScreenshotsOption(
        QStringLiteral("screenshot-device"),
        QStringLiteral("Once the recorders are found, save pictures of the recorder list and of "
                       "each page of the device settings window into folder DIR (PNG) and quit."),
        QStringLiteral("DIR"));
    // Each option names a value, so giving one without its value makes parse fail.
    parser.addOptions(
        {cardOption, portOption, screenshotOption, tabScreenshotsOption, deviceScreenshotsOption});
    parser.addPositionalArgument(QStringLiteral("FILE.BIN"),
                                 QStringLiteral("Recordings to open at start."),
                                 QStringLiteral("[FILE.BIN…]"));

    ParsedCommandLine result;
    // parse, unlike process, neither prints nor exits, so main decides how to report the error and
    // which exit code to use.
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    if (parser.isSet(helpOption)) {
        // Help wins over every other option: nothing else is copied.
        result.helpText = parser.helpText();
        return result;
    }
    result.options.recordingFiles = parser.positionalArguments();
    // values returns every occurrence, so --card and --port may repeat. value returns the last one
    // given, or an empty string when absent, which the callers read as off.
    result.options.cardFolders = parser.values(cardOption);
    result.options.serialPorts = parser.values(portOption);
    result.options.screenshotPath = parser.value(screenshotOption);
    result.options.tabScreenshotsFolder = parser.value(tabScreenshotsOption);
    result.options.deviceScreenshotsFolder = parser.value(deviceScreenshotsOption);
    return result;
}

} // namespace joltscope
