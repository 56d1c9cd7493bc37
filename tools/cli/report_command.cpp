// joltscope-cli report FILE --pdf OUT [--docx OUT]: the one-page report of a recording, the
// same page the program prints, with the wave picture drawn by the program's own chart, made
// without a window.
#include <QApplication>
#include <QDate>
#include <QLocale>

#include <cstdio>

#include "cli/arguments.h"
#include "cli/recording_commands.h"
#include "cli/recording_output.h"
#include "core/reports/report_content.h"
#include "gui/reports/report_files.h"
#include "gui/reports/report_texts.h"
#include "gui/reports/wave_picture.h"

namespace joltscope::cli {
namespace {

constexpr std::string_view kUsage =
    "Usage: joltscope-cli report FILE [--pdf OUT.pdf] [--docx OUT.docx] [--title TEXT]\n"
    "                            [--inspector NAME] [--recorder NAME] [--date TEXT]\n"
    "                            [--codepage GBK|CP1252]\n"
    "      the printed report as a PDF page and/or a word-processor document;\n"
    "      --date is the report's \"Time of record\" (default: today)\n";

// Returns true when failure is empty. Otherwise it prints the kind, path and reason to stderr and
// returns false, so the caller can keep going with the other output.
bool Written(const char* kind, const std::string& path, const QString& failure) {
    if (failure.isEmpty())
        return true;
    std::fprintf(stderr, "joltscope-cli: %s %s: cannot be written: %s\n", kind, path.c_str(),
                 failure.toUtf8().constData());
    return false;
}

} // namespace

int RunReportCommand(SubcommandArgs args) {
    Arguments arguments(args);
    if (arguments.TakeFlag("--help")) {
        std::fputs(kUsage.data(), stdout);
        return kExitSuccess;
    }
    std::string error;
    // All the options share one error string, which is checked only once, after the last
    // TakeOption.
    const auto pdf = arguments.TakeOption("--pdf", error);
    const auto docx = arguments.TakeOption("--docx", error);
    ReportHeader header;
    header.title = arguments.TakeOption("--title", error).value_or("");
    header.inspector = arguments.TakeOption("--inspector", error).value_or("");
    header.recorder = arguments.TakeOption("--recorder", error).value_or("");
    const auto date = arguments.TakeOption("--date", error);
    if (!error.empty())
        return UsageError("report", kUsage, error);
    // At least one output is required.
    if (!pdf && !docx)
        return UsageError("report", kUsage, "report needs --pdf OUT or --docx OUT");

    FileDesign design;
    std::string file;
    CodePage codePage = CodePage::Gbk;
    if (const int exit = OpenOneRecording(arguments, "report", kUsage, design, file, codePage);
        exit != kExitSuccess)
        return exit;

    // The chart and the page are drawn by Qt without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, so both must outlive it. name is a mutable
    // array because argv needs char*.
    int argc = 1;
    char name[] = "joltscope-cli";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    // Without --date, today's date is used, in the system locale's short format.
    header.timeOfRecord =
        date ? *date
             : QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();

    // The content and the picture are built once and shared by both writers.
    const ReportContent report = FillReport(header, design, ReportTexts::Labels(), codePage);
    const QPixmap picture = DrawAllWaves(design);
    bool ok = true;
    if (pdf)
        ok = Written("PDF", *pdf, WriteReportPdf(QString::fromStdString(*pdf), report, picture));
    if (docx)
        ok = Written("document", *docx,
                     WriteReportDocument(QString::fromStdString(*docx), report, picture)) &&
             ok;
    return ok ? kExitSuccess : kExitWriteFailed;
}

} // namespace joltscope::cli
