// The files in a card volume's root folder, and their deletion.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace joltscope {

// Names of the ordinary files in the folder itself, sorted by name: no folders, no links,
// no special files and no hidden files (names starting with a dot). Any extension.
// Empty when the folder cannot be read.
std::vector<std::string> ListVolumeFiles(const std::filesystem::path& volume);

// Removes the folder entry at path. A link is removed itself and what it points to is left
// alone, so a delete never reaches outside the card; a folder is refused. False when
// nothing was removed (already gone, refused, read-only card…).
bool DeleteCardFile(const std::filesystem::path& path);

} // namespace joltscope
