// File names as the system stores them (bytes) and as the windows show them (QString).
#pragma once

#include <QFile>
#include <QString>

#include <filesystem>

namespace joltscope {

inline std::filesystem::path ToFsPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

inline QString FromFsPath(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

} // namespace joltscope
