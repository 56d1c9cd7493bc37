#include "core/recordings/xlsx_export_writer.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "core/recordings/data_row_texts.h"

namespace joltscope {
namespace {

constexpr double kFirstColumnWidth = 16.0;
constexpr lxw_col_t kValueColumnsLast = kValueColumns - 1;
// The header values fill the merged cells of columns B to E.
constexpr lxw_col_t kMergedFirst = 1;
constexpr lxw_col_t kMergedLast = 4;
// Rows 1 to 10 the header, row 11 empty, row 12 the titles (counted from 0 here).
constexpr lxw_row_t kEmptyRow = kExportHeaderLines;
constexpr lxw_row_t kTitleRow = kEmptyRow + 1;

std::string SheetName(int number) {
    return number == 1 ? std::string("Data") : "Data " + std::to_string(number);
}

} // namespace

XlsxExportWriter::XlsxExportWriter(const std::filesystem::path& path) {
    lxw_workbook_options options{};
    // Rows go to a temporary file as they are written instead of staying in memory.
    options.constant_memory = LXW_TRUE;
    workbook_ = workbook_new_opt(path.c_str(), &options);
    if (workbook_ == nullptr) {
        Fail("the workbook cannot be created");
        return;
    }
    left_ = workbook_add_format(workbook_);
    format_set_align(left_, LXW_ALIGN_LEFT);
    right_ = workbook_add_format(workbook_);
    format_set_align(right_, LXW_ALIGN_RIGHT);
    textRight_ = workbook_add_format(workbook_);
    format_set_align(textRight_, LXW_ALIGN_RIGHT);
    format_set_num_format(textRight_, "@");
}

XlsxExportWriter::~XlsxExportWriter() {
    if (workbook_ == nullptr)
        return;
    // An unfinished workbook is dropped without writing anything more. Freeing it leaves the
    // sheets' temporary files open, holding their rows on the disk, so they are closed here.
    for (lxw_worksheet* sheet : sheets_) {
        if (sheet->optimize_tmpfile != nullptr) {
            std::fclose(sheet->optimize_tmpfile);
            sheet->optimize_tmpfile = nullptr;
        }
    }
    lxw_workbook_free(workbook_);
}

bool XlsxExportWriter::Check(int error) {
    if (error == LXW_NO_ERROR)
        return true;
    return Fail(lxw_strerror(static_cast<lxw_error>(error)));
}

// The library keeps a sheet's rows in a temporary file and does not check its writes; a
// failed write (a full disk) would leave rows out of a workbook that it reports as complete.
bool XlsxExportWriter::CheckRowsStored() {
    FILE* rows = sheet_ != nullptr ? sheet_->optimize_tmpfile : nullptr;
    if (rows == nullptr)
        return true;
    errno = 0;
    if (std::fflush(rows) == 0 && std::ferror(rows) == 0)
        return true;
    return Fail(errno != 0 ? std::strerror(errno) : "the rows could not be stored");
}

bool XlsxExportWriter::AddSheet() {
    if (!CheckRowsStored())
        return false;
    sheet_ = workbook_add_worksheet(workbook_, SheetName(int(sheets_.size()) + 1).c_str());
    if (sheet_ == nullptr)
        return Fail("the workbook cannot take another sheet");
    sheets_.push_back(sheet_);
    nextRow_ = 0;
    // Cells written without a format of their own take their column's.
    return Check(worksheet_set_column(sheet_, 0, 0, kFirstColumnWidth, left_)) &&
           Check(worksheet_set_column(sheet_, 1, kValueColumnsLast, LXW_DEF_COL_WIDTH, right_));
}

bool XlsxExportWriter::WriteTitles(std::uint32_t row) {
    for (lxw_col_t column = 0; column <= kValueColumnsLast; ++column) {
        if (!Check(worksheet_write_string(
                sheet_, row, column, std::string(kExportColumnTitles[column]).c_str(), nullptr)))
            return false;
    }
    nextRow_ = row + 1;
    return true;
}

bool XlsxExportWriter::WriteHeader(const ExportHeaderValues& values) {
    if (workbook_ == nullptr || !AddSheet())
        return false;
    for (lxw_row_t row = 0; row < kExportHeaderLines; ++row) {
        if (!Check(worksheet_write_string(sheet_, row, 0,
                                          std::string(kSheetHeaderLabels[row]).c_str(), nullptr)) ||
            !Check(worksheet_merge_range(sheet_, row, kMergedFirst, row, kMergedLast,
                                         values[row].c_str(), row == 0 ? textRight_ : right_)))
            return false;
    }
    return Check(worksheet_merge_range(sheet_, kEmptyRow, kMergedFirst, kEmptyRow, kMergedLast, "",
                                       right_)) &&
           WriteTitles(kTitleRow);
}

bool XlsxExportWriter::WriteRows(std::span<const DataPoint> rows) {
    char text[kCellTextCapacity + 1];
    for (const DataPoint& row : rows) {
        if (nextRow_ == kSheetRows && !(AddSheet() && WriteTitles(0)))
            return false;
        for (int column = 0; column < kValueColumns; ++column) {
            text[FormatDataCell(row, static_cast<DataColumn>(column), text)] = '\0';
            if (!Check(worksheet_write_string(sheet_, nextRow_, static_cast<lxw_col_t>(column),
                                              text, nullptr)))
                return false;
        }
        ++nextRow_;
    }
    return CheckRowsStored();
}

bool XlsxExportWriter::Finish() {
    if (workbook_ == nullptr || !CheckRowsStored())
        return false;
    const lxw_error error = workbook_close(std::exchange(workbook_, nullptr));
    return Check(error);
}

} // namespace joltscope
