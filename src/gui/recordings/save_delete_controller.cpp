/*
 * Carries out the save and delete commands on the files checked in the file tree. Both start with
 * CheckedFilesOrWarn, which stops with a warning when the list is empty or nothing is checked.
 * Saving then asks for a folder, and SaveFile copies each file while a TForm_SaveFile names it.
 * Every question goes through ShowUserMessage, whose OK answer counts as yes. Deleting ends by
 * relisting the volumes so removed files leave the tree.
 */
#include "gui/recordings/save_delete_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>

#include "core/recordings/card_files.h"
#include "core/recordings/file_copy.h"
#include "gui/recordings/file_tree_controller.h"
#include "gui/recordings/path_text.h"
#include "gui/recordings/tform_savefile.h"
#include "gui/recordings/user_message.h"

namespace joltscope {
namespace {

// How often a long copy lets the windows repaint.
constexpr qint64 kRepaintIntervalMs = 100;

} // namespace

// Parented to window, so the controller is destroyed with it.
SaveDeleteController::SaveDeleteController(FileTreeController* fileTree, QWidget* window)
    : QObject(window)
    , fileTree_(fileTree)
    , window_(window) {}

std::optional<QStringList>
SaveDeleteController::CheckedFilesOrWarn(const QString& noneChecked) const {
    // An empty tree gets its own warning first, so noneChecked is shown only when there are items
    // but none is checked.
    if (fileTree_->IsEmpty()) {
        ShowUserMessage(window_, QMessageBox::Warning, tr("There is no item in the file list"));
        return std::nullopt;
    }
    QStringList files = fileTree_->CheckedFiles();
    if (files.isEmpty()) {
        ShowUserMessage(window_, QMessageBox::Warning, noneChecked);
        return std::nullopt;
    }
    return files;
}

std::optional<QString> SaveDeleteController::AskTargetFolder() const {
    QFileDialog dialog(window_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // the name is not used, only its folder
    dialog.setNameFilters({tr("BIN files (*.BIN)"), tr("All files (*.*)")});
    // A preset name lets the user accept the dialog at once; only the folder of whatever name is
    // chosen is used.
    dialog.selectFile(QStringLiteral("111"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The folder part of the chosen name, e.g. /media/card/x.BIN gives /media/card.
    return QFileInfo(dialog.selectedFiles().constFirst()).absolutePath();
}

void SaveDeleteController::SaveCheckedFiles() {
    const auto files = CheckedFilesOrWarn(tr("Please choose the file you want to save"));
    if (!files)
        return;
    const auto folder = AskTargetFolder();
    if (!folder)
        return;
    TForm_SaveFile progress(window_);
    for (const QString& source : *files) {
        progress.ShowProgress(tr("Saving file:%1").arg(QFileInfo(source).fileName()));
        // A failure on one file is reported inside SaveFile and does not stop the rest; the
        // closing message follows the loop in every case.
        SaveFile(source, *folder);
    }
    progress.hide();
    ShowUserMessage(window_, QMessageBox::Information, tr("Save successed"));
}

void SaveDeleteController::SaveFile(const QString& source, const QString& folder) {
    const QString name = QFileInfo(source).fileName();
    const std::filesystem::path target = ToFsPath(QDir(folder).filePath(name));
    // Compared as files, not as path texts: saving onto the source by another path would
    // otherwise replace it with a copy of itself.
    if (IsSameFile(ToFsPath(source), target))
        return;
    // symlink_status makes a dangling link at the target count as existing, so it is asked about
    // too; Cancel skips this file.
    if (std::filesystem::exists(std::filesystem::symlink_status(target)) &&
        !ShowUserMessage(window_, QMessageBox::Warning,
                         tr("%1 has been there, do you want to overlay it?").arg(name)))
        return;
    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    // Progress is emitted for every report, but events are processed at most every 100 ms and
    // without user input, so clicks wait until the copy ends.
    const auto result =
        CopyFileSafely(ToFsPath(source), target, [&](std::uint64_t copied, std::uint64_t total) {
            emit copyProgress(static_cast<qint64>(copied), static_cast<qint64>(total));
            if (sinceRepaint.hasExpired(kRepaintIntervalMs)) {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                sinceRepaint.restart();
            }
        });
    // Every outcome other than Copied gets the same warning, naming the file.
    if (result != CopyResult::Copied)
        ShowUserMessage(window_, QMessageBox::Warning, tr("%1save failed").arg(name));
}

void SaveDeleteController::DeleteCheckedFiles() {
    const auto files = CheckedFilesOrWarn(tr("Please choose the file you want to delete"));
    if (!files)
        return;
    // Cancel here deletes nothing.
    if (!ShowUserMessage(window_, QMessageBox::Warning,
                         tr("Are you sure to delete the file you choose,and please save it "
                            "before deletion")))
        return;
    TForm_SaveFile progress(window_);
    for (const QString& path : *files) {
        const QString name = QFileInfo(path).fileName();
        progress.ShowProgress(tr("Deleting file is in progress:%1").arg(name));
        // A failed delete is reported and the loop moves on to the next file.
        if (!DeleteCardFile(ToFsPath(path)))
            ShowUserMessage(window_, QMessageBox::Warning, tr("Delete file:%1fail").arg(name));
    }
    progress.hide();
    ShowUserMessage(window_, QMessageBox::Warning, tr("Deletion operation is finished"));
    // Relisted once, after all deletes, not after each one.
    fileTree_->RefreshAllVolumes();
}

} // namespace joltscope
