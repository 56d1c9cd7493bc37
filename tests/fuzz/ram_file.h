// A file in a RAM folder that a fuzzer rewrites with every input, so that code reading files
// by path runs on its real path without wearing out a disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace joltscope::fuzz {

class RamFile {
public:
    // A file name of this process's own (several fuzzers may run at once), in /dev/shm when
    // the system has it, otherwise in the temporary folder.
    explicit RamFile(std::string_view name);
    ~RamFile();
    RamFile(const RamFile&) = delete;
    RamFile& operator=(const RamFile&) = delete;

    // Replaces the file's contents with the bytes; aborts when it cannot, since an input that
    // never reached the code under test would pass for a clean run.
    void Write(const std::uint8_t* data, std::size_t size) const;
    std::uintmax_t Size() const;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace joltscope::fuzz
