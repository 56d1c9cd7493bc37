// The help window: its fixed look, the version line and the link to the documentation.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "gui/app/documentation_file.h"
#include "gui/app/tform_help.h"

using joltscope::TForm_Help;

// Receives the addresses that the help window asks the desktop to open.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    // The URLs are kept in the order the help window asked for them.
    QList<QUrl> urls;

public slots:
    // setUrlHandler calls this method by its name "Open", so it must stay a slot with this name
    // and signature.
    void Open(const QUrl& url) { urls.append(url); }
};

class TFormHelpTest : public QObject {
    Q_OBJECT

private slots:
    void showsCaptionBannerAndVersion();
    void linkOpensTheDocumentation();
    void documentationIsFoundBesideAnInstalledProgram();
};

void TFormHelpTest::showsCaptionBannerAndVersion() {
    TForm_Help help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));

    QCOMPARE(help.windowTitle(), QStringLiteral("帮助"));
    // The window has a fixed size, and the banner below must keep its exact size.
    QCOMPARE(help.size(), QSize(389, 324));
    const auto* banner = help.findChild<QLabel*>(QStringLiteral("Image_Banner"));
    QCOMPARE(banner->size(), QSize(361, 97));
    QVERIFY(!banner->pixmap().isNull());
    // The version line is compared exactly, including the double space and the trailing space.
    QCOMPARE(help.findChild<QLabel*>(QStringLiteral("Label_Version"))->text(),
             QStringLiteral("Joltscope  version v1.0 "));
    QVERIFY(help.findChild<QLabel*>(QStringLiteral("Label_Licence"))
                ->text()
                .contains(QStringLiteral("GPL-3.0-or-later")));
}

void TFormHelpTest::linkOpensTheDocumentation() {
    OpenedUrls opened;
    // All file: URLs now go to `opened` instead of the desktop, so the test launches no viewer.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "Open");
    TForm_Help help;
    auto* link = help.findChild<QLabel*>(QStringLiteral("Label_Documentation"));
    // Emitting the signal directly follows the link without clicking the label, and the window
    // does not need to be shown.
    emit link->linkActivated(QStringLiteral("documentation"));
    // The handler is removed before any check, because a failing QCOMPARE returns at once and
    // would leave it installed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QCOMPARE(opened.urls, QList<QUrl>{TForm_Help::DocumentationUrl()});
    // The URL must also point to a file that exists. On failure the message shows that URL.
    QVERIFY2(QFileInfo::exists(TForm_Help::DocumentationUrl().toLocalFile()),
             qPrintable(TForm_Help::DocumentationUrl().toString()));
}

void TFormHelpTest::documentationIsFoundBesideAnInstalledProgram() {
    // An installed tree as the package lays it out: <prefix>/bin and <prefix>/share/doc.
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QDir root(prefix.path());
    QVERIFY(root.mkpath(QStringLiteral("bin")));
    // With no share/doc folder beside bin, the lookup must still return an existing README.md from
    // somewhere else.
    const QString sourceReadme = joltscope::DocumentationFile(root.filePath(QStringLiteral("bin")));
    QVERIFY2(QFileInfo(sourceReadme).fileName() == QStringLiteral("README.md") &&
                 QFileInfo::exists(sourceReadme),
             qPrintable(sourceReadme));

    QVERIFY(root.mkpath(QStringLiteral("share/doc/joltscope")));
    const QString installed = root.filePath(QStringLiteral("share/doc/joltscope/README.md"));
    // Opening for writing creates the installed README as an empty file. Its presence is all the
    // lookup checks for here.
    QVERIFY(QFile(installed).open(QIODevice::WriteOnly));
    QCOMPARE(joltscope::DocumentationFile(root.filePath(QStringLiteral("bin"))), installed);
    // A trailing slash on the bin path must give the same result.
    QCOMPARE(joltscope::DocumentationFile(root.filePath(QStringLiteral("bin/"))), installed);
}

QTEST_MAIN(TFormHelpTest)
#include "tform_help_test.moc"
