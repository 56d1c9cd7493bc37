// The rows of a recording's data list, in list order: for each hour list in order, each
// periodic entry is one row and each burst entry one row per sample of its burst, all carrying
// the burst's time. Any row is found by a binary search over row counts, so a page deep into
// a long recording costs no more than the first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/recordings/data_point.h"

namespace joltscope {

class FileDesign;

// A burst gives at most this many rows (and drawn points).
inline constexpr std::uint32_t kMaxRowsPerBurst = 1000;

class DataRows {
public:
    DataRows() = default;
    // Keeps a reference to the recording, which must outlive these rows.
    explicit DataRows(const FileDesign& recording);

    std::uint64_t Count() const { return count_; }

    // Rows [first, first + count) with 0-based numbers, clipped at the end of the list.
    std::vector<DataPoint> Rows(std::uint64_t first, std::uint64_t count) const;

private:
    struct EntryPosition {
        std::size_t group = 0;
        std::size_t entry = 0;
    };
    // The entry that holds 0-based row `row` (< Count()), and the row's place inside it.
    EntryPosition Locate(std::uint64_t row, std::uint32_t& sampleInEntry) const;
    std::uint32_t RowsOf(const DataPoint& entry) const;

    const FileDesign* recording_ = nullptr;
    std::uint64_t count_ = 0;
    // Rows before each entry, over all hour lists in order, and the first entry of each list.
    std::vector<std::uint64_t> rowsBeforeEntry_;
    std::vector<std::size_t> firstEntryOfGroup_;
};

} // namespace joltscope
