#include "gui/recordings/volume_watcher.h"

#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include "core/recordings/mount_table.h"
#include "core/recordings/removable_volumes.h"
#include "gui/recordings/path_text.h"

namespace joltscope {
namespace {

std::optional<QStringList> ReadRemovableVolumes(const std::filesystem::path& systemRoot) {
    const auto volumes = ListRemovableVolumes(systemRoot);
    if (!volumes)
        return std::nullopt;
    QStringList mountPoints;
    for (const auto& volume : *volumes)
        mountPoints.append(FromFsPath(volume));
    return mountPoints;
}

} // namespace

VolumeWatcher::VolumeWatcher(std::filesystem::path systemRoot, QObject* parent)
    : QObject(parent)
    , systemRoot_(std::move(systemRoot)) {}

VolumeWatcher::~VolumeWatcher() {
    if (tableDescriptor_ >= 0)
        ::close(tableDescriptor_);
}

std::optional<QStringList> VolumeWatcher::Start() {
    if (systemRoot_ == "/")
        WatchKernelTable();
    else
        WatchFixtureTable();
    auto volumes = ReadRemovableVolumes(systemRoot_);
    if (volumes)
        volumes_ = *volumes;
    return volumes;
}

// The kernel flags the open mount table with a priority event after every mount and unmount.
void VolumeWatcher::WatchKernelTable() {
    tableDescriptor_ = ::open(MountTablePath(systemRoot_).c_str(), O_RDONLY | O_CLOEXEC);
    if (tableDescriptor_ < 0)
        return;
    auto* notifier = new QSocketNotifier(tableDescriptor_, QSocketNotifier::Exception, this);
    connect(notifier, &QSocketNotifier::activated, this, &VolumeWatcher::MountTableChanged);
}

// A fixture's table is replaced by renaming a new file over it, which ends a watch on the old
// file; the folder's watch sees the rename and the file's watch is renewed on every change.
void VolumeWatcher::WatchFixtureTable() {
    const QString table = FromFsPath(MountTablePath(systemRoot_));
    fixtureWatcher_ = new QFileSystemWatcher(this);
    fixtureWatcher_->addPath(FromFsPath(MountTablePath(systemRoot_).parent_path()));
    fixtureWatcher_->addPath(table);
    const auto renewAndRead = [this, table] {
        fixtureWatcher_->removePath(table);
        fixtureWatcher_->addPath(table);
        MountTableChanged();
    };
    connect(fixtureWatcher_, &QFileSystemWatcher::fileChanged, this, renewAndRead);
    connect(fixtureWatcher_, &QFileSystemWatcher::directoryChanged, this, renewAndRead);
}

void VolumeWatcher::MountTableChanged() {
    const auto current = ReadRemovableVolumes(systemRoot_);
    if (!current)
        return; // keep what we know until the table can be read again
    const QStringList previous = std::exchange(volumes_, *current);
    for (const QString& mountPoint : previous) {
        if (!volumes_.contains(mountPoint))
            emit volumeRemoved(mountPoint);
    }
    for (const QString& mountPoint : volumes_) {
        if (!previous.contains(mountPoint))
            emit volumeArrived(mountPoint);
    }
}

} // namespace joltscope
