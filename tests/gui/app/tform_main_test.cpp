// The main window as it starts: every control under its name, the initial states, the
// routing of "Help" and the freeing of the owned dialogs when the window closes.
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "gui/app/tform_help.h"
#include "gui/app/tform_main.h"
#include "gui/display/chart_setup.h"
#include "support/modal_windows.h"
#include "support/named_control.h"

using joltscope::ChartSetup;
using joltscope::FindSeries;
using joltscope::TForm_Help;
using joltscope::TForm_Main;
using joltscope::testing::Control;

class TFormMainTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlCarriesItsName_data();
    void everyControlCarriesItsName();
    void chartsHaveTheirTitlesAndNamedSeries();
    void startsWithFileListAndEmptyCollapsedDataList();
    void atItsSmallestCutsNoTextAndShowsTheDataListHandle();
    void everyCommandIsEnabled();
    void helpOpensTheHelpWindowModally();
    void closingFreesTheOwnedDialogs();

private:
    std::unique_ptr<TForm_Main> window_;
};

void TFormMainTest::init() {
    // The window is built but not shown. Tests that need layout or exposure call show themselves.
    window_ = std::make_unique<TForm_Main>(joltscope::ProgramOptions{});
}

void TFormMainTest::cleanup() {
    window_.reset();
}

// Each row pairs a control's object name with a class name. The check uses inherits, so a subclass
// of QFrame, QWidget or QGroupBox passes for its listed class.
void TFormMainTest::everyControlCarriesItsName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    const QList<std::pair<const char*, QStringList>> controls = {
        {"QFrame", {"RzPanel2", "RzPanel3", "RzPanel_Wave_ShowOpt"}},
        {"QToolButton",
         {"RzToolbarButton_OpenFile", "RzToolbarButton_Save", "RzToolbarButton_DeleteFile",
          "RzToolbarButton_Export", "RzToolbarButton_Print", "RzToolbarButton_FilterFile",
          "RzToolbarButton_SetDevice", "RzToolbarButton_Help", "RzToolbarButton_RecoveryWave",
          "RzToolbarButtonZoomUp", "RzToolbarButtonZoomDown", "RzToolbarButton_DevFresh",
          "RzToolbarButton6", "RzToolbarButton7", "RzToolbarButton_FirstPage",
          "RzToolbarButton_PrePage", "RzToolbarButton_NextPage", "RzToolbarButton_LastPage"}},
        {"QCheckBox", {"CheckBoxShowX_Channel", "CheckBoxShowY_Channel", "CheckBoxShowZ_Channel"}},
        {"QGroupBox", {"RzRadioGroup_ZoomDir"}},
        {"QRadioButton",
         {"RzRadioButton_ZoomHorizon", "RzRadioButton_ZoomVertical", "RzRadioButton_BothDir"}},
        {"QWidget",
         {"RzSizePanel1", "RzSizePanel_DataList", "TabSheet_OnlineDev", "TabSheet1",
          "TabSheet_Vibration", "RzPanel_Wave", "TabSheet_Tempture", "TabSheet_Huminity",
          "TabSheet_FFT"}},
        {"QTabWidget", {"RzPageControl_DevAbout", "RzPageControl_Wave"}},
        {"QListWidget", {"RzListBox_DeviceList"}},
        {"QMenu", {"PopupMenu_DevOperate"}},
        {"QAction", {"DevDisConnect"}},
        {"QTreeWidget", {"RzCheckTree_FileList"}},
        {"QLabel",
         {"RzLabelFileName", "RzLabel_DevSerial", "RzLabel_StartTime", "RzLabel_EndTime",
          "RzLabel_Xchannel_RangeValue", "RzLabel_Ychannel_RangeValue",
          "RzLabel_Zchannel_RangeValue", "RzLabel_Tchannel_RangeValue",
          "RzLabel_Hchannel_RangeValue", "RzLabel_FilterValue", "RzLabel_DataListCurPage",
          "RzLabel_DataListTotalPage"}},
        {"QTableView", {"RzStringGrid_DataList"}},
        {"QCustomPlot",
         {"X_Channel", "Y_Channel", "Z_Channel", "Inital_Channel", "T_Channel", "H_Channel",
          "Chart_FFT"}},
    };
    for (const auto& [kind, names] : controls) {
        for (const QString& name : names) {
            // Rows are named after the control, so a failure names the missing or wrongly typed
            // control.
            QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(kind);
        }
    }
}

