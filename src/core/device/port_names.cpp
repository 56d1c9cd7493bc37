/*
 * Builds the list of names to probe from the system's serial ports and cuts a port name out of a
 * display name for ports listed without a path. Ports whose device paths resolve to a file already
 * taken are dropped.
 */
#include "core/device/port_names.h"

#include <algorithm>
#include <filesystem>

namespace joltscope {
namespace {

// Two paths name the same port when they resolve to the same file (a link to /dev/ttyUSB0
// is /dev/ttyUSB0).
std::string ResolvedPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    // weakly_canonical follows links; on an error the path is compared as it was given.
    return error ? path : resolved.string();
}

} // namespace

std::string PortNameFromFriendlyName(std::string_view friendlyName) {
    // Positions count from 1 and are 0 when absent, as the rule is stated.
    const std::size_t com = friendlyName.find("COM");
    const std::size_t close = friendlyName.find(')');
    const std::ptrdiff_t comPosition = com == std::string_view::npos ? 0 : std::ptrdiff_t(com) + 1;
    const std::ptrdiff_t closePosition =
        close == std::string_view::npos ? 0 : std::ptrdiff_t(close) + 1;
    // Example: in "USB Serial Port (COM5)" COM is at index 17 and ")" at 21, so the positions are
    // 18 and 22, length is 4, start is 18, and substr(17, 4) gives "COM5". If ")" comes before
    // "COM", length is 0 or less and the result is empty.
    const std::ptrdiff_t length = closePosition - comPosition;
    const std::ptrdiff_t start = std::max<std::ptrdiff_t>(comPosition, 1);
    if (length < 1 || start > std::ptrdiff_t(friendlyName.size()))
        return {};
    return std::string(friendlyName.substr(std::size_t(start - 1), std::size_t(length)));
}

std::vector<std::string> ListPortNames(const std::vector<SSerInfo>& ports) {
    std::vector<std::string> names;
    names.reserve(256);
    std::vector<std::string> resolvedPaths;
    for (const SSerInfo& port : ports) {
        if (port.devicePath.empty()) {
            // Ports without a path are never deduplicated, and an empty name cut from the friendly
            // name is still added.
            names.push_back(PortNameFromFriendlyName(port.friendlyName));
            continue;
        }
        std::string resolved = ResolvedPath(port.devicePath);
        // The search is linear, so the cost grows with the square of the number of ports. The
        // first port to resolve to a file wins and keeps its own spelling of the path.
        if (std::find(resolvedPaths.begin(), resolvedPaths.end(), resolved) != resolvedPaths.end())
            continue;
        resolvedPaths.push_back(std::move(resolved));
        names.push_back(port.devicePath);
    }
    return names;
}

} // namespace joltscope
