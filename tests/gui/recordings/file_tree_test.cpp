// The card file tree against made-up system roots: volumes at start, arrivals and removals
// while the program runs, the checked-file rule.
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "gui/recordings/file_tree_controller.h"
#include "gui/recordings/volume_watcher.h"
#include "support/modal_answerer.h"
#include "support/system_root_fixture.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

namespace fs = std::filesystem;
using testing::ModalAnswerer;
using testing::SystemRootFixture;
using testing::TempDir;
using testing::WriteTextFile;
using Bus = SystemRootFixture::Bus;
using Mount = SystemRootFixture::Mount;

// Same conversion as the window helpers: a filesystem path as a QString through its native string.
QString Text(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// A system with `count` USB sticks sdb, sdc… (8:16, 8:32…, first partition mounted) and a
// fixed system disk 254:0 whose first partition is mounted on "/".
struct System {
    // vda is a fixed PCI disk, and each stick is a removable USB disk whose first partition takes
    // the disk's minor plus one. For example, index 1 gives sdc at 8:32 with sdc1 at 8:33.
    explicit System(int count)
        : fixture(dir.path()) {
        fixture.AddDisk("vda", 254, 0, Bus::Pci, false);
        fixture.AddPartition("vda", "vda1", 254, 1);
        for (int i = 0; i < count; ++i) {
            const std::string disk = std::string("sd") + static_cast<char>('b' + i);
            fixture.AddDisk(disk, 8, 16 * (i + 1), Bus::Usb, true);
            fixture.AddPartition(disk, disk + "1", 8, 16 * (i + 1) + 1);
        }
    }
    // The stick with this index, mounted on mountPoint.
    static Mount Stick(int index, std::string mountPoint) {
        // Matches the partition the constructor made for that stick: index 2 gives minor 16*3+1 =
        // 49. No filesystem type is given, unlike the entries written out by hand.
        return {8, 16u * (index + 1) + 1, std::move(mountPoint)};
    }
    // The host folder standing for a fake mount point, which is the text the tree puts in tool
    // tips.
    QString Volume(const std::string& mountPoint) const { return Text(fixture.Folder(mountPoint)); }
    void AddFile(const std::string& mountPoint, const std::string& name) {
        WriteTextFile(fixture.Folder(mountPoint) / name, "recording");
    }

    TempDir dir;
    SystemRootFixture fixture;
};

// The mount points of the volume nodes, from their tool tips; each node shows the folder's name.
QStringList VolumeTexts(const QTreeWidget& tree) {
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* volume = tree.topLevelItem(i);
        const QString mountPoint = volume->toolTip(0);
        // A node whose text is not the last part of its tool tip adds a descriptive entry, so the
        // comparison fails and its message names the node.
        if (volume->text(0) != QFileInfo(mountPoint).fileName())
            texts.append("node text " + volume->text(0) + " is not the name of " + mountPoint);
        texts.append(mountPoint);
    }
    return texts;
}

QStringList FileTexts(const QTreeWidgetItem* volume) {
    QStringList texts;
    for (int i = 0; i < volume->childCount(); ++i)
        texts.append(volume->child(i)->text(0));
    return texts;
}

} // namespace

class FileTreeTest : public QObject {
    Q_OBJECT

private slots:
    // Only the USB stick volumes count, so "/" on the PCI disk is left out. F holds only a hidden
    // file and gets no node at start. The sticks are mounted G, F, E, yet the nodes come in mount
    // point order: E CARD before G CARD.
    void listsVolumesWithFilesInMountPointOrder() {
        System system(3);
        system.fixture.SetMounts({{254, 1, "/", "ext4"},
                                  System::Stick(0, "/media/G CARD"),
                                  System::Stick(1, "/media/F"),
                                  System::Stick(2, "/media/E CARD")});
        system.AddFile("/", "not-a-card.BIN");
        for (const char* name : {"B.BIN", "A.BIN", "notes.txt", ".hidden.BIN", "DATA/in.BIN"})
            system.AddFile("/media/E CARD", name);
        system.AddFile("/media/F", ".only-hidden");
        system.AddFile("/media/G CARD", "C.BIN");

        QTreeWidget tree;
        VolumeWatcher watcher(system.dir.path());
        FileTreeController controller(&tree, &watcher, &tree);
        controller.ScanVolumes();

        QCOMPARE(VolumeTexts(tree),
                 (QStringList{system.Volume("/media/E CARD"), system.Volume("/media/G CARD")}));
        QTreeWidgetItem* e = tree.topLevelItem(0);
        // Files are sorted by name. notes.txt is listed although it is not .BIN, while the hidden
        // file and the DATA subfolder are not. The node starts expanded and unchecked.
        QCOMPARE(FileTexts(e), (QStringList{"A.BIN", "B.BIN", "notes.txt"}));
        QVERIFY(e->isExpanded());
        QCOMPARE(e->checkState(0), Qt::Unchecked);
        // A file node's path is its volume's mount point plus its name; a volume node and a null
        // item give no path.
        QCOMPARE(FileTreeController::FilePath(e->child(2)).value(),
                 system.Volume("/media/E CARD") + "/notes.txt");
        QVERIFY(!FileTreeController::FilePath(e).has_value());
        QVERIFY(!FileTreeController::FilePath(nullptr).has_value());
    }

