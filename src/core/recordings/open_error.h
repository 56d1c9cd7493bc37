// Why a recording was not opened: the rule it broke and where.
#pragma once

#include <cstdint>
#include <string>

namespace joltscope {

enum class OpenRule {
    None,               // opened
    CannotOpen,         // missing, unreadable, not a regular file
    TooShort,           // 256 bytes or smaller: a header and no record
    WrongFormatVersion, // bytes 4 to 15 are not the format version
    BadRecordArea,      // the bytes after the header are not whole 12-byte records
    UnknownKind,        // a record's kind is neither periodic (0) nor trigger (1)
    TimeOutOfRange,     // a record's hour, minute or second is out of range
    ReadFailed,         // the file could not be read to its end
    Cancelled,          // the caller asked to stop
    OutOfMemory,        // the recording does not fit in memory
    AnalysisFailed,     // the spectrum or the filter of a block failed
};

struct OpenError {
    OpenRule rule = OpenRule::None;
    std::uint64_t recordNumber = 0; // from 1; 0 when the rule concerns the whole file
    std::uint64_t byteOffset = 0;   // offset in the file where the broken rule shows
    std::string detail;             // the offending value, e.g. "kind 2" or "size 263 bytes"

    // One English sentence for messages, e.g. "record 5 (byte offset 304): kind 2 is neither
    // periodic (0) nor trigger (1)".
    std::string describe() const;
};

} // namespace joltscope
