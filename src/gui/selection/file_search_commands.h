// The main window's side of the file search: the checked files of the tree handed to the
// search dialog, and the tree's check marks set from the search's result.
#pragma once

#include <QCoreApplication>
#include <QStringList>

class QTreeWidget;
class QWidget;

namespace joltscope {

class FileTreeController;
class TForm_FilterFile;

class FileSearchCommands {
    Q_DECLARE_TR_FUNCTIONS(FileSearchCommands)

public:
    // Shows the dialog on the checked files of volumes that are not unchecked, or tells the
    // user why there is nothing to search.
    static void SearchCheckedFiles(const FileTreeController& fileTree, TForm_FilterFile& dialog,
                                   QWidget* window);
    // Within every volume that is not unchecked, checks exactly the files whose path is
    // among matches (compared exactly); with no match, unchecks them all. Unchecked volumes
    // and their files are left as they are.
    static void MarkFilteredFiles(QTreeWidget& tree, const QStringList& matches);
};

} // namespace joltscope
