// Export and import of configuration files from the page "Device upgrade", against simulated
// recorders on pseudo-terminals.
#include <QLineEdit>

#include <fstream>
#include <iterator>

#include "core/device/device_protocol.h"
#include "device_window.h"
#include "support/modal_answerer.h"

namespace joltscope {

using namespace testing;
namespace fs = std::filesystem;

namespace {

// Timeout in milliseconds for each QTRY wait on the window becoming idle.
constexpr int kWait = 10000;

// Reads the whole file as raw bytes; a missing file reads as an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Creates or truncates the file and writes the bytes unchanged; binary mode keeps every byte, zero
// included, as it is.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A configuration file as another recorder exported it.
std::string ConfigFrom(const std::string& name) {
    // The values differ from the simulated recorder's own (name, software version, trigger value),
    // so a test can tell which side each shown value came from.
    DeviceInfo info;
    info.time = {3, 2, 10, 11, 6, 2015, {}};
    info.deviceName = MakeFixedText<kDeviceTextWidth>(name);
    info.softwareVersion = MakeFixedText<kDeviceTextWidth>("V9.99");
    // The same byte the window sends for the choice 1.0, with a lower limit of zero as the window
    // sends it.
    info.triggerValue = 0x10;
    info.triggerLowerLimit = 0x00;
    info.transport.goods = MakeFixedText<20>("Porcelain");
    info.transport.driverName = MakeFixedText<20>("Wang Fang");
    // Encoding yields the fixed-size record, so the returned string is as long as an exported file
    // and passes the import's size check.
    const DeviceInfoBytes bytes = EncodeDeviceInfo(info);
    return {bytes.begin(), bytes.end()};
}

// Copies each char into one byte, so chars stored as negative values come back as their unsigned
// byte values.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// One recorder in the main window, its settings window ready with the password typed.
struct Setup {
    // The recorder is plugged before the main window is built because the window takes a copy of
    // Ports() at construction; a recorder plugged later would not be searched. The faults are
    // passed on as extra simulator options.
    explicit Setup(std::vector<std::string> faults = {}) {
        recorders.Plug("JS-0001", std::move(faults));
        main = std::make_unique<MainWindow>(recorders);
        window = main->deviceSet;
        // Export and import both check this field; tests that need it wrong overwrite it after
        // construction.
        Control<QLineEdit>(*window, "RzEdit_Password").setText(QStringLiteral("vplm37"));
    }
    // Files sit in the same temporary folder as the recorders' links, which the directory scans in
    // the tests rely on.
    fs::path File(const std::string& name) const { return recorders.dir_ / name; }
    // Both answers are queued before the click: first the path the file dialog returns, then Ok
    // for the message that reports the result.
    void ExportTo(const fs::path& chosen) {
        answerer.AnswerFileDialog(Text(chosen));
        answerer.AnswerMessage(QMessageBox::Ok);
        Click(*window, "RzButton_DevExportConfig");
    }
    void ImportFrom(const fs::path& chosen) {
        answerer.AnswerFileDialog(Text(chosen));
        answerer.AnswerMessage(QMessageBox::Ok);
        Click(*window, "RzButton_DevImportConfig");
    }
    // Keeps, in arrival order, only requests with one of four codes; the reads done at selection
    // use other codes, so only what an import sends remains.
    std::vector<std::uint8_t> SetCommands() {
        std::vector<std::uint8_t> codes;
        for (const std::uint8_t code : recorders.Codes("JS-0001")) {
            if (code == 0x00 || code == 0x02 || code == 0x06 || code == 0x08)
                codes.push_back(code);
        }
        return codes;
    }

    // Declared first so it is destroyed last, after the main window that searches its links.
    Recorders recorders;
    std::unique_ptr<MainWindow> main;
    // Not owned: it points into the main window and is valid as long as main is.
    TForm_DeviceSet* window = nullptr;
    ModalAnswerer answerer;
};

} // namespace

class DeviceConfigTest : public QObject {
    Q_OBJECT

private slots:
    void ExportWritesTheRecordAsReadJustBefore() {
        // The recorder's clock starts at this moment, which the decoded record must show.
        Setup setup({"--time", "2015-06-11T10:02:03"});
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*setup.window), kWait);
        // Counted after the first read, so only the exports add to it; each export rereads the
        // recorder, raising the count by one per export.
        const int readsBefore = setup.recorders.Count("JS-0001", DeviceCommand::GetSoftwareVersion);

