/*
 * Shows the report preview in two table widgets and a picture label, and sends the same content to
 * the printer, a PDF file or a word-processor document. report_ holds the current content: the
 * constructor fills it with labels only, FillReport replaces it from the header and the recording,
 * and every output reads it together with picture_. LayOutPage must follow any change to the
 * tables' texts or to the picture, because it resizes the grids and stacks the widgets by their
 * new geometry. printing_ keeps the window open while a page is painted.
 */
#include "gui/reports/tform_printview.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QUrl>

#include <algorithm>
#include <vector>

#include "gui/app/edition.h"
#include "gui/recordings/user_message.h"
#include "gui/reports/report_files.h"
#include "gui/reports/report_page_painter.h"
#include "gui/reports/report_texts.h"
#include "ui_TForm_PrintView.h"

namespace joltscope {
namespace {

// Each cell gets a new item. setItem gives the table ownership of the item and replaces the
// previous one, so a grid can be refilled without being cleared.
template <std::size_t Rows, std::size_t Columns>
void WriteCells(QTableWidget& grid,
                const std::array<std::array<std::string, Columns>, Rows>& cells) {
    for (std::size_t row = 0; row < Rows; ++row) {
        for (std::size_t column = 0; column < Columns; ++column) {
            grid.setItem(static_cast<int>(row), static_cast<int>(column),
                         new QTableWidgetItem(QString::fromStdString(cells[row][column])));
        }
    }
}

// Every row two pixels taller than a plain text line of the grid's font.
void SetRowHeights(QTableWidget& grid) {
    // The font's line height gets eight pixels of padding, and the row two more: a 13-pixel line
    // gives 23-pixel rows.
    const int plainRow = grid.fontMetrics().height() + 8;
    grid.verticalHeader()->setDefaultSectionSize(plainRow + 2);
    // Without wrapping, a long text stays on one line, so the row keeps its height.
    grid.setWordWrap(false);
}

// Columns keep their widths unless a text needs more; the grid fits its columns and rows.
void FitGrid(QTableWidget& grid, const std::vector<int>& widths) {
    // widths needs an entry for every column of the grid. For example, a column given 100 whose
    // widest text needs 130 is set to 130.
    int total = 0;
    for (int column = 0; column < grid.columnCount(); ++column) {
        // Public in the base class, protected in the table.
        const int needed = static_cast<const QAbstractItemView&>(grid).sizeHintForColumn(column);
        const int width = std::max(widths[column], needed);
        grid.setColumnWidth(column, width);
        total += width;
    }
    // The frame is counted on both sides.
    const int frame = 2 * grid.frameWidth();
    // The height assumes every row has the default section size, so SetRowHeights must have run
    // first.
    grid.setFixedSize(total + frame,
                      grid.rowCount() * grid.verticalHeader()->defaultSectionSize() + frame);
}

// The least width in pixels of each column in the report grid and in the channel grid.
const std::vector<int> reportColumnWidths = {100, 150, 100, 300};
const std::vector<int> channelColumnWidths = {80, 100, 100, 100, 100};

// A file name made of the text, without the characters a folder name cannot hold.
QString FileNameOf(QString text) {
    // Only the slash is replaced, and surrounding spaces are trimmed: " A/B " gives "A-B".
    return text.replace(QLatin1Char('/'), QLatin1Char('-')).trimmed();
}

} // namespace

TForm_PrintView::TForm_PrintView(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::TForm_PrintView>()) {
    ui_->setupUi(this);
    // Only the close box in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    connect(ui_->RzToolbarButton_Print, &QToolButton::clicked, this,
            &TForm_PrintView::RzToolbarButton_PrintClick);
    connect(ui_->RzToolbarButton_ExportToWord, &QToolButton::clicked, this,
            &TForm_PrintView::RzToolbarButton_ExportToWordClick);
    connect(ui_->RzToolbarButton_ExportPdf, &QToolButton::clicked, this,
            &TForm_PrintView::RzToolbarButton_ExportPdfClick);
    // This runs after setupUi, because it writes into the grids the form creates.
    FormCreate();
}

TForm_PrintView::~TForm_PrintView() = default;

void TForm_PrintView::FormCreate() {
    SetRowHeights(*ui_->RzStringGrid_Report);
    SetRowHeights(*ui_->RzStringGrid_ChannelInfo);
    // The labels until the first report fills the values.
    const ReportLabels labels = ReportTexts::Labels();
    // Only columns 0 and 2 of each line get labels here; the other cells keep report_'s default
    // values until FillReport.
    for (int row = 0; row < kReportLineCount; ++row) {
        report_.lines[row][0] = labels.leftLabels[row];
        report_.lines[row][2] = labels.rightLabels[row];
    }
    // The first channel row holds the column titles.
    report_.channels[0] = labels.channelTitles;
    WriteCells(*ui_->RzStringGrid_Report, report_.lines);
    WriteCells(*ui_->RzStringGrid_ChannelInfo, report_.channels);
    LayOutPage();
}

