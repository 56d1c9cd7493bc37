/*
 * Keeps a QTreeWidget of card volumes and their root-folder files in step with a VolumeWatcher.
 * Each top-level node stores its mount point in UserRole data, and every lookup, refresh and file
 * path reads it from there rather than from the shown text. File nodes hold only their file name.
 * ScanVolumes fills the tree from the watcher's start, and later arrivals and removals come
 * through the signals connected in the constructor.
 */
#include "gui/recordings/file_tree_controller.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTreeWidget>

#include "core/recordings/card_files.h"
#include "gui/recordings/path_text.h"
#include "gui/recordings/user_message.h"
#include "gui/recordings/volume_watcher.h"

namespace joltscope {
namespace {

QStringList VolumeFiles(const QString& mountPoint) {
    QStringList names;
    for (const std::string& name : ListVolumeFiles(ToFsPath(mountPoint)))
        names.append(FromFsPath(name));
    return names;
}

} // namespace

// A volume node shows the folder's name; its tool tip and its data hold the whole mount point.
constexpr int mountPointRole = Qt::UserRole;

QString VolumeName(const QString& mountPoint) {
    // cleanPath drops a trailing slash so the last folder's name is taken. A root such as "/" has
    // no file name, so the whole mount point is kept.
    const QString name = QFileInfo(QDir::cleanPath(mountPoint)).fileName();
    return name.isEmpty() ? mountPoint : name;
}

QString MountPointOf(const QTreeWidgetItem* volume) {
    return volume->data(0, mountPointRole).toString();
}

QString VolumeFilePath(const QString& mountPoint, const QString& name) {
    // A slash is added only when missing, so "/mnt/a" and "/mnt/a/" both give "/mnt/a/F.DAT".
    return mountPoint.endsWith(QLatin1Char('/')) ? mountPoint + name
                                                 : mountPoint + QLatin1Char('/') + name;
}

FileTreeController::FileTreeController(QTreeWidget* tree, VolumeWatcher* watcher,
                                       QWidget* messageParent)
    : QObject(tree)
    , tree_(tree)
    , watcher_(watcher)
    , messageParent_(messageParent) {
    connect(watcher_, &VolumeWatcher::volumeArrived, this, &FileTreeController::AddVolume);
    connect(watcher_, &VolumeWatcher::volumeRemoved, this, &FileTreeController::RemoveVolume);
}

void FileTreeController::ScanVolumes() {
    const auto volumes = watcher_->Start();
    // An empty optional means the scan failed. An empty list means no volumes were found, and the
    // tree keeps what it shows.
    if (!volumes) {
        ShowUserMessage(messageParent_, QMessageBox::Critical, tr("Read TF card failed"));
        return;
    }
    if (volumes->isEmpty())
        return;
    tree_->clear();
    // mid caps the list at kMaxVolumesAtStart. AddVolume skips volumes without files, so fewer
    // nodes can appear.
    for (const QString& mountPoint : volumes->mid(0, kMaxVolumesAtStart))
        AddVolume(mountPoint);
}

void FileTreeController::AddVolume(const QString& mountPoint) {
    const QStringList names = VolumeFiles(mountPoint);
    // A volume without files gets no node, so a later RemoveVolume for it finds nothing.
    if (names.isEmpty())
        return;
    auto* volume = new QTreeWidgetItem(tree_, QStringList{VolumeName(mountPoint)});
    volume->setData(0, mountPointRole, mountPoint);
    volume->setToolTip(0, mountPoint);
    // Auto-tristate makes the volume's check follow its children and sets all of them when the
    // volume is clicked.
    volume->setFlags(volume->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    volume->setCheckState(0, Qt::Unchecked);
    ListFiles(volume, names);
    tree_->expandAll();
}

void FileTreeController::RemoveVolume(const QString& mountPoint) {
    // Deleting an item removes it from the tree; when no node matches, the pointer is null and
    // delete does nothing.
    delete FindVolume(mountPoint);
}

void FileTreeController::RefreshVolume(const QString& mountPoint) {
    if (QTreeWidgetItem* volume = FindVolume(mountPoint))
        RelistFiles(volume);
}

void FileTreeController::RefreshAllVolumes() {
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        RelistFiles(tree_->topLevelItem(i));
}

QStringList FileTreeController::CheckedFiles() const {
    QStringList paths;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* volume = tree_->topLevelItem(i);
        // A partly checked volume still counts; only its checked children are taken.
        if (volume->checkState(0) == Qt::Unchecked)
            continue;
        for (int j = 0; j < volume->childCount(); ++j) {
            if (volume->child(j)->checkState(0) == Qt::Checked)
                paths.append(*FilePath(volume->child(j)));
        }
    }
    return paths;
}

bool FileTreeController::IsEmpty() const {
    return tree_->topLevelItemCount() == 0;
}

std::optional<QString> FileTreeController::FilePath(const QTreeWidgetItem* item) {
    if (item == nullptr || item->parent() == nullptr)
        return std::nullopt;
    return VolumeFilePath(MountPointOf(item->parent()), item->text(0));
}

QTreeWidgetItem* FileTreeController::FindVolume(const QString& mountPoint) const {
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        if (MountPointOf(tree_->topLevelItem(i)) == mountPoint)
            return tree_->topLevelItem(i);
    }
    return nullptr;
}

void FileTreeController::RelistFiles(QTreeWidgetItem* volume) {
    // takeChildren detaches the children, which must then be deleted. Their check states are lost,
    // and the relisted files start unchecked.
    qDeleteAll(volume->takeChildren());
    ListFiles(volume, VolumeFiles(MountPointOf(volume)));
    volume->setExpanded(true);
}

void FileTreeController::ListFiles(QTreeWidgetItem* volume, const QStringList& names) {
    for (const QString& name : names) {
        auto* file = new QTreeWidgetItem(volume, QStringList{name});
        file->setFlags(file->flags() | Qt::ItemIsUserCheckable);
        file->setCheckState(0, Qt::Unchecked);
    }
}

} // namespace joltscope
