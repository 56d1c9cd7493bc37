// "Print" in the main window, the report header dialog, the preview, printing, the PDF and the
// word-processor document, driven through the real windows in one edition (both are built).
#include <QDate>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <filesystem>

#include "gui/app/edition.h"
#include "gui/app/edition_texts.h"
#include "gui/app/tform_main.h"
#include "gui/reports/tform_print.h"
#include "gui/reports/tform_printview.h"
#include "support/modal_answerer.h"
#include "support/modal_windows.h"
#include "support/named_control.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::Control;
using testing::ModalAnswerer;
using testing::RecordingBuilder;
using testing::TempDir;
using testing::WhenModalOpens;

#ifdef CHINESE_TEXTS
// Set by the CHINESE_TEXTS definition that the build passes in; InEdition uses it to pick the
// expected text.
constexpr bool chinese = true;
#else
constexpr bool chinese = false;
#endif

// The Chinese literal is UTF-8 source text, hence fromUtf8.
QString InEdition(const char* english, const char* simplifiedChinese) {
    return QString::fromUtf8(chinese ? simplifiedChinese : english);
}

QString Text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// A recording that went down to −12 °C, with one block of trigger samples at 20 °C.
std::filesystem::path ColdRecording(const std::filesystem::path& path,
                                    std::string_view device = "JS-0001") {
    RecordingBuilder builder;
    // The device name field is first cleared with 12 zero bytes, then written over, so a name
    // shorter than 12 bytes is followed only by zeros.
    builder.HeaderBytes(header_field::kDeviceNameOffset, std::string(12, '\0'))
        .HeaderBytes(header_field::kDeviceNameOffset, device)
        .Periodic({8, 0, 0}, 0, 0, 1, -12, 40)
        .Periodic({8, 0, 1}, 0, 0, 1, 3, 45);
    for (int i = 0; i < 512; ++i) {
        // Four samples at 2.5 then four at -2.5, repeated, give the X channel both a negative and
        // a positive extreme, as the channel row regex expects.
        builder.Trigger({8, 0, 2}, (i % 8 < 4) ? 2.5 : -2.5, 0.5, 1.0);
    }
    builder.Periodic({8, 0, 3}, 0, 0, 1, 4, 44);
    return builder.WriteTo(path);
}

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Waits up to 30 s; a timeout or a nonzero exit code logs stderr and returns an empty string,
    // so the checks that follow fail instead of reading stale output.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Cell(const QWidget& window, const char* grid, int row, int column) {
    const QTableWidgetItem* item = Control<QTableWidget>(window, grid).item(row, column);
    // A cell that was never filled reads as an empty string rather than as a null dereference.
    return item != nullptr ? item->text() : QString();
}

// Records the files the desktop was asked to open instead of opening them.
class DesktopOpener : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // A slot, so QDesktopServices::setUrlHandler can call it by name for file URLs.
    void Open(const QUrl& url) { opened.append(url); }
};

} // namespace

// Every slot gets a new main window from init, and the recordings are written into dir_.
class ReportWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
#ifdef CHINESE_TEXTS
        SetEdition(Edition::SimplifiedChinese);
        InstallChineseTexts(*QCoreApplication::instance(), QStringLiteral(CHINESE_TEXTS));