void TFormMainTest::everyControlCarriesItsName() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    // The owned dialogs are children too, and may use the same names for their own controls.
    QList<QObject*> found = window_->findChildren<QObject*>(name);
    // Controls with any QDialog ancestor are dropped. Only the main window's own controls must
    // carry each name exactly once.
    found.removeIf([](const QObject* control) {
        for (const QObject* parent = control->parent(); parent != nullptr;
             parent = parent->parent())
            if (parent->inherits("QDialog"))
                return true;
        return false;
    });
    QCOMPARE(found.size(), 1);
    // On failure the message gives the class the control actually has.
    QVERIFY2(found.front()->inherits(qPrintable(kind)), found.front()->metaObject()->className());
}

// Line series are found as any plottable, and only the listed bars must be QCPBars.
void TFormMainTest::chartsHaveTheirTitlesAndNamedSeries() {
    const struct {
        const char* chart;
        QString title;
        QStringList lines;
        QStringList bars;
    } charts[] = {
        {"Inital_Channel",
         "Unit: g",
         {"Series_X_Wave", "Series_Y_Wave", "Series_Z_Wave", "Series_After_X", "Series_After_Y",
          "Series_After_Z", "Series1"},
         {}},
        {"T_Channel", "Unit: ℃", {"SeriesT", "SeriesT_Trigger"}, {}},
        {"H_Channel", "Unit: %", {"SeriesH", "SeriesH_Trigger"}, {}},
        {"Chart_FFT",
         "Unit: Hz",
         {"Serial_FFT_X", "Serial_FFT_Y", "Serial_FFT_Z"},
         {"Series_Bar_X", "Series_Bar_Y", "Series_Bar_Z"}},
    };
    for (const auto& expected : charts) {
        const auto& chart = Control<QCustomPlot>(*window_, expected.chart);
        QCOMPARE(ChartSetup::Title(chart), expected.title);
        for (const QString& line : expected.lines) {
            QVERIFY2(FindSeries<QCPAbstractPlottable>(chart, line) != nullptr, qPrintable(line));
        }
        for (const QString& bar : expected.bars) {
            QVERIFY2(FindSeries<QCPBars>(chart, bar) != nullptr, qPrintable(bar));
        }
        // Matching the total count rules out extra, unnamed series on a chart.
        QCOMPARE(chart.plottableCount(), expected.lines.size() + expected.bars.size());
    }
    const auto& allWaves = Control<QCustomPlot>(*window_, "Inital_Channel");
    // The combined wave chart starts at ±16 on its value axis, with the X wave drawn in red.
    QCOMPARE(allWaves.yAxis->range(), QCPRange(-16.0, 16.0));
    QCOMPARE(FindSeries<QCPAbstractPlottable>(allWaves, "Series_X_Wave")->pen().color(),
             QColor(Qt::red));
}

