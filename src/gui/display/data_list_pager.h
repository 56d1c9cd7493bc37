// The paged data list: the grid's model, the labels of the current and the total page, and
// the rows of the recording shown. The current page is the number its label shows, read back
// whenever a page button is pressed.
#pragma once

#include <cstdint>
#include <optional>

#include "core/recordings/data_export.h"
#include "core/recordings/data_pages.h"
#include "core/recordings/data_rows.h"

class QLabel;
class QTableView;

namespace joltscope {

class DataListModel;
class FileDesign;

class DataListPager {
public:
    // Gives the grid its model; the grid owns it.
    DataListPager(QTableView& grid, QLabel& currentPage, QLabel& totalPages);

    // Counts the rows of the recording (none without one), empties the list, shows the page
    // count and the first page when there is a row.
    void Reset(const FileDesign* recording);
    // Rows first to last (from 1, inclusive) and the total row after them.
    void ShowDataPage(std::int64_t first, std::int64_t last);

    void ShowFirstPage();
    void ShowPreviousPage();
    void ShowNextPage();
    void ShowLastPage();

    std::int64_t TotalRows() const { return static_cast<std::int64_t>(rows_.Count()); }
    // The data rows the list shows now; none before a page was shown.
    DataRowRange ShownRows() const { return shown_; }

private:
    int CurrentPage() const;
    void Show(const std::optional<DataPage>& page);

    DataListModel* model_;
    QLabel& currentPage_;
    QLabel& totalPages_;
    DataRows rows_;
    DataRowRange shown_;
};

} // namespace joltscope
