/*
 * Runs a data export. ExportData opens a replacement file for the target and picks a text or
 * spreadsheet writer. WriteRows writes the recording header, then the chosen rows in chunks,
 * reporting progress after each chunk and checking for a cancel before each one. The writer is
 * destroyed before Commit, and only a finished export is committed.
 */
#include "core/recordings/data_export.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/common/replacement_file.h"
#include "core/recordings/data_rows.h"
#include "core/recordings/file_design.h"
#include "core/recordings/text_export_writer.h"
#include "core/recordings/xlsx_export_writer.h"

namespace joltscope {
namespace {

// Rows fetched and written at a time: small enough to keep memory flat, large enough to
// make the fetching cost nothing.
constexpr std::uint64_t kRowsPerChunk = 16384;

std::unique_ptr<ExportWriter> MakeWriter(ExportFormat format, ReplacementFile& file) {
    // The text writer writes through the open descriptor; the spreadsheet writer needs that
    // descriptor closed and gets the temporary path instead.
    if (format == ExportFormat::Text)
        return std::make_unique<TextExportWriter>(file.Descriptor().get());
    // The spreadsheet library opens the file by its name.
    file.CloseForOtherWriter();
    return std::make_unique<XlsxExportWriter>(file.TemporaryPath());
}

ExportResult Failed(std::string reason) {
    return {ExportOutcome::Failed, std::move(reason)};
}

ExportResult WriteRows(const ExportRequest& request, ExportWriter& writer,
                       const ExportProgress& progress, const std::atomic<bool>* cancel) {
    if (!writer.WriteHeader(
            MakeExportHeaderValues(request.recording->GetHeader(), request.codePage)))
        return Failed(writer.Error());
    const DataRows rows(*request.recording);
    // Clips the range to the rows that exist: with 1,000 rows, first 900 and count 512 give 100. A
    // first at or past the end gives 0, so only the header is written and Finish is still called.
    const std::uint64_t total =
        std::min(request.rows.count, rows.Count() - std::min(request.rows.first, rows.Count()));
    for (std::uint64_t written = 0; written < total;) {
        // A cancel returns before Finish, so the file is never completed and ExportData skips
        // Commit.
        if (cancel != nullptr && cancel->load())
            return {ExportOutcome::Cancelled, {}};
        const std::vector<DataPoint> chunk =
            rows.Rows(request.rows.first + written, std::min(kRowsPerChunk, total - written));
        if (!writer.WriteRows(chunk))
            return Failed(writer.Error());
        written += chunk.size();
        if (progress)
            progress(written, total);
    }
    if (!writer.Finish())
        return Failed(writer.Error());
    return {ExportOutcome::Written, {}};
}

} // namespace

DataRowRange AllDataRows(const FileDesign& recording) {
    return {0, DataRows(recording).Count()};
}

std::filesystem::path WithDefaultExtension(const std::filesystem::path& name, ExportFormat format) {
    if (name.has_extension())
        return name;
    std::filesystem::path withExtension = name;
    withExtension += format == ExportFormat::Text ? ".txt" : ".xlsx";
    return withExtension;
}

ExportResult ExportData(const ExportRequest& request, const ExportProgress& progress,
                        const std::atomic<bool>* cancel) {
    if (request.recording == nullptr)
        return Failed("no recording is open");
    ReplacementFile file(request.target);
    if (!file.IsOpen())
        return Failed(LastErrorText());
    ExportResult result;
    {
        // The writer lets go of the temporary file before it is renamed.
        const std::unique_ptr<ExportWriter> writer = MakeWriter(request.format, file);
        result = WriteRows(request, *writer, progress, cancel);
    }
    // Cancelled and Failed results skip Commit, so the target is not replaced.
    if (result.written() && !file.Commit())
        return Failed(LastErrorText());
    return result;
}

} // namespace joltscope