void TFormMainTest::startsWithFileListAndEmptyCollapsedDataList() {
    // The title and default size are checked before show, when they come from construction alone.
    QCOMPARE(window_->windowTitle(), QStringLiteral("Joltscope"));
    QCOMPARE(window_->size(), QSize(1056, 720));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

    QCOMPARE(Control<QTabWidget>(*window_, "RzPageControl_DevAbout").currentWidget()->objectName(),
             QStringLiteral("TabSheet1"));
    QCOMPARE(Control<QTabWidget>(*window_, "RzPageControl_Wave").currentWidget()->objectName(),
             QStringLiteral("TabSheet_Vibration"));
    QCOMPARE(Control<QWidget>(*window_, "RzPanel2").height(), 81);
    QCOMPARE(Control<QTabWidget>(*window_, "RzPageControl_DevAbout").height(), 313);

    // The main splitter has three panels. The file-list side starts 226 wide, and the data-list
    // side starts at width 0.
    const QList<int> panelWidths = Control<QSplitter>(*window_, "Splitter_Main").sizes();
    QCOMPARE(panelWidths.size(), 3);
    QCOMPARE(panelWidths[0], 226);
    QCOMPARE(panelWidths[2], 0);
    // The collapsed data list may be hidden or merely zero-wide; either state passes.
    QVERIFY(!Control<QWidget>(*window_, "RzSizePanel_DataList").isVisibleTo(window_.get()) ||
            Control<QWidget>(*window_, "RzSizePanel_DataList").width() == 0);

    // The separate X, Y and Z charts start hidden, and only the combined chart shows.
    for (const char* hidden : {"X_Channel", "Y_Channel", "Z_Channel"}) {
        QVERIFY2(Control<QWidget>(*window_, hidden).isHidden(), hidden);
    }
    QVERIFY(Control<QWidget>(*window_, "Inital_Channel").isVisible());

    QVERIFY(Control<QRadioButton>(*window_, "RzRadioButton_BothDir").isChecked());
    QVERIFY(!Control<QRadioButton>(*window_, "RzRadioButton_ZoomHorizon").isChecked());
    QCOMPARE(Control<QRadioButton>(*window_, "RzRadioButton_ZoomHorizon").text(),
             QStringLiteral("Horizonal"));
    QCOMPARE(Control<QLabel>(*window_, "RzLabel_DataListCurPage").text(), QStringLiteral("0"));
    QCOMPARE(Control<QLabel>(*window_, "RzLabel_DataListTotalPage").text(), QStringLiteral("0"));
    QCOMPARE(Control<QLabel>(*window_, "RzLabel_FilterValue").text(), QStringLiteral("无筛选"));
    QCOMPARE(Control<QLabel>(*window_, "RzLabelFileName").text(), QString());
    QCOMPARE(Control<QAction>(*window_, "DevDisConnect").text(), QStringLiteral("断开"));
    QVERIFY(Control<QMenu>(*window_, "PopupMenu_DevOperate")
                .actions()
                .contains(&Control<QAction>(*window_, "DevDisConnect")));
    QCOMPARE(Control<QTreeWidget>(*window_, "RzCheckTree_FileList").topLevelItemCount(), 0);
    QCOMPARE(Control<QListWidget>(*window_, "RzListBox_DeviceList").count(), 0);

    // The empty data list already has its seven columns, so headers show before any recording is
    // loaded.
    const QAbstractItemModel* dataList =
        Control<QTableView>(*window_, "RzStringGrid_DataList").model();
    QVERIFY(dataList != nullptr);
    QCOMPARE(dataList->columnCount(), 7);
    QCOMPARE(dataList->rowCount(), 0);
    QCOMPARE(dataList->headerData(1, Qt::Horizontal).toString(), QStringLiteral("X "));
    QCOMPARE(dataList->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Trigger"));

    const QList<std::pair<const char*, QString>> hints = {
        {"RzToolbarButtonZoomUp", "Zoom"},           {"RzToolbarButtonZoomDown", "Reduce"},
        {"RzToolbarButton_FirstPage", "First page"}, {"RzToolbarButton_PrePage", "Previous page"},
        {"RzToolbarButton_NextPage", "Next page"},   {"RzToolbarButton_LastPage", "Last page"},
    };
    for (const auto& [button, hint] : hints) {
        QCOMPARE(Control<QToolButton>(*window_, button).toolTip(), hint);
    }
}

void TFormMainTest::atItsSmallestCutsNoTextAndShowsTheDataListHandle() {
    window_->show();
    // Asking for 200×200 goes below the window's minimum. The width check shows the window holds
    // its minimum instead.
    window_->resize(200, 200);
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Processing events applies the resize and relayout before any widths are measured.
    QCoreApplication::processEvents();
    QVERIFY(window_->width() >= window_->minimumWidth());
    const QWidget& toolbar = Control<QWidget>(*window_, "RzPanel2");
    for (const QWidget* text : toolbar.findChildren<QWidget*>()) {
        if (qobject_cast<const QLabel*>(text) != nullptr ||
            qobject_cast<const QAbstractButton*>(text) != nullptr) {
            // Each label and button on the toolbar must be at least as wide as its size hint, so
            // no text is cut.
            QVERIFY2(text->width() >= text->sizeHint().width(), qPrintable(text->objectName()));
        }
    }

    // The data list's columns show their titles and longest texts whole, and stay resizable.
    auto& grid = Control<QTableView>(*window_, "RzStringGrid_DataList");
    const QFontMetrics cells(grid.font());
    const QFontMetrics titles(grid.horizontalHeader()->font());
    // These are the widest texts each column is expected to hold. The Trigger column is checked
    // against an empty text, so only its title and the 54-pixel floor apply.
    const QStringList longest = {"00:00:00", "-16.0000", "-16.0000", "-16.0000", "-100", "100", ""};
    for (int column = 0; column < 7; ++column) {
        const QString title = grid.model()->headerData(column, Qt::Horizontal).toString();
        // Each column needs at least 54 pixels and must be strictly wider than both its title and
        // its longest cell text.
        QVERIFY(grid.columnWidth(column) >= 54);
        QVERIFY(grid.columnWidth(column) > titles.horizontalAdvance(title));
        QVERIFY(grid.columnWidth(column) > cells.horizontalAdvance(longest[column]));
        // Interactive mode keeps each column resizable by the user.
        QCOMPARE(grid.horizontalHeader()->sectionResizeMode(column), QHeaderView::Interactive);
    }
    // The collapsed data list panel leaves a handle wide enough to be found and pulled.
    QVERIFY(Control<QSplitter>(*window_, "Splitter_Main").handleWidth() >= 5);
}

void TFormMainTest::everyCommandIsEnabled() {
    QVERIFY(Control<QAction>(*window_, "DevDisConnect").isEnabled());
    // This is the same set of eighteen toolbar buttons the name table lists as QToolButton.
    for (const char* working :
         {"RzToolbarButton_OpenFile", "RzToolbarButton_Save", "RzToolbarButton_DeleteFile",
          "RzToolbarButton_Export", "RzToolbarButton_Print", "RzToolbarButton_Help",
          "RzToolbarButton_SetDevice", "RzToolbarButton_DevFresh", "RzToolbarButton_FirstPage",
          "RzToolbarButton_PrePage", "RzToolbarButton_NextPage", "RzToolbarButton_LastPage",
          "RzToolbarButton_RecoveryWave", "RzToolbarButtonZoomUp", "RzToolbarButtonZoomDown",
          "RzToolbarButton_FilterFile", "RzToolbarButton6", "RzToolbarButton7"}) {
        QVERIFY2(Control<QToolButton>(*window_, working).isEnabled(), working);
    }
}

void TFormMainTest::helpOpensTheHelpWindowModally() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

    QString caption;
    QString version;
    bool modal = false;
    // The handler runs while the dialog is open. It records modality, title and version at that
    // moment, because the dialog is hidden again once the click returns.
    joltscope::testing::WhenModalOpens([&](QWidget& shown) {
        modal = shown.isModal();
        caption = shown.windowTitle();
        if (auto* help = qobject_cast<TForm_Help*>(&shown)) {
            version = help->findChild<QLabel*>(QStringLiteral("Label_Version"))->text();
        }
    });
    // A real mouse click is used, so the window must be shown and exposed first.
    QTest::mouseClick(&Control<QToolButton>(*window_, "RzToolbarButton_Help"), Qt::LeftButton);

    QVERIFY(modal);
    QCOMPARE(caption, QStringLiteral("帮助"));
    QCOMPARE(version, QStringLiteral("Joltscope  version v1.0 "));
    // After the modal run the help dialog is hidden but still a child of the main window, ready to
    // be shown again.
    QVERIFY(window_->findChild<TForm_Help*>()->isHidden());
}

void TFormMainTest::closingFreesTheOwnedDialogs() {
    window_->show();
    // The help dialog exists from construction on, hidden, before it is ever opened.
    QVERIFY(window_->findChild<TForm_Help*>() != nullptr);
    QVERIFY(window_->findChild<TForm_Help*>()->isHidden());

    window_->close();
    // Right after close returns, the help dialog is no longer among the window's children.
    QVERIFY(window_->findChild<TForm_Help*>() == nullptr);
    // "Help" on a closed window has no dialog left to show and must not fail.
    Control<QToolButton>(*window_, "RzToolbarButton_Help").click();
}

QTEST_MAIN(TFormMainTest)
#include "tform_main_test.moc"
