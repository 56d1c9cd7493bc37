/*
 * Hands the tree's checked files to the search dialog once it is sure there are files to search,
 * and later sets the tree's check marks from the dialog's matches. The tree has volumes at the top
 * level and files as their children; a file's path is read through FileTreeController::FilePath.
 */
#include "gui/selection/file_search_commands.h"

#include <QTreeWidget>

#include "gui/recordings/file_tree_controller.h"
#include "gui/recordings/user_message.h"
#include "gui/selection/tform_filterfile.h"

namespace joltscope {

void FileSearchCommands::SearchCheckedFiles(const FileTreeController& fileTree,
                                            TForm_FilterFile& dialog, QWidget* window) {
    // An empty tree and a tree with nothing checked get different warnings; in both cases the
    // dialog is not shown.
    if (fileTree.IsEmpty()) {
        ShowUserMessage(window, QMessageBox::Warning, tr("There is no item in the file list"));
        return;
    }
    const QStringList files = fileTree.CheckedFiles();
    if (files.isEmpty()) {
        ShowUserMessage(window, QMessageBox::Warning,
                        tr("Choose item from the file list to filter"));
        return;
    }
    dialog.SetFileList(files);
    // The progress is reset before exec, so each search starts from a fresh progress.
    dialog.ResetProgress();
    dialog.exec();
}

void FileSearchCommands::MarkFilteredFiles(QTreeWidget& tree, const QStringList& matches) {
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        QTreeWidgetItem* volume = tree.topLevelItem(i);
        // Only fully unchecked volumes are skipped; partially checked ones are searched like
        // checked ones.
        if (volume->checkState(0) == Qt::Unchecked)
            continue;
        for (int j = 0; j < volume->childCount(); ++j) {
            QTreeWidgetItem* file = volume->child(j);
            // FilePath is dereferenced without a check, so each child of a searched volume must be
            // a file item that carries a path.
            const bool matched = matches.contains(*FileTreeController::FilePath(file));
            file->setCheckState(0, matched ? Qt::Checked : Qt::Unchecked);
        }
    }
}

} // namespace joltscope
