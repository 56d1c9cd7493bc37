// Where the program's documentation (its README) is, installed or in the source tree.
#pragma once

#include <QString>

namespace joltscope {

// The README installed beside the program: <prefix>/share/doc/joltscope/README.md for a
// program in <prefix>/bin. A program run from its build tree has none there and gets the
// README beside the sources.
QString DocumentationFile(const QString& programFolder);

} // namespace joltscope