    // Nine sticks are mounted with a file each, but the start scan takes only the first eight,
    // card0 to card7. Adding a tenth stick later adds only that arrival: card8, mounted all along,
    // still gets no node, so the count is 9 and node 8 is late.
    void takesTheFirstEightVolumesAtStartAndAddsLaterArrivals() {
        System system(10);
        std::vector<Mount> mounts;
        for (int i = 0; i < 9; ++i) {
            const std::string point = "/media/card" + std::to_string(i);
            mounts.push_back(System::Stick(i, point));
            system.AddFile(point, "A.BIN");
        }
        system.fixture.SetMounts(mounts);

        QTreeWidget tree;
        VolumeWatcher watcher(system.dir.path());
        FileTreeController controller(&tree, &watcher, &tree);
        controller.ScanVolumes();
        QCOMPARE(tree.topLevelItemCount(), 8);
        QCOMPARE(tree.topLevelItem(7)->toolTip(0), system.Volume("/media/card7"));
        // The node text is just the folder name, while the tool tip holds the full path.
        QCOMPARE(tree.topLevelItem(7)->text(0), QStringLiteral("card7"));

        system.AddFile("/media/late", "A.BIN");
        mounts.push_back(System::Stick(9, "/media/late"));
        system.fixture.SetMounts(mounts);
        QTRY_COMPARE(tree.topLevelItemCount(), 9);
        QCOMPARE(tree.topLevelItem(8)->toolTip(0), system.Volume("/media/late"));
    }

    // B is mounted at start and A arrives later. The spies are connected before the scan, and
    // arrived ends at 1, so the start scan emits no arrival. A is appended after B even though it
    // sorts first. Both removals are counted.
    void followsVolumesThatArriveAndGoWhileRunning() {
        System system(2);
        system.fixture.SetMounts({System::Stick(0, "/media/B")});
        system.AddFile("/media/B", "B.BIN");
        system.AddFile("/media/A", "A.BIN");

        QTreeWidget tree;
        VolumeWatcher watcher(system.dir.path());
        FileTreeController controller(&tree, &watcher, &tree);
        QSignalSpy arrived(&watcher, &VolumeWatcher::volumeArrived);
        QSignalSpy removed(&watcher, &VolumeWatcher::volumeRemoved);
        controller.ScanVolumes();
        const QString a = system.Volume("/media/A");
        const QString b = system.Volume("/media/B");

        system.fixture.SetMounts({System::Stick(0, "/media/B"), System::Stick(1, "/media/A")});
        QTRY_COMPARE(VolumeTexts(tree), (QStringList{b, a})); // an arrival goes to the end
        // An arriving volume is listed with its files, just as at start.
        QCOMPARE(FileTexts(tree.topLevelItem(1)), QStringList{"A.BIN"});

        system.fixture.SetMounts({System::Stick(1, "/media/A")});
        QTRY_COMPARE(VolumeTexts(tree), QStringList{a});
        system.fixture.SetMounts({});
        QTRY_COMPARE(tree.topLevelItemCount(), 0);
        QCOMPARE(arrived.count(), 1);
        QCOMPARE(removed.count(), 2);
    }

    void leavesTheTreeAloneWhenAChangeConcernsNoCardVolume() {
        System system(2);
        system.fixture.SetMounts({System::Stick(0, "/media/A")});
        system.AddFile("/media/A", "A.BIN");
        system.AddFile("/media/B", "B.BIN");
        system.AddFile("/home", "H.BIN");

        QTreeWidget tree;
        VolumeWatcher watcher(system.dir.path());
        FileTreeController controller(&tree, &watcher, &tree);
        controller.ScanVolumes();
        // The node pointer and a checked file are kept, to show below that the tree is changed in
        // place, not rebuilt.
        QTreeWidgetItem* a = tree.topLevelItem(0);
        a->child(0)->setCheckState(0, Qt::Checked);

        // A tmpfs and the system disk come and go; then a stick arrives, which shows that
        // the earlier changes were read.
        system.fixture.SetMounts(
            {System::Stick(0, "/media/A"), {0, 40, "/run/x", "tmpfs"}, {254, 1, "/home", "ext4"}});
        // The pause keeps the two mount changes apart in time, so the first one is seen on its
        // own.
        QTest::qWait(50);
        system.fixture.SetMounts({System::Stick(0, "/media/A"), System::Stick(1, "/media/B")});
        QTRY_COMPARE(tree.topLevelItemCount(), 2);
        // B's arrival is appended, and A's node is the same object with its check intact.
        QCOMPARE(tree.topLevelItem(0), a);
        QCOMPARE(a->child(0)->checkState(0), Qt::Checked);
    }

