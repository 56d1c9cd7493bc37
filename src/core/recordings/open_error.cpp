/*
 * Turns an OpenError into one English sentence naming the broken rule, with the record position
 * added for rules about a single record.
 */
#include "core/recordings/open_error.h"

namespace joltscope {
namespace {

// Prefix used only for rules raised by one record, whose number and offset are set.
std::string Where(const OpenError& error) {
    return "record " + std::to_string(error.recordNumber) + " (byte offset " +
           std::to_string(error.byteOffset) + "): ";
}

} // namespace

std::string OpenError::describe() const {
    switch (rule) {
    case OpenRule::None:
        return "no error";
    case OpenRule::CannotOpen:
        return "cannot be opened: " + detail;
    case OpenRule::TooShort:
        return "is not a recording: " + detail + ", no more than its 256-byte header";
    case OpenRule::WrongFormatVersion:
        return "is not a recording: the format version (bytes 4 to 15) is not XD2015012501";
    case OpenRule::BadRecordArea:
        return "is damaged: " + detail + " after the header is not a whole number of " +
               "12-byte sample records";
    case OpenRule::UnknownKind:
        return "is damaged: " + Where(*this) + detail + " is neither periodic (0) nor trigger (1)";
    case OpenRule::TimeOutOfRange:
        return "is damaged: " + Where(*this) + detail +
               " is not a time of day (hour 0-23, minute and second 0-59)";
    case OpenRule::ReadFailed:
        return "could not be read at byte offset " + std::to_string(byteOffset) + ": " + detail;
    case OpenRule::Cancelled:
        return "was not opened: cancelled";
    case OpenRule::OutOfMemory:
        return "does not fit in memory";
    case OpenRule::AnalysisFailed:
        return "could not be analysed: " + detail;
    }
    // Reached only for a value outside the enumerators, since every listed case returns.
    return "cannot be opened";
}

} // namespace joltscope
