/*
 * Gives a fuzzer one file path per name and process. Write replaces the file's contents with each
 * input, Size and Path let code read it by path, and the destructor deletes it. The folder is
 * chosen once, at construction.
 */
#include "ram_file.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

namespace joltscope::fuzz {
namespace {

std::filesystem::path RamFolder() {
    std::error_code error;
    // The error_code overload returns false instead of throwing when /dev/shm is missing or cannot
    // be examined, so the temporary folder is used instead.
    if (std::filesystem::is_directory("/dev/shm", error))
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

} // namespace

RamFile::RamFile(std::string_view name)
    : path_(RamFolder() /
            ("joltscope-fuzz-" + std::to_string(getpid()) + "-" + std::string(name))) {}

RamFile::~RamFile() {
    std::error_code ignored;
    // Errors are ignored, so the destructor never throws, even when the file was never written.
    std::filesystem::remove(path_, ignored);
}

void RamFile::Write(const std::uint8_t* data, std::size_t size) const {
    std::ofstream file(path_, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing before the check counts failures that only show when the buffered bytes are flushed.
    file.close();
    if (!file) {
        std::fprintf(stderr, "cannot write the fuzz input to %s\n", path_.c_str());
        std::abort();
    }
}

std::uintmax_t RamFile::Size() const {
    // The throwing overload is used, so this throws when the file does not exist.
    return std::filesystem::file_size(path_);
}

} // namespace joltscope::fuzz
