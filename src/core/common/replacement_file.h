// A new file that takes the place of its target only once it is complete: it is written
// under a hidden name in the target's folder and renamed over the target at the end. Until
// then an existing target stays as it was, and a failed or abandoned file leaves no trace.
#pragma once

#include <filesystem>
#include <string>

#include "core/common/file_descriptor.h"

namespace joltscope {

class ReplacementFile {
public:
    // Creates the empty temporary file beside target; IsOpen() tells whether that worked.
    explicit ReplacementFile(std::filesystem::path target);
    // Removes the temporary file unless it was committed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    bool IsOpen() const { return descriptor_.valid(); }
    // The open temporary file, for writing; also valid after the descriptor was handed back
    // with CloseForOtherWriter.
    FileDescriptor& Descriptor() { return descriptor_; }
    const std::filesystem::path& TemporaryPath() const { return temporary_; }

    // Closes the descriptor so that another writer (a library that opens files by name) can
    // write the temporary file by its path; Commit still flushes it to the disk.
    bool CloseForOtherWriter();
    // Flushes the file to the disk, renames it over the target and makes the rename last.
    // False with errno set when any step failed; the temporary file then goes with this
    // object.
    bool Commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    FileDescriptor descriptor_;
    bool committed_ = false;
};

// "strerror" of errno now, for telling the user why a file could not be written.
std::string LastErrorText();

} // namespace joltscope