// The tables and the picture one below the other, as on the printed page.
void TForm_PrintView::LayOutPage() {
    FitGrid(*ui_->RzStringGrid_Report, reportColumnWidths);
    FitGrid(*ui_->RzStringGrid_ChannelInfo, channelColumnWidths);
    QWidget& report = *ui_->RzStringGrid_Report;
    QWidget& channels = *ui_->RzStringGrid_ChannelInfo;
    QWidget& picture = *ui_->Image_wave;
    // Each widget goes below the bottom of the one above it: 8 pixels under the report grid, 24
    // under the channel grid, and the page reaches 16 pixels past the picture.
    channels.move(channels.x(), report.geometry().bottom() + 8);
    picture.move(picture.x(), channels.geometry().bottom() + 24);
    ui_->Widget_Page->resize(ui_->Widget_Page->width(), picture.geometry().bottom() + 16);
}

void TForm_PrintView::SetWaveBitmap(const QPixmap& picture) {
    picture_ = picture;
    // A null picture is still stored, but the label and the layout are left alone.
    if (!picture.isNull()) {
        // deviceIndependentSize divides by the pixel ratio: 1400 × 1000 pixels at ratio 2 give a
        // 700 × 500 label.
        ui_->Image_wave->setFixedSize(picture.deviceIndependentSize().toSize());
        ui_->Image_wave->setPixmap(picture);
        LayOutPage();
    }
}

void TForm_PrintView::FillReport(const ReportHeader& header, const FileDesign& recording) {
    // The qualified name calls the core FillReport, not this member. The labels are translated
    // afresh on every fill.
    report_ = joltscope::FillReport(header, recording, ReportTexts::Labels(), EditionCodePage());
    ui_->RzLabel_ReportTitle->setText(QString::fromStdString(report_.title));
    WriteCells(*ui_->RzStringGrid_Report, report_.lines);
    WriteCells(*ui_->RzStringGrid_ChannelInfo, report_.channels);
    LayOutPage();
}

void TForm_PrintView::showEvent(QShowEvent* event) {
    // The window is centred in the available area of its screen before Qt shows it; without a
    // screen, its position is left as it is.
    if (const QScreen* desktop = screen()) {
        move(desktop->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

void TForm_PrintView::RzToolbarButton_PrintClick() {
    // HighResolution gives the painter the printer's own resolution, which PaintReportPage reads
    // through the device's logical DPI.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    // Cancelling the print dialog prints nothing and leaves the state label unchanged.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    PrintOn(printer);
}

void TForm_PrintView::PrintOn(QPrinter& printer) {
    ui_->RzLabel_PrintState->setText(tr("Printing..."));
    // closeEvent and reject check this flag, so the window stays open until PaintReportPage
    // returns.
    printing_ = true;
    const bool printed = PaintReportPage(printer, report_, picture_);
    printing_ = false;
    ui_->RzLabel_PrintState->setText(
        printed ? tr("Print successed")
                : tr("Print failed, Please check the connection with printer"));
}

void TForm_PrintView::closeEvent(QCloseEvent* event) {
    if (printing_) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TForm_PrintView::reject() {
    // The Escape key and the dialog's reject path do nothing while a page is printing.
    if (!printing_) {
        QDialog::reject();
    }
}

QString TForm_PrintView::ProposedFileName() const {
    // The title is used once slashes are replaced and spaces trimmed. A blank title such as "  "
    // becomes empty, so the recording's name is used instead.
    const QString title = FileNameOf(QString::fromStdString(report_.title));
    return title.isEmpty() ? FileNameOf(recordingName_) : title;
}

QString TForm_PrintView::SaveReportAs(const QString& suffix, const QString& filter,
                                      const QString& failureText, ReportFileWriter write) {
    const QString path = AskReportFileName(this, ProposedFileName(), suffix, filter);
    if (path.isEmpty()) {
        return {};
    }
    // write is WriteReportPdf or WriteReportDocument.
    const QString failure = write(path, report_, picture_);
    if (!failure.isEmpty()) {
        // The message puts the caller's text, the path and the writer's error on three lines.
        ShowUserMessage(this, QMessageBox::Critical,
                        failureText + QLatin1Char('\n') + path + QLatin1Char('\n') + failure);
        return {};
    }
    return path;
}

void TForm_PrintView::RzToolbarButton_ExportToWordClick() {
    // When a path comes back, openUrl hands the written file to the desktop's handler for .docx.
    const QString path =
        SaveReportAs(QStringLiteral(".docx"), tr("Word document (*.docx)"),
                     tr("The document could not be written:"), WriteReportDocument);
    // The document stays written even when nothing can show it.
    if (!path.isEmpty() && !QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        ShowUserMessage(this, QMessageBox::Information, tr("Please install Word software first"));
    }
}

void TForm_PrintView::RzToolbarButton_ExportPdfClick() {
    // The returned path is not used; the PDF is written but not opened.
    SaveReportAs(QStringLiteral(".pdf"), tr("PDF file (*.pdf)"),
                 tr("The PDF file could not be written:"), WriteReportPdf);
}

} // namespace joltscope
