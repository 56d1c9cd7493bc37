// The card file tree: one check-box node per card volume, its text the mount point, with one
// child per file in the volume's root folder. Kept in step with volumes that come and go.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace joltscope {

class VolumeWatcher;

class FileTreeController : public QObject {
    Q_OBJECT

public:
    // At most this many volumes are taken at start; later arrivals are always added.
    static constexpr int kMaxVolumesAtStart = 8;

    // Follows the watcher's arrivals and removals from now on. messageParent is the window
    // over which a failed scan is reported.
    FileTreeController(QTreeWidget* tree, VolumeWatcher* watcher, QWidget* messageParent);

    // Starts the watcher and fills the tree with the volumes present now ("Read TF card
    // failed" when the mount table cannot be read). Leaves the tree alone when none is found.
    void ScanVolumes();
    // Appends a node for the volume with one child per file; a volume without files gets none.
    void AddVolume(const QString& mountPoint);
    // Deletes the first node of the volume, if any.
    void RemoveVolume(const QString& mountPoint);
    // Lists the files of the first node of the volume again; it keeps its node when empty.
    void RefreshVolume(const QString& mountPoint);
    // Lists the files of every volume node again.
    void RefreshAllVolumes();

    // Paths of the checked files under volumes that are not unchecked, in tree order.
    QStringList CheckedFiles() const;
    bool IsEmpty() const;

    // The path of a file node; nothing for a volume node or no node.
    static std::optional<QString> FilePath(const QTreeWidgetItem* item);

private:
    QTreeWidgetItem* FindVolume(const QString& mountPoint) const;
    static void RelistFiles(QTreeWidgetItem* volume);
    static void ListFiles(QTreeWidgetItem* volume, const QStringList& names);

    QTreeWidget* tree_;
    VolumeWatcher* watcher_;
    QWidget* messageParent_;
};

// The path of a file in a volume's root folder.
QString VolumeFilePath(const QString& mountPoint, const QString& name);

} // namespace joltscope
