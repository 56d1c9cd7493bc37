// Configuration files: a recorder's 235-byte record saved byte for byte, with extension
// ".config", and the password that guards their export and import in the settings window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/device/device_records.h"

namespace joltscope {

// A fixed text that users of the program already know: a lock against slips, not security.
inline constexpr std::string_view kConfigPassword = "vplm37";

// True only for the whole password, case and all.
bool CheckPassword(std::string_view typed);

// The file an export writes: the chosen name, with ".config" appended when it has no extension.
std::filesystem::path ConfigFilePath(const std::filesystem::path& chosen);

// Writes the record into a temporary file beside target, flushes it to the disk and renames it
// over target, so an existing file is replaced whole or not at all. The reason on failure.
std::optional<std::string> WriteConfigFile(const std::filesystem::path& target,
                                           const DeviceInfo& info);

struct ConfigFileRead {
    enum class Status { Read, CannotOpen, WrongSize };
    Status status = Status::CannotOpen;
    DeviceInfo info;         // when Read
    std::uintmax_t size = 0; // when WrongSize
    std::string reason;      // when CannotOpen
};

// Reads a configuration file, which must be exactly kDeviceInfoSize bytes long.
ConfigFileRead ReadConfigFile(const std::filesystem::path& path);

} // namespace joltscope
