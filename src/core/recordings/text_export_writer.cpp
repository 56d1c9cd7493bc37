/*
 * Builds the text export in one buffer reserved at 1 MiB. The buffer is written to the descriptor
 * whenever a further row might not fit, and once more in Finish. WriteHeader comes first, then
 * WriteRows any number of times, then Finish. Each returns false once a write to the descriptor
 * fails.
 */
#include "core/recordings/text_export_writer.h"

#include "core/common/file_descriptor.h"
#include "core/common/replacement_file.h"
#include "core/recordings/data_row_texts.h"

namespace joltscope {
namespace {

constexpr std::size_t kBufferSize = 1 << 20;
// A row's line is far shorter than this.
constexpr std::size_t kRowRoom = 8 * kCellTextCapacity;

} // namespace

TextExportWriter::TextExportWriter(int descriptor)
    : descriptor_(descriptor) {
    buffer_.reserve(kBufferSize);
}

void TextExportWriter::Append(std::string_view text) {
    buffer_.insert(buffer_.end(), text.begin(), text.end());
}

bool TextExportWriter::WriteHeader(const ExportHeaderValues& values) {
    for (int line = 0; line < kExportHeaderLines; ++line) {
        Append(kTextHeaderLabels[line]);
        Append(values[line]);
        Append("\n");
    }
    Append("\n\n");
    // Three tabs after the time's title, one between the others.
    Append(kExportColumnTitles[0]);
    Append("\t\t");
    for (std::size_t column = 1; column < kExportColumnTitles.size(); ++column) {
        Append("\t");
        Append(kExportColumnTitles[column]);
    }
    Append("\n");
    return FlushIfFull();
}

bool TextExportWriter::WriteRows(std::span<const DataPoint> rows) {
    for (const DataPoint& row : rows) {
        const std::size_t start = buffer_.size();
        // Each row is formatted straight into kRowRoom bytes added at the end, and the buffer is
        // then cut back to what the cells used.
        buffer_.resize(start + kRowRoom);
        char* out = buffer_.data() + start;
        for (int column = 0; column < kValueColumns; ++column) {
            if (column > 0) {
                *out++ = '\t';
                *out++ = '\t';
            }
            out += FormatDataCell(row, static_cast<DataColumn>(column), out);
        }
        *out++ = '\n';
        buffer_.resize(static_cast<std::size_t>(out - buffer_.data()));
        if (!FlushIfFull())
            return false;
    }
    return true;
}

bool TextExportWriter::Finish() {
    return Flush();
}

bool TextExportWriter::FlushIfFull() {
    // Flushing whenever less than kRowRoom is free keeps the next row's resize within the reserved
    // 1 MiB.
    return buffer_.size() + kRowRoom <= kBufferSize || Flush();
}

bool TextExportWriter::Flush() {
    if (!WriteAll(descriptor_, buffer_.data(), buffer_.size()))
        return Fail(LastErrorText());
    // Cleared only after a complete write, so after a failure the unwritten bytes are still in the
    // buffer.
    buffer_.clear();
    return true;
}

} // namespace joltscope
