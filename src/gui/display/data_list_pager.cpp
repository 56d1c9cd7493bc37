/*
 * Drives the paged grid. Reset loads a recording's rows and starts from page 0. Each page button
 * asks the data-pages helpers for a page relative to the one the current-page label shows, then
 * loads that page's rows into the model. The current page exists only as the label's text, so
 * changing the label changes where the buttons go next.
 */
#include "gui/display/data_list_pager.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include "gui/display/data_list_columns.h"
#include "gui/display/data_list_model.h"

namespace joltscope {

DataListPager::DataListPager(QTableView& grid, QLabel& currentPage, QLabel& totalPages)
    : model_(new DataListModel(&grid))
    , currentPage_(currentPage)
    , totalPages_(totalPages) {
    grid.setModel(model_);
    // Widths are measured with the fonts the header and cells actually use.
    const QList<int> widths = DataListColumns::Widths(grid.horizontalHeader()->font(), grid.font());
    for (int column = 0; column < widths.size(); ++column) {
        grid.setColumnWidth(column, widths[column]);
    }
}

void DataListPager::Reset(const FileDesign* recording) {
    rows_ = recording != nullptr ? DataRows(*recording) : DataRows();
    model_->Clear();
    // Nothing counts as shown until a page is loaded.
    shown_ = {};
    currentPage_.setText(QStringLiteral("0"));
    totalPages_.setText(QString::number(PageCount(TotalRows())));
    // From page 0 the next page is the first. When NextPage yields none, the list stays empty.
    ShowNextPage();
}

void DataListPager::ShowDataPage(std::int64_t first, std::int64_t last) {
    // first counts from 1 and is clamped to at least 1. For example, first 101 and last 200 give
    // begin 100 and count 100. A last before first gives count 0.
    const auto begin = static_cast<std::uint64_t>(std::max<std::int64_t>(first, 1) - 1);
    const auto count = static_cast<std::uint64_t>(std::max<std::int64_t>(last - first + 1, 0));
    std::vector<DataPoint> rows = rows_.Rows(begin, count);
    // The range uses the number of rows actually returned, not the number asked for.
    shown_ = {begin, rows.size()};
    model_->ShowRows(std::move(rows));
}

void DataListPager::ShowFirstPage() {
    Show(FirstPage(CurrentPage()));
}

void DataListPager::ShowPreviousPage() {
    Show(PreviousPage(CurrentPage()));
}

void DataListPager::ShowNextPage() {
    Show(NextPage(CurrentPage(), TotalRows()));
}

void DataListPager::ShowLastPage() {
    Show(LastPage(CurrentPage(), TotalRows()));
}

int DataListPager::CurrentPage() const {
    // toInt gives 0 when the label text is not a number.
    return currentPage_.text().toInt();
}

void DataListPager::Show(const std::optional<DataPage>& page) {
    // With no page, the list and the label keep what they show.
    if (!page) {
        return;
    }
    ShowDataPage(page->firstRow, page->lastRow);
    currentPage_.setText(QString::number(page->number));
}

} // namespace joltscope
