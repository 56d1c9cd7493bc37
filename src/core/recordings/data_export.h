// Data export: the header of a recording and a stretch of its data rows (the page the data
// list shows, or every row) written to a text file or a spreadsheet. The file appears under
// its name only when it is complete; a failed or cancelled export leaves an existing file of
// that name as it was and no partial file beside it.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/common/code_page.h"

namespace joltscope {

class FileDesign;

enum class ExportFormat { Text, Spreadsheet };

// Data rows numbered from 0 in list order.
struct DataRowRange {
    std::uint64_t first = 0;
    std::uint64_t count = 0;
};

// Every data row of the recording.
DataRowRange AllDataRows(const FileDesign& recording);

// The name with ".txt" or ".xlsx" appended when it has no extension; otherwise as it is.
std::filesystem::path WithDefaultExtension(const std::filesystem::path& name, ExportFormat format);

// Told from time to time with the rows written so far.
using ExportProgress = std::function<void(std::uint64_t written, std::uint64_t total)>;

enum class ExportOutcome { Written, Cancelled, Failed };

struct ExportResult {
    ExportOutcome outcome = ExportOutcome::Failed;
    std::string reason; // why it failed, for the user

    bool written() const { return outcome == ExportOutcome::Written; }
};

struct ExportRequest {
    const FileDesign* recording = nullptr;
    DataRowRange rows;
    ExportFormat format = ExportFormat::Text;
    std::filesystem::path target;
    // The code page of the header texts; the file holds them as UTF-8.
    CodePage codePage = CodePage::Windows1252;
};

// Writes the export. progress is called on the calling thread; cancel, when set, stops the
// export between two chunks of rows.
ExportResult ExportData(const ExportRequest& request, const ExportProgress& progress = {},
                        const std::atomic<bool>* cancel = nullptr);

} // namespace joltscope