#endif
        std::filesystem::create_directories(SCREENSHOT_DIR);
    }

    void init() {
        window_ = std::make_unique<TForm_Main>(ProgramOptions{});
        // A fixed size makes the window, and the screenshots taken of it, the same on every run.
        window_->resize(1200, 800);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        window_.reset();
    }

    void printWithoutRecordingSaysSo() {
        ModalAnswerer answerer;
        answerer.AnswerMessage(QMessageBox::Ok);
        PressPrint();
        QCOMPARE(answerer.messages(),
                 QStringList{InEdition("There is no file be opened", "没有数据文件")});
        QCOMPARE(answerer.icons(), QList<QMessageBox::Icon>{QMessageBox::Information});
    }

    // Print → header dialog → preview → "Export PDF", with screenshots of each step.
    void printPreviewAndPdf() {
        QVERIFY(window_->LoadRecording(Text(ColdRecording(dir_ / "cold.BIN"))));
        const auto pdf = dir_ / "report.pdf";
        QStringList header;
        QStringList reportLines;
        QStringList channelRows;
        bool pictureShown = false;
        ModalAnswerer answerer;
        // The callback handles the header dialog; the nested WhenModalOpens registers a handler
        // for the preview before "PrintView" opens it, and the values are gathered into locals
        // that are checked after PressPrint returns.
        WhenModalOpens([&](QWidget& dialog) {
            header = {Control<QLineEdit>(dialog, "RzEdit_SerialNum").text(),
                      Control<QLineEdit>(dialog, "RzEdit_ReportTime").text()};
            Control<QLineEdit>(dialog, "RzEdit_ReportName")
                .setText(QStringLiteral("Trip 7 report"));
            Control<QLineEdit>(dialog, "RzEdit_InspectPeople").setText(QStringLiteral("A. Smith"));
            Control<QLineEdit>(dialog, "RzEdit_ReportPeople").setText(QStringLiteral("李明"));
            Screenshot(dialog, "report-header");
            WhenModalOpens([&](QWidget& preview) {
                Screenshot(preview, "report-preview");
                QCOMPARE(Control<QLabel>(preview, "RzLabel_ReportTitle").text(),
                         QStringLiteral("Trip 7 report"));
                for (int row = 0; row < 6; ++row) {
                    reportLines.append(Cell(preview, "RzStringGrid_Report", row, 0) + "=" +
                                       Cell(preview, "RzStringGrid_Report", row, 1));
                    channelRows.append(Cell(preview, "RzStringGrid_ChannelInfo", row, 0) + " " +
                                       Cell(preview, "RzStringGrid_ChannelInfo", row, 3) + " " +
                                       Cell(preview, "RzStringGrid_ChannelInfo", row, 4));
                }
                pictureShown = !Control<QLabel>(preview, "Image_wave").pixmap().isNull();
                // Queued inside the preview, just before the click that opens the PDF file dialog.
                answerer.AnswerFileDialog(Text(pdf));
                Control<QToolButton>(preview, "RzToolbarButton_ExportPdf").click();
            });
            Control<QPushButton>(dialog, "RzButton_PrintView").click();
        });
        PressPrint();

        // The serial number comes from the recording's device name, and the report time is today's
        // date in the system's short format.
        QCOMPARE(header, (QStringList{QStringLiteral("JS-0001"), TodayText()}));
        QCOMPARE(reportLines[0], InEdition("Inspector=A. Smith", "检验员=A. Smith"));
        QCOMPARE(reportLines[1], InEdition("Device name=JS-0001", "设备名称=JS-0001"));
        QCOMPARE(reportLines[2], InEdition("Start time=15/6/11 8:0:0", "开始时间=15/6/11 8:0:0"));
        QCOMPARE(reportLines[4], InEdition("Recorder=李明", "记录员=李明"));
        QCOMPARE(reportLines[5], InEdition("Time of record=", "记录时间=") + TodayText());
        // Row 0 is the heading; columns 0, 3 and 4 hold the channel name, minimum and maximum.
        QCOMPARE(channelRows[0], InEdition("Channel Minimum Maximum", "通道 最小值 最大值"));
        // Filtered trigger samples set the X extremes: figures, not the dash.
        QVERIFY2(channelRows[1].contains(QRegularExpression("^" + InEdition("X Channel", "X通道") +
                                                            " -\\d+\\.\\d{3} \\d+\\.\\d{3}$")),
                 qPrintable(channelRows[1]));
        // Row 4 is the temperature: -12 from the first periodic sample and 20 from the trigger
        // block.
        QCOMPARE(channelRows[4], InEdition("Temperature -12 20", "温度 -12 20"));
        QVERIFY(pictureShown);
        QVERIFY(answerer.unexpected().isEmpty());

        // One page with the texts, one picture, and the title in the middle of the page.
        QVERIFY(std::filesystem::exists(pdf));
        // The report must fit on exactly one page.
        QVERIFY(Run("pdfinfo", {Text(pdf)}).contains(QRegularExpression("Pages:\\s+1\\n")));
        const QString text = Run("pdftotext", {"-layout", Text(pdf), "-"});
        for (const QString& expected : {QStringLiteral("Trip 7 report"), QStringLiteral("JS-0001"),
                                        QStringLiteral("A. Smith"), QStringLiteral("李明"),
                                        QStringLiteral("-12"), QStringLiteral("-40~85℃")}) {
            QVERIFY2(text.contains(expected), qPrintable(expected + " missing in\n" + text));
        }
        // pdfimages -list prints two heading lines and then one line per image, so 3 lines mean
        // exactly one picture.
        QCOMPARE(Run("pdfimages", {"-list", Text(pdf)}).split('\n', Qt::SkipEmptyParts).size(),
                 2 + 1);
        // 595.28 pt is the width of an A4 page, so the title's centre must be within 2 pt of
        // 297.64.
        QVERIFY2(qAbs(TitleCentre(pdf) - 595.28 / 2) < 2.0,
                 qPrintable(QString::number(TitleCentre(pdf))));
        // Only renders the page for the screenshots; its result is not checked.
        Run("pdftoppm", {"-png", "-r", "80", "-singlefile", Text(pdf),
                         QStringLiteral(SCREENSHOT_DIR "/report-page-" EDITION_SUFFIX)});
    }

    void secondRecordingReplacesOnlyDeviceNameAndDate() {
        // The first recording is opened and its header dialog is filled in; the second PressPrint
        // checks which of these values are kept.
        QVERIFY(window_->LoadRecording(Text(ColdRecording(dir_ / "one.BIN", "JS-0001"))));
        WhenModalOpens([](QWidget& dialog) {
            Control<QLineEdit>(dialog, "RzEdit_ReportName").setText(QStringLiteral("Title"));
            Control<QLineEdit>(dialog, "RzEdit_InspectPeople").setText(QStringLiteral("Ann"));
            Control<QLineEdit>(dialog, "RzEdit_ReportPeople").setText(QStringLiteral("Bo"));
            Control<QLineEdit>(dialog, "RzEdit_ReportTime").setText(QStringLiteral("yesterday"));
        });
        PressPrint();
        QVERIFY(window_->LoadRecording(Text(ColdRecording(dir_ / "two.BIN", "JS-0002"))));
        QStringList edits;
        WhenModalOpens([&](QWidget& dialog) {
            for (const char* edit :
                 {"RzEdit_ReportName", "RzEdit_SerialNum", "RzEdit_InspectPeople",
                  "RzEdit_ReportPeople", "RzEdit_ReportTime"}) {
                edits.append(Control<QLineEdit>(dialog, edit).text());
            }
        });
        PressPrint();
        // Name, inspector and recorder are kept; the serial number follows the new recording, and
        // the typed "yesterday" becomes today's date again.
        QCOMPARE(edits, (QStringList{"Title", "JS-0002", "Ann", "Bo", TodayText()}));
    }

    void printerStatesAndACancelledPrinterDialog() {
        QVERIFY(window_->LoadRecording(Text(ColdRecording(dir_ / "p.BIN"))));
        // The preview is reached through the print window's child, without opening the header
        // dialog.
        TForm_PrintView& preview = window_->findChild<TForm_Print*>()->PreviewWindow();
        QLabel& state = Control<QLabel>(preview, "RzLabel_PrintState");

        // The callback accepts nothing, so the printer dialog closes as cancelled and the state
        // label stays empty.
        WhenModalOpens([](QWidget&) {}); // the printer dialog, cancelled
        Control<QToolButton>(preview, "RzToolbarButton_Print").click();
        QCOMPARE(state.text(), QString());

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Text(dir_ / "printed.pdf"));
        // Prints straight onto the given printer, without a printer dialog; here the printer
        // writes a PDF file.
        preview.PrintOn(printer);
        QCOMPARE(state.text(), InEdition("Print successed", "打印完成"));
        QVERIFY(std::filesystem::file_size(dir_ / "printed.pdf") > 1000);

        // A folder that does not exist makes the printing fail, which must show the failure text.
        printer.setOutputFileName(Text(dir_ / "no-such-folder" / "printed.pdf"));
        preview.PrintOn(printer);
        QCOMPARE(state.text(), InEdition("Print failed, Please check the connection with printer",
                                         "打印失败，请检查是否与打印机连接"));
    }

    // The document is written, then handed to the desktop; without an application for it the
    // user is told, and the file stays.
    void wordDocumentIsWrittenAndOpened() {
        QVERIFY(window_->LoadRecording(Text(ColdRecording(dir_ / "w.BIN"))));
        TForm_PrintView& preview = window_->findChild<TForm_Print*>()->PreviewWindow();
        QToolButton& exportButton = Control<QToolButton>(preview, "RzToolbarButton_ExportToWord");
        ModalAnswerer answerer;

        DesktopOpener opener;
        // File URLs go to opener.Open until the handler is unset, so the first document is
        // recorded instead of opened.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "Open");
        answerer.AnswerFileDialog(Text(dir_ / "first")); // ".docx" is added
        exportButton.click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // The recorded URL names the file with ".docx" added.
        QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(Text(dir_ / "first.docx"))});

        // With no handler set, opening the second document brings up the install-Word message, yet
        // the file is still written.
        answerer.AnswerFileDialog(Text(dir_ / "second.docx"));
        answerer.AnswerMessage(QMessageBox::Ok);
        exportButton.click();
        QVERIFY(std::filesystem::file_size(dir_ / "second.docx") > 1000);

        // Writing into a folder that does not exist fails before anything is opened, giving the
        // critical message.
        answerer.AnswerFileDialog(Text(dir_ / "missing" / "third.docx"));
        answerer.AnswerMessage(QMessageBox::Ok);
        exportButton.click();
        // messages()[0] comes from the second export and messages()[1] from the third.
        QCOMPARE(answerer.messages().size(), 2);
        QCOMPARE(answerer.messages()[0],
                 InEdition("Please install Word software first", "请先安装Word软件"));
        QVERIFY(answerer.messages()[1].startsWith(
            InEdition("The document could not be written:", "无法写入文档:")));
        QCOMPARE(answerer.icons()[1], QMessageBox::Critical);
        QVERIFY(answerer.unexpected().isEmpty());
    }

