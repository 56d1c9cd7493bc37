/*
 * Writes a file under a hidden temporary name and renames it over its target only on Commit, after
 * fsync. The destructor unlinks the temporary file when no commit happened.
 */
#include "core/common/replacement_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace joltscope {
namespace fs = std::filesystem;
namespace {

// A new, empty file beside target with a hidden name that no other writer uses.
FileDescriptor CreateTemporaryBeside(const fs::path& target, fs::path& temporary) {
    const std::string stem =
        "." + target.filename().string() + ".part-" + std::to_string(::getpid()) + "-";
    // O_EXCL makes an existing name fail with EEXIST, so a leftover from this process id moves on
    // to the next number; any other error ends the search with errno set.
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        temporary = target.parent_path() / (stem + std::to_string(attempt));
        FileDescriptor file(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file.valid() || errno != EEXIST)
            return file;
    }
    return FileDescriptor{};
}

// Makes the rename itself survive a power cut.
void SyncFolder(const fs::path& folder) {
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.valid())
        ::fsync(directory.get());
}

} // namespace

ReplacementFile::ReplacementFile(fs::path target)
    : target_(std::move(target))
    , descriptor_(CreateTemporaryBeside(target_, temporary_)) {
    // An empty temporary path tells the destructor and Commit that no file exists.
    if (!descriptor_.valid())
        temporary_.clear();
}

ReplacementFile::~ReplacementFile() {
    if (!committed_ && !temporary_.empty()) {
        descriptor_.Close();
        ::unlink(temporary_.c_str());
    }
}

bool ReplacementFile::CloseForOtherWriter() {
    return descriptor_.Close();
}

bool ReplacementFile::Commit() {
    if (temporary_.empty())
        return false;
    // After CloseForOtherWriter the file is reopened read-only just to fsync it.
    if (!descriptor_.valid())
        descriptor_ = FileDescriptor(::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC));
    if (!descriptor_.valid() || ::fsync(descriptor_.get()) != 0 || !descriptor_.Close())
        return false;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        return false;
    // Set before the folder sync, whose failure is ignored, so the destructor no longer unlinks
    // the renamed file.
    committed_ = true;
    SyncFolder(target_.parent_path().empty() ? fs::path(".") : target_.parent_path());
    return true;
}

std::string LastErrorText() {
    return std::strerror(errno);
}

} // namespace joltscope
