// Saving the checked card files into a folder and deleting them from the card, file by file,
// with the progress window, the questions and a closing message.
#pragma once

#include <QObject>
#include <QStringList>

#include <optional>

class QWidget;

namespace joltscope {

class FileTreeController;

class SaveDeleteController : public QObject {
    Q_OBJECT

public:
    // window owns the controller and is the parent of every dialog and message box.
    SaveDeleteController(FileTreeController* fileTree, QWidget* window);

    // Asks for a folder (through a file name, whose folder counts) and copies each checked
    // file there. A file that is already there is skipped; another of the same name is
    // replaced only when the user agrees; a failed copy leaves the old one in place.
    void SaveCheckedFiles();
    // Asks once, deletes each checked file and lists the volumes' files again.
    void DeleteCheckedFiles();

signals:
    // While a file is copied: bytes copied so far of its size.
    void copyProgress(qint64 copied, qint64 total);

private:
    // The checked files, or nothing after telling the user why there are none.
    std::optional<QStringList> CheckedFilesOrWarn(const QString& noneChecked) const;
    std::optional<QString> AskTargetFolder() const;
    void SaveFile(const QString& source, const QString& folder);

    FileTreeController* fileTree_;
    QWidget* window_;
};

} // namespace joltscope