private:
    // The toolbar's "Print", not the preview's.
    void PressPrint() {
        // The main window's toolbar button is looked up under "RzPanel2", because the preview also
        // has a button named "RzToolbarButton_Print".
        Control<QToolButton>(Control<QFrame>(*window_, "RzPanel2"), "RzToolbarButton_Print")
            .click();
    }

    static QString TodayText() {
        return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    }

    static void Screenshot(QWidget& window, const char* name) {
        QVERIFY(window.grab().save(
            QStringLiteral(SCREENSHOT_DIR "/%1-" EDITION_SUFFIX ".png").arg(QLatin1String(name))));
    }

    // The middle of the title's words on the page, in points, from poppler's word boxes.
    static double TitleCentre(const std::filesystem::path& pdf) {
        // -bbox prints each word of page 1 (-l 1) with its box in points.
        const QString boxes = Run("pdftotext", {"-bbox", "-l", "1", Text(pdf), "-"});
        const QRegularExpression word(
            "<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
        // left starts above any coordinate and right at 0, so the first matching word sets both.
        double left = 1e9;
        double right = 0;
        for (const auto& match : word.globalMatch(boxes)) {
            const QString text = match.captured(3);
            if (text == "Trip" || text == "7" || text == "report") {
                left = std::min(left, match.captured(1).toDouble());
                right = std::max(right, match.captured(2).toDouble());
            }
            if (text == "report") {
                // Stops at the title's last word, so words further down the page are not taken
                // into the span.
                break; // the title's last word
            }
        }
        return (left + right) / 2;
    }

    std::unique_ptr<TForm_Main> window_;
    TempDir dir_;
};

} // namespace joltscope

QTEST_MAIN(joltscope::ReportWindowsTest)
#include "report_windows_test.moc"
