/*
 * Turns a reader's OpenError into the sentence the reading tip shows. Each rule picks a
 * translatable template, and the error's detail, record number and byte offset fill its
 * placeholders as text. Every template reads as the rest of a sentence whose subject is the file.
 */
#include "gui/recordings/open_error_texts.h"

namespace joltscope {

// All three fields are converted up front, though most rules use fewer; record and offset print as
// plain decimal numbers.
QString OpenErrorTexts::Describe(const OpenError& error) {
    const QString detail = QString::fromStdString(error.detail);
    const QString record = QString::number(error.recordNumber);
    const QString offset = QString::number(error.byteOffset);
    switch (error.rule) {
    case OpenRule::None:
        // No rule means no failure, so the text is empty, and ShowFailed then hides the reason
        // line.
        return {};
    case OpenRule::CannotOpen:
        return tr("cannot be opened: %1").arg(detail);
    case OpenRule::TooShort:
        return tr("is not a recording: %1, no more than its 256-byte header").arg(detail);
    case OpenRule::WrongFormatVersion:
        return tr("is not a recording: the format version (bytes 4 to 15) is not %1")
            .arg(QStringLiteral("XD2015012501"));
    case OpenRule::BadRecordArea:
        return tr("is damaged: %1 after the header is not a whole number of 12-byte sample "
                  "records")
            .arg(detail);
    case OpenRule::UnknownKind:
        return tr("is damaged: record %1 (byte offset %2): %3 is neither periodic (0) nor "
                  "trigger (1)")
            .arg(record, offset, detail);
    case OpenRule::TimeOutOfRange:
        return tr("is damaged: record %1 (byte offset %2): %3 is not a time of day (hour 0-23, "
                  "minute and second 0-59)")
            .arg(record, offset, detail);
    case OpenRule::ReadFailed:
        return tr("could not be read at byte offset %1: %2").arg(offset, detail);
    case OpenRule::Cancelled:
        return tr("was not opened: cancelled");
    case OpenRule::OutOfMemory:
        // Shared with the loader's bad_alloc handler, so both paths give the same words.
        return OutOfMemory();
    case OpenRule::AnalysisFailed:
        return tr("could not be analysed: %1").arg(detail);
    }
    // Reached only for a rule value outside the listed enumerators, such as one cast from a
    // number; it falls back to the CannotOpen wording.
    return tr("cannot be opened: %1").arg(detail);
}

QString OpenErrorTexts::OutOfMemory() {
    return tr("does not fit in memory");
}

} // namespace joltscope
