// The spreadsheet of a data export, an .xlsx workbook: column A 16 characters wide and
// left-aligned, columns B to F right-aligned; rows 1 to 10 the header labels in A and their
// values in the merged cells B:E (B1 formatted as text), row 11 empty and merged the same
// way, row 12 the titles, the data rows from row 13, every value written as text. A sheet
// ends at the format's last row; the rows go on in sheets "Data 2", "Data 3" and so on, each
// starting with the title row.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/recordings/export_writer.h"

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace joltscope {

// Rows of one sheet, as many as the format allows.
inline constexpr std::uint32_t kSheetRows = 1'048'576;

class XlsxExportWriter : public ExportWriter {
public:
    // The workbook is written to path when Finish is called; until then it grows in
    // temporary files, row by row, so its size does not depend on the memory.
    explicit XlsxExportWriter(const std::filesystem::path& path);
    ~XlsxExportWriter() override;
    XlsxExportWriter(const XlsxExportWriter&) = delete;
    XlsxExportWriter& operator=(const XlsxExportWriter&) = delete;

    bool WriteHeader(const ExportHeaderValues& values) override;
    bool WriteRows(std::span<const DataPoint> rows) override;
    bool Finish() override;

private:
    bool CheckRowsStored();
    bool AddSheet();
    bool WriteTitles(std::uint32_t row);
    bool Check(int error);

    lxw_workbook* workbook_ = nullptr;
    std::vector<lxw_worksheet*> sheets_;
    lxw_worksheet* sheet_ = nullptr; // the last of sheets_
    lxw_format* textRight_ = nullptr;
    lxw_format* right_ = nullptr;
    lxw_format* left_ = nullptr;
    std::uint32_t nextRow_ = 0;
};

} // namespace joltscope
