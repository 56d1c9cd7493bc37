// A writer of one data export file: the header lines first, then the rows in order, then
// Finish. Every step says whether it went through; Error() tells why one did not.
#pragma once

#include <span>
#include <string>

#include "core/recordings/data_point.h"
#include "core/recordings/export_header.h"

namespace joltscope {

class ExportWriter {
public:
    virtual ~ExportWriter() = default;

    virtual bool WriteHeader(const ExportHeaderValues& values) = 0;
    virtual bool WriteRows(std::span<const DataPoint> rows) = 0;
    // Completes the file; nothing is complete before this returned true.
    virtual bool Finish() = 0;

    const std::string& Error() const { return error_; }

protected:
    bool Fail(std::string error) {
        error_ = std::move(error);
        return false;
    }

private:
    std::string error_;
};

} // namespace joltscope
