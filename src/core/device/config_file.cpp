#include "core/device/config_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace joltscope {
namespace {

std::string SystemReason(int error) {
    return std::generic_category().message(error);
}

bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

bool CheckPassword(std::string_view typed) {
    return typed == kConfigPassword;
}

std::filesystem::path ConfigFilePath(const std::filesystem::path& chosen) {
    if (chosen.has_extension())
        return chosen;
    std::filesystem::path withExtension = chosen;
    withExtension += ".config";
    return withExtension;
}

std::optional<std::string> WriteConfigFile(const std::filesystem::path& target,
                                           const DeviceInfo& info) {
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return "cannot create a file in " + folder.string() + ": " + SystemReason(errno);

    const DeviceInfoBytes bytes = EncodeDeviceInfo(info);
    int error = 0;
    if (::fchmod(fd, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH) != 0 ||
        !WriteAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return "cannot write " + target.string() + ": " + SystemReason(error);
    }
    return std::nullopt;
}

ConfigFileRead ReadConfigFile(const std::filesystem::path& path) {
    ConfigFileRead result;
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        result.reason = path.string() + " is a folder";
        return result;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        result.reason = "cannot open " + path.string() + ": " + SystemReason(errno);
        return result;
    }
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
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
