// The volume watcher on the running system's own mount table, woken by the kernel's change
// notification. The test runs in a private mount namespace of its own, so it can mount and
// unmount without touching the machine, and it covers /sys/dev/block there with a folder
// that declares its test mount removable.
#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "gui/recordings/volume_watcher.h"
#include "support/system_root_fixture.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

namespace fs = std::filesystem;

bool WriteProcFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

// Must run while the process has a single thread. False where the system refuses.
bool EnterPrivateMountNamespace() {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    return WriteProcFile("/proc/self/setgroups", "deny") &&
           WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
           WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1") &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Mounts, and unmounts everything it mounted when it goes, so that the test's folder can be
// removed even after a failed check.
class Mounts {
public:
    Mounts() = default;
    Mounts(const Mounts&) = delete;
    Mounts& operator=(const Mounts&) = delete;
    ~Mounts() {
        for (auto point = points_.rbegin(); point != points_.rend(); ++point)
            ::umount2(point->c_str(), MNT_DETACH);
    }

    bool Tmpfs(const fs::path& point) {
        return Done(point, ::mount("tmpfs", point.c_str(), "tmpfs", 0, nullptr));
    }
    bool Bind(const fs::path& source, const fs::path& point) {
        return Done(point, ::mount(source.c_str(), point.c_str(), nullptr, MS_BIND, nullptr));
    }

private:
    bool Done(const fs::path& point, int result) {
        if (result == 0)
            points_.push_back(point);
        return result == 0;
    }
    std::vector<fs::path> points_;
};

QString Text(const fs::path& path) {
    return QFile::decodeName(path.c_str());
}

} // namespace

class VolumeWatcherKernelTest : public QObject {
    Q_OBJECT

public:
    explicit VolumeWatcherKernelTest(bool isolated)
        : isolated_(isolated) {}

private slots:
    void followsMountsThroughTheKernelNotification() {
        if (!isolated_)
            QSKIP("this system gives no private mount namespace");
        testing::TempDir dir;
        const fs::path staging = dir / "staging";
        const fs::path card = dir / "card";
        const fs::path other = dir / "other";
        for (const auto& folder : {staging, card, other})
            fs::create_directories(folder);
        Mounts mounts;

        // A tmpfs that sysfs (ours) calls removable; a bind mount of it plays the card.
        QVERIFY(mounts.Tmpfs(staging));
        struct stat status {};
        QVERIFY(::stat(staging.c_str(), &status) == 0);
        testing::WriteTextFile(dir / "device/removable", "1\n");
        QVERIFY(mounts.Tmpfs("/sys/dev/block"));
        const std::string numbers =
            std::to_string(major(status.st_dev)) + ":" + std::to_string(minor(status.st_dev));
        fs::create_symlink(dir / "device", fs::path("/sys/dev/block") / numbers);

        VolumeWatcher watcher;
        QSignalSpy arrived(&watcher, &VolumeWatcher::volumeArrived);
        QSignalSpy removed(&watcher, &VolumeWatcher::volumeRemoved);
        const auto atStart = watcher.Start();
        QVERIFY(atStart.has_value());
        QCOMPARE(*atStart, QStringList{Text(staging)});

        QVERIFY(mounts.Tmpfs(other)); // not removable: no signal
        QVERIFY(mounts.Bind(staging, card));
        QTRY_COMPARE(arrived.count(), 1);
        QCOMPARE(arrived.at(0).at(0).toString(), Text(card));

        QVERIFY(::umount(card.c_str()) == 0);
        QTRY_COMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).toString(), Text(card));
        QCOMPARE(arrived.count(), 1);
    }

private:
    bool isolated_;
};

} // namespace joltscope

int main(int argc, char* argv[]) {
    const bool isolated = joltscope::EnterPrivateMountNamespace();
    QCoreApplication application(argc, argv);
    joltscope::VolumeWatcherKernelTest test(isolated);
    return QTest::qExec(&test, argc, argv);
}

#include "volume_watcher_kernel_test.moc"
