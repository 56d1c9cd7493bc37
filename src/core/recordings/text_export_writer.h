// The text file of a data export: the ten header lines ("Device name:" and the name, and so
// on), two empty lines, the title line, then one line per row with the texts of time, X, Y, Z,
// temperature and humidity separated by two tabs. Written through a buffer of fixed size,
// so a whole recording needs no more memory than a page.
#pragma once

#include <vector>

#include "core/recordings/export_writer.h"

namespace joltscope {

class TextExportWriter : public ExportWriter {
public:
    // Writes to the open file descriptor, which stays the caller's.
    explicit TextExportWriter(int descriptor);

    bool WriteHeader(const ExportHeaderValues& values) override;
    bool WriteRows(std::span<const DataPoint> rows) override;
    bool Finish() override;

private:
    void Append(std::string_view text);
    bool FlushIfFull();
    bool Flush();

    int descriptor_;
    std::vector<char> buffer_;
};

} // namespace joltscope
