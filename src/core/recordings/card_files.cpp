/*
 * Lists the plain files in a card folder's root, sorted by byte order of their names, and deletes
 * single entries with unlink().
 */
#include "core/recordings/card_files.h"

#include <algorithm>
#include <system_error>
#include <unistd.h>

namespace joltscope {
namespace fs = std::filesystem;

std::vector<std::string> ListVolumeFiles(const fs::path& volume) {
    std::vector<std::string> names;
    std::error_code error;
    // An error opening the folder gives an empty list; an error while advancing ends the loop and
    // keeps the names already found.
    for (fs::directory_iterator entry(volume, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        // is_regular_file follows a link, so is_symlink is needed to keep links to files out; a
        // status error reads as false.
        std::error_code statusError;
        if (!name.starts_with('.') && entry->is_regular_file(statusError) &&
            !entry->is_symlink(statusError))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool DeleteCardFile(const fs::path& path) {
    // unlink() never follows a link and refuses folders, which is exactly the rule above.
    return ::unlink(path.c_str()) == 0;
}

} // namespace joltscope