        // No extension: ".config" is added; any extension is kept.
        setup.ExportTo(setup.File("first"));
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*setup.window), kWait);
        setup.ExportTo(setup.File("second.bak"));
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*setup.window), kWait);
        // Messages accumulate in the answerer, one per export.
        QCOMPARE(setup.answerer.messages(), (QStringList{"Export successed", "Export successed"}));
        QVERIFY(setup.answerer.allAnswered());
        QCOMPARE(setup.recorders.Count("JS-0001", DeviceCommand::GetSoftwareVersion),
                 readsBefore + 2);

        const std::string bytes = ReadBytes(setup.File("first.config"));
        // A whole record, no more and no less.
        QCOMPARE(bytes.size(), kDeviceInfoSize);
        QVERIFY(fs::exists(setup.File("second.bak")));
        // It begins with the clock, nine 32-bit integers, second first.
        const DeviceInfo info = DecodeDeviceInfo(
            std::span<const std::uint8_t, kDeviceInfoSize>(Bytes(bytes).data(), kDeviceInfoSize));
        // From the clock 2015-06-11T10:02:03: year 2015, month 6, minute 2.
        QCOMPARE(info.time.year, 2015);
        QCOMPARE(info.time.month, 6);
        QCOMPARE(info.time.minute, 2);
        QCOMPARE(TextOf(info.deviceName), std::string("JS-0001"));
        // Setting 1.0 sends 0x10, so the recorder's 2.0 reads back as 32.
        QCOMPARE(info.triggerValue, std::uint8_t(32)); // 2.0 g
    }

    void ExportReplacesAnExistingFileWhole() {
        Setup setup;
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*setup.window), kWait);
        // A 1000-byte file is far longer than a record, so a write over it in place would leave
        // its tail and the size check would fail.
        WriteBytes(setup.File("old.config"), std::string(1000, 'x'));
        setup.ExportTo(setup.File("old.config"));
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*setup.window), kWait);
        QCOMPARE(setup.answerer.messages(), QStringList{"Export successed"});
        QCOMPARE(ReadBytes(setup.File("old.config")).size(), kDeviceInfoSize);
        // No temporary file is left beside it.
        for (const auto& entry : fs::directory_iterator(setup.recorders.dir_.path()))
            QVERIFY2(!entry.path().filename().string().starts_with("."), entry.path().c_str());
    }

    void AnExportThatCannotBeWrittenSaysWhyAndLeavesWhatWasThere() {
        Setup setup;
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*setup.window), kWait);
        // "taken" becomes "taken.config", a folder, which no file can replace.
        fs::create_directories(setup.File("taken.config"));
        // A file inside the folder shows whether the export touched its contents.
        WriteBytes(setup.File("taken.config") / "inside", "kept");
        setup.ExportTo(setup.File("taken"));
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*setup.window), kWait);
        // Exactly one message, the failure, with the reason after the line break; the whole text
        // is printed when the prefix differs.
        QCOMPARE(setup.answerer.messages().size(), 1);
        QVERIFY2(setup.answerer.messages()[0].startsWith("Export failed\ncannot write"),
                 qPrintable(setup.answerer.messages()[0]));
        QCOMPARE(ReadBytes(setup.File("taken.config") / "inside"), std::string("kept"));
        // No dot-named temporary file may remain after a failed write either.
        for (const auto& entry : fs::directory_iterator(setup.recorders.dir_.path()))
            QVERIFY2(!entry.path().filename().string().starts_with("."), entry.path().c_str());
    }

    void ExportFailsWhenTheRecorderCannotBeRead() {
        Setup setup;
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*setup.window), kWait);
        // Removes the link and the port, so the read that starts the export fails.
        setup.recorders.Unplug("JS-0001");
        // Only a message answer is queued: the failed read is reported before any file is asked
        // for, and the check below finds nothing unexpected.
        setup.answerer.AnswerMessage(QMessageBox::Ok);
        Click(*setup.window, "RzButton_DevExportConfig");
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*setup.window), kWait);
        QCOMPARE(setup.answerer.messages(),
                 QStringList{"Get the device information failed,  please check the connection "
                             "with device"});
        QCOMPARE(setup.answerer.unexpected(), QStringList{});
    }

    void ImportSendsNameThresholdsAndTransportAndRenamesBothLists() {
        Setup setup;
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*setup.window), kWait);
        // The file names another recorder, so the renaming shows in both lists.
        WriteBytes(setup.File("other.config"), ConfigFrom("JS-0042"));
        setup.ImportFrom(setup.File("other.config"));
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*setup.window), kWait);
        QCOMPARE(setup.answerer.messages(), QStringList{"Import successed"});
        // Three of the four codes, in this order, and nothing else: the import sends exactly three
        // set commands.
        QCOMPARE(setup.SetCommands(), (std::vector<std::uint8_t>{0x02, 0x08, 0x06}));
        Recorders& recorders = setup.recorders;
        // The trigger value and lower limit as ConfigFrom wrote them.
        QCOMPARE(recorders.LastPayload("JS-0001", DeviceCommand::SetThresholds),
                 (std::vector<std::uint8_t>{0x10, 0x00}));
        const std::vector<std::uint8_t> name =
            recorders.LastPayload("JS-0001", DeviceCommand::SetDeviceName);
        // The name goes as the whole fixed-width field, whose first seven bytes spell the new
        // name.
        QCOMPARE(name.size(), kDeviceTextWidth);
        QCOMPARE(std::string(name.begin(), name.begin() + 7), std::string("JS-0042"));
        QCOMPARE(recorders.LastPayload("JS-0001", DeviceCommand::SetTransportInfo).size(),
                 kTransportInfoSize);

        // The settings window, the main window's list and the serial label all take the new name.
        QCOMPARE(setup.window->DeviceNames(), QStringList{"JS-0042"});
        QCOMPARE(ListTexts(*setup.main->list), QStringList{"JS-0042"});
        QCOMPARE(TextOf(*setup.window, "RzLabelSerialNum"), QStringLiteral("JS-0042"));
        QCOMPARE(Control<QLineEdit>(*setup.window, "RzEdit_Goods").text(),
                 QStringLiteral("Porcelain"));
        // The versions are the recorder's own, not the file's.
        QCOMPARE(TextOf(*setup.window, "RzLabel_SoftVer"), QStringLiteral("V1.02"));
    }

    void FilesOfAnotherSizeAreRefusedAndNothingIsSent_data() {
        // Each row gives the length the valid file is cut or padded to.
        QTest::addColumn<int>("size");
        QTest::newRow("234 bytes") << 234;
        QTest::newRow("236 bytes") << 236;
    }
    void FilesOfAnotherSizeAreRefusedAndNothingIsSent() {
        QFETCH(int, size);
        Setup setup;
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*setup.window), kWait);
        std::string bytes = ConfigFrom("JS-0042");
        // Growing pads with zero bytes, so the wrong length is the file's only fault.
        bytes.resize(static_cast<std::size_t>(size));
        WriteBytes(setup.File("wrong.config"), bytes);
        setup.ImportFrom(setup.File("wrong.config"));
        // Checked without waiting: the size is refused before any command starts.
        QCOMPARE(setup.answerer.messages(), QStringList{"File is not available"});
        QVERIFY(setup.SetCommands().empty());
    }

    void AFileThatCannotBeOpenedSaysWhy() {
        Setup setup;
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*setup.window), kWait);
        // No file of this name is written, so opening fails.
        setup.ImportFrom(setup.File("missing.config"));
        QCOMPARE(setup.answerer.messages().size(), 1);
        QVERIFY2(setup.answerer.messages()[0].startsWith("Import failed\ncannot open"),
                 qPrintable(setup.answerer.messages()[0]));
        // The reason carries the system's own error text for a missing file.
        QVERIFY(setup.answerer.messages()[0].contains("No such file"));
        QVERIFY(setup.SetCommands().empty());
    }

    // The recorder takes the name but refuses the thresholds: the import says which command
    // failed, and the lists carry the name the recorder reports.
    void AnImportRefusedInPartSaysWhichCommandsFailed() {
        // SetThresholds is refused outright and SetTransportInfo gets no answer; SetDeviceName
        // goes through.
        Setup setup({"--refuse", "SetThresholds", "--silent", "SetTransportInfo"});
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*setup.window), kWait);
        WriteBytes(setup.File("other.config"), ConfigFrom("JS-0042"));
        setup.ImportFrom(setup.File("other.config"));
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*setup.window), kWait);
        // Both failed commands are named in one message, in this order.
        QCOMPARE(setup.answerer.messages(),
                 QStringList{"Import failed\nThese commands failed: SetThresholds, "
                             "SetTransportInfo"});
        // A partial failure warns instead of showing the critical icon.
        QCOMPARE(setup.answerer.icons(), QList<QMessageBox::Icon>{QMessageBox::Warning});
        QCOMPARE(ListTexts(*setup.main->list), QStringList{"JS-0042"});
        QCOMPARE(Control<QComboBox>(*setup.window, "RzComboBox_ActiveValue").currentText(),
                 QStringLiteral("2.0")); // as the recorder still reports
    }

    void ARefusedNameKeepsTheRecordersOwnName() {
        // Only the name is refused; thresholds and transport go through.
        Setup setup({"--refuse", "SetDeviceName"});
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*setup.window), kWait);
        WriteBytes(setup.File("other.config"), ConfigFrom("JS-0042"));
        setup.ImportFrom(setup.File("other.config"));
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*setup.window), kWait);
        QCOMPARE(setup.answerer.messages(),
                 QStringList{"Import failed\nThese commands failed: SetDeviceName"});
        QCOMPARE(setup.window->DeviceNames(), QStringList{"JS-0001"});
        QCOMPARE(ListTexts(*setup.main->list), QStringList{"JS-0001"});
        // The file's trigger byte 0x10 was accepted, so the combo now shows 1.0.
        QCOMPARE(Control<QComboBox>(*setup.window, "RzComboBox_ActiveValue").currentText(),
                 QStringLiteral("1.0"));
    }

    void TheWholePasswordIsNeededCaseAndAll_data() {
        // Each row is close to the right password but not it: other case, nothing, or all but its
        // last character.
        QTest::addColumn<QString>("password");
        QTest::newRow("other case") << "VPLM37";
        QTest::newRow("empty") << "";
        QTest::newRow("a part") << "vplm3";
    }
    void TheWholePasswordIsNeededCaseAndAll() {
        QFETCH(QString, password);
        Setup setup;
        QTRY_VERIFY_WITH_TIMEOUT(Idle(*setup.window), kWait);
        // Overwrites the correct text Setup typed.
        Control<QLineEdit>(*setup.window, "RzEdit_Password").setText(password);
        // Two Ok answers, one per refusal; no file path is queued and nothing is awaited, since
        // the password is refused before any dialog or command.
        setup.answerer.AnswerMessage(QMessageBox::Ok);
        setup.answerer.AnswerMessage(QMessageBox::Ok);
        Click(*setup.window, "RzButton_DevExportConfig");
        Click(*setup.window, "RzButton_DevImportConfig");
        QCOMPARE(setup.answerer.messages(),
                 (QStringList{"Please input password", "Please input password"}));
        // The typed text is left in the field after a refusal.
        QCOMPARE(Control<QLineEdit>(*setup.window, "RzEdit_Password").text(), password);
        QVERIFY(setup.SetCommands().empty());
    }
};

} // namespace joltscope

// Builds a GUI application, which the windows need.
QTEST_MAIN(joltscope::DeviceConfigTest)
#include "device_config_test.moc"
