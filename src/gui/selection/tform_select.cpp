/*
 * Shows a SampleSelection in a paged grid. The fill methods build the selection from the recording
 * set by SetDesign and jump to the first page. The four toolbar buttons ask the selection page
 * functions for a new top row, worked out from TopRow() and RowCount(). ScrollTo moves the grid's
 * vertical scroll bar to that row, and done() empties the model and forgets the recording on each
 * close.
 */
#include "gui/selection/tform_select.h"

#include <QHeaderView>
#include <QScrollBar>

#include <iterator>

#include "core/selection/sample_selection.h"
#include "core/selection/selection_pages.h"
#include "gui/selection/selection_table_model.h"
#include "ui_TForm_Select.h"

namespace joltscope {
namespace {

// Wide enough for "hh:mm:ss:zzz", "-16.0000" and "-40", and together no wider than the grid,
// which has no horizontal scroll bar; the columns stay resizable.
constexpr int kColumnWidths[] = {92, 56, 56, 56, 42, 42, 42};
constexpr int kRowHeight = 19;

} // namespace

TForm_Select::TForm_Select(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::TForm_Select>())
    , model_(new SelectionTableModel(this)) {
    ui_->setupUi(this);
    QTableView& grid = Grid();
    grid.setModel(model_);
    grid.verticalHeader()->hide();
    // Rows keep kRowHeight and cannot be resized by the user.
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.verticalHeader()->setMinimumSectionSize(kRowHeight);
    grid.verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // std::ssize keeps the index signed, and columns beyond the array keep the view's default
    // width.
    for (int column = 0; column < std::ssize(kColumnWidths); ++column)
        grid.setColumnWidth(column, kColumnWidths[column]);

    connect(ui_->RzToolbarButton_FirstPage, &QToolButton::clicked, this,
            &TForm_Select::RzToolbarButton_FirstPageClick);
    connect(ui_->RzToolbarButton_PrePage, &QToolButton::clicked, this,
            &TForm_Select::RzToolbarButton_PrePageClick);
    connect(ui_->RzToolbarButton_NextPage, &QToolButton::clicked, this,
            &TForm_Select::RzToolbarButton_NextPageClick);
    connect(ui_->RzToolbarButton_LastPage, &QToolButton::clicked, this,
            &TForm_Select::RzToolbarButton_LastPageClick);
}

TForm_Select::~TForm_Select() = default;

QTableView& TForm_Select::Grid() const {
    return *ui_->RzStringGrid_DataList_Selcet;
}

void TForm_Select::SetDesign(const FileDesign* design) {
    design_ = design;
}

void TForm_Select::FillByWarnValue(float value) {
    // With no recording, the list shows only its total row.
    model_->Show(design_ != nullptr ? SampleSelection::ByWarnValue(*design_, value)
                                    : SampleSelection());
    ScrollTo(FirstSelectionPage());
}

void TForm_Select::FillByTime(TimeOfDay start, TimeOfDay end) {
    model_->Show(design_ != nullptr ? SampleSelection::ByTime(*design_, start, end)
                                    : SampleSelection());
    ScrollTo(FirstSelectionPage());
}

std::int64_t TForm_Select::TopRow() const {
    // Scroll value 0 is the first data row, which counts as row 1 because the title is row 0.
    return Grid().verticalScrollBar()->value() + 1;
}

std::int64_t TForm_Select::RowCount() const {
    // The model's rows are the samples plus the total, so adding the title, 5 samples give 5 + 1 +
    // 1 = 7.
    return model_->rowCount() + 1;
}

void TForm_Select::RzToolbarButton_FirstPageClick() {
    ScrollTo(FirstSelectionPage());
}

void TForm_Select::RzToolbarButton_PrePageClick() {
    ScrollTo(PreviousSelectionPage(TopRow()));
}

void TForm_Select::RzToolbarButton_NextPageClick() {
    ScrollTo(NextSelectionPage(TopRow(), RowCount()));
}

void TForm_Select::RzToolbarButton_LastPageClick() {
    ScrollTo(LastSelectionPage(TopRow(), RowCount()));
}

// Row t of the table (the title being row 0) is data row t - 1; the scroll bar keeps it
// within what the grid can show.
void TForm_Select::ScrollTo(std::optional<std::int64_t> top) {
    // An empty result from the page functions leaves the grid where it is.
    if (top)
        Grid().verticalScrollBar()->setValue(static_cast<int>(*top - 1));
}

void TForm_Select::done(int result) {
    // accept(), reject() and the window's close button all end here, so the list is emptied
    // however it closes.
    model_->Clear();
    design_ = nullptr;
    QDialog::done(result);
}

} // namespace joltscope