    // The bare temp folder has no fixture behind it, so there is no mount table to read. The scan
    // shows one critical message and leaves the tree empty.
    void reportsAMountTableItCannotRead() {
        TempDir dir;
        QTreeWidget tree;
        VolumeWatcher watcher(dir.path());
        FileTreeController controller(&tree, &watcher, &tree);
        ModalAnswerer answerer;
        answerer.AnswerMessage(QMessageBox::Ok);
        controller.ScanVolumes();
        QCOMPARE(answerer.messages(), QStringList{"Read TF card failed"});
        QCOMPARE(answerer.icons(), QList{QMessageBox::Critical});
        QCOMPARE(tree.topLevelItemCount(), 0);
    }

    // Volume 0 is checked whole, so both its files count. Volume 2 becomes partially checked and
    // gives only its checked file. Volume 1 stays unchecked and gives nothing. Paths come in
    // volume order, then file order.
    void collectsCheckedFilesOfVolumesThatAreNotUnchecked() {
        System system(3);
        system.fixture.SetMounts({System::Stick(0, "/media/A"), System::Stick(1, "/media/B"),
                                  System::Stick(2, "/media/C")});
        for (const char* point : {"/media/A", "/media/B", "/media/C"}) {
            system.AddFile(point, "1.BIN");
            system.AddFile(point, "2.BIN");
        }
        QTreeWidget tree;
        VolumeWatcher watcher(system.dir.path());
        FileTreeController controller(&tree, &watcher, &tree);
        controller.ScanVolumes();
        QVERIFY(controller.CheckedFiles().isEmpty());

        tree.topLevelItem(0)->setCheckState(0, Qt::Checked);           // whole volume
        tree.topLevelItem(2)->child(1)->setCheckState(0, Qt::Checked); // partly checked
        QCOMPARE(tree.topLevelItem(2)->checkState(0), Qt::PartiallyChecked);
        const QString a = system.Volume("/media/A");
        QCOMPARE(controller.CheckedFiles(),
                 (QStringList{a + "/1.BIN", a + "/2.BIN", system.Volume("/media/C") + "/2.BIN"}));
    }

    // RefreshVolume re-reads one volume by its path. After its last file is gone, the node stays
    // with no children instead of being removed.
    void refreshListsWhatIsLeftAndKeepsAnEmptyVolume() {
        System system(1);
        system.fixture.SetMounts({System::Stick(0, "/media/A")});
        system.AddFile("/media/A", "1.BIN");
        system.AddFile("/media/A", "2.BIN");
        QTreeWidget tree;
        VolumeWatcher watcher(system.dir.path());
        FileTreeController controller(&tree, &watcher, &tree);
        controller.ScanVolumes();

        fs::remove(system.fixture.Folder("/media/A") / "1.BIN");
        controller.RefreshVolume(system.Volume("/media/A"));
        QCOMPARE(FileTexts(tree.topLevelItem(0)), QStringList{"2.BIN"});
        fs::remove(system.fixture.Folder("/media/A") / "2.BIN");
        controller.RefreshAllVolumes();
        QCOMPARE(tree.topLevelItemCount(), 1);
        QCOMPARE(tree.topLevelItem(0)->childCount(), 0);

        // A path that names no node is ignored by both refresh and remove.
        controller.RefreshVolume("/not/a/volume");
        controller.RemoveVolume("/not/a/volume");
        QCOMPARE(tree.topLevelItemCount(), 1);
    }

    // The watcher has no system root here, and the folder is added directly. Adding it twice gives
    // two nodes with the same path, and one RemoveVolume takes away just one of them.
    void addsAFolderAsAVolumeAndASecondNodeForTheSameVolume() {
        TempDir card;
        WriteTextFile(card / "R.BIN", "recording");
        QTreeWidget tree;
        VolumeWatcher watcher;
        FileTreeController controller(&tree, &watcher, &tree);
        controller.AddVolume(Text(card.path()));
        controller.AddVolume(Text(card.path()));
        QCOMPARE(VolumeTexts(tree), (QStringList{Text(card.path()), Text(card.path())}));
        controller.RemoveVolume(Text(card.path()));
        QCOMPARE(tree.topLevelItemCount(), 1);
    }
};

} // namespace joltscope

// QTEST_MAIN supplies main and runs each private slot of FileTreeTest in turn.
QTEST_MAIN(joltscope::FileTreeTest)
#include "file_tree_test.moc"
