// Keeps the list of mounted removable volumes and tells when one arrives or goes, standing in
// for the system's device-change message.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>

class QFileSystemWatcher;

namespace joltscope {

class VolumeWatcher : public QObject {
    Q_OBJECT

public:
    // systemRoot is "/" for the running system. Any other root is a copy of its layout (a
    // test fixture), whose mount table is an ordinary file: the kernel's change notification
    // does not exist there, so the file is watched instead.
    explicit VolumeWatcher(std::filesystem::path systemRoot = "/", QObject* parent = nullptr);
    ~VolumeWatcher() override;

    // Reads the mount table and starts watching it. Returns the mount points of the removable
    // volumes present now, sorted, or nothing when the mount table cannot be read.
    std::optional<QStringList> Start();

signals:
    void volumeArrived(const QString& mountPoint);
    void volumeRemoved(const QString& mountPoint);

private:
    void WatchKernelTable();
    void WatchFixtureTable();
    void MountTableChanged();

    std::filesystem::path systemRoot_;
    QStringList volumes_;
    int tableDescriptor_ = -1;
    QFileSystemWatcher* fixtureWatcher_ = nullptr;
};

} // namespace joltscope
