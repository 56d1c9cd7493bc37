/*
 * Saves a recorder's record as a configuration file and reads it back. An export writes the bytes
 * of EncodeDeviceInfo through ReplacementFile, and an import takes the file only when it is
 * exactly kDeviceInfoSize bytes long before passing it to DecodeDeviceInfo. Failures come back as
 * text naming the path, not as exceptions.
 */
#include "core/device/config_file.h"

#include <fstream>
#include <system_error>

#include "core/common/file_descriptor.h"
#include "core/common/replacement_file.h"

namespace joltscope {
// Compares the bytes whole, so a prefix, added spaces or a different letter case all fail.
bool CheckPassword(std::string_view typed) {
    return typed == kConfigPassword;
}

std::filesystem::path ConfigFilePath(const std::filesystem::path& chosen) {
    // has_extension looks only at the last component: "trip" becomes "trip.config", "trip.bin"
    // stays, and "a.b/trip" becomes "a.b/trip.config".
    if (chosen.has_extension())
        return chosen;
    std::filesystem::path withExtension = chosen;
    withExtension += ".config";
    return withExtension;
}

std::optional<std::string> WriteConfigFile(const std::filesystem::path& target,
                                           const DeviceInfo& info) {
    ReplacementFile file(target);
    if (!file.IsOpen()) {
        // A bare name such as "trip.config" has no parent path, so the message names "." rather
        // than an empty folder.
        const std::filesystem::path folder =
            target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
        return "cannot create a file in " + folder.string() + ": " + LastErrorText();
    }
    const DeviceInfoBytes bytes = EncodeDeviceInfo(info);
    // Commit is not tried once WriteAll has failed.
    if (!WriteAll(file.Descriptor().get(), reinterpret_cast<const char*>(bytes.data()),
                  bytes.size()) ||
        !file.Commit())
        return "cannot write " + target.string() + ": " + LastErrorText();
    return std::nullopt;
}

ConfigFileRead ReadConfigFile(const std::filesystem::path& path) {
    ConfigFileRead result;
    std::error_code error;
    // The error_code form does not throw, so a missing path is simply not a folder, and the open
    // below reports it.
    if (std::filesystem::is_directory(path, error)) {
        result.reason = path.string() + " is a folder";
        return result;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        result.reason = "cannot open " + path.string() + ": " + LastErrorText();
        return result;
    }
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    // tellg gives -1 on failure, which is reported as size 0. A 236-byte file comes back as
    // WrongSize with size 236, and every return that sets only reason keeps the default status,
    // CannotOpen.
    if (size != static_cast<std::streamoff>(kDeviceInfoSize)) {
        result.status = ConfigFileRead::Status::WrongSize;
        result.size = size < 0 ? 0 : static_cast<std::uintmax_t>(size);
        return result;
    }
    DeviceInfoBytes bytes{};
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) {
        result.reason = "cannot read " + path.string();
        return result;
    }
    result.status = ConfigFileRead::Status::Read;
    result.info = DecodeDeviceInfo(bytes);
    return result;
}

} // namespace joltscope
