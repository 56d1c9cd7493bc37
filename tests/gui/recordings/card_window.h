// The main window on card folders in a test folder, for the tests of the card commands.
#pragma once

#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "gui/app/tform_main.h"
#include "gui/recordings/save_delete_controller.h"
#include "support/system_root_fixture.h"
#include "support/temp_dir.h"

namespace joltscope::testing {

namespace fs = std::filesystem;

// Turns a filesystem path into the QString form that the window options and tree tool tips use,
// through the path's native string.
inline QString Text(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// Reads the whole file as raw bytes so contents compare exactly; a file that cannot be opened
// yields an empty string because the stream produces nothing.
inline std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Sorts the entry names so comparisons do not depend on directory iteration order;
// directory_iterator throws if the folder does not exist.
inline QStringList FolderNames(const fs::path& folder) {
    QStringList names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.append(QString::fromStdString(entry.path().filename().string()));
    names.sort();
    return names;
}

// The children of a volume node are its files, so this gives the listed file names in tree order.
inline QStringList FileTexts(const QTreeWidgetItem* volume) {
    QStringList texts;
    for (int i = 0; i < volume->childCount(); ++i)
        texts.append(volume->child(i)->text(0));
    return texts;
}

// The mount points of the volume nodes, from their tool tips (the nodes show the folder names).
inline QStringList VolumeTexts(const QTreeWidget& tree) {
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts.append(tree.topLevelItem(i)->toolTip(0));
    return texts;
}

// The main window on card folders in a test folder, on a system without card volumes.
struct Window {
    fs::path Card(const std::string& name) const { return dir / name; }
    // Points the window at the fake system root and at each named card folder under the test
    // folder, shows it and waits until it is exposed so later mouse clicks reach it. The tree is
    // found by object name and stays null if no such child exists.
    void Open(const std::vector<std::string>& cards = {}) {
        ProgramOptions options;
        options.systemRoot = Text(system.root());
        for (const std::string& card : cards)
            options.cardFolders.append(Text(Card(card)));
        main = std::make_unique<TForm_Main>(options);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        tree = main->findChild<QTreeWidget*>(QStringLiteral("RzCheckTree_FileList"));
    }
    // Checks every file node of that volume whose text equals file; if none matches, nothing
    // changes.
    void Check(int volume, const QString& file) {
        QTreeWidgetItem* node = tree->topLevelItem(volume);
        for (int i = 0; i < node->childCount(); ++i) {
            if (node->child(i)->text(0) == file)
                node->child(i)->setCheckState(0, Qt::Checked);
        }
    }
    // The button is looked up by object name on each click, so it must exist once Open has run.
    void Click(const char* button) {
        QTest::mouseClick(main->findChild<QToolButton*>(QLatin1String(button)), Qt::LeftButton);
    }
    void Save() { Click("RzToolbarButton_Save"); }
    void Delete() { Click("RzToolbarButton_DeleteFile"); }
    SaveDeleteController* Commands() const { return main->findChild<SaveDeleteController*>(); }

    // dir is declared before system because the fixture is built inside it; in reverse destruction
    // order the main window goes before the fixture and the folder.
    TempDir dir;
    SystemRootFixture system{dir / "system"};
    std::unique_ptr<TForm_Main> main;
    QTreeWidget* tree = nullptr;
};

} // namespace joltscope::testing
