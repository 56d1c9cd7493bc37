// One recording opened in the English edition and then, with the Simplified-Chinese texts
// installed, in a new main window: the data list, the extremes, the charts, both selections and
// the report hold the same values; only the column titles and the row labels change.
#include <QAbstractItemModel>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <qcustomplot.h>

#include "core/recordings/file_design.h"
#include "gui/app/edition.h"
#include "gui/app/edition_texts.h"
#include "gui/app/tform_main.h"
#include "gui/selection/tform_select.h"
#include "gui/selection/tform_warn.h"
#include "support/modal_windows.h"
#include "support/named_control.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::Control;
using testing::RecordingBuilder;
using testing::TempDir;
using testing::WhenModalOpens;

// 600 periodic samples with a trigger block of 512 samples after
// the 10th (three pages of the data list), temperatures from -5 to 24 °C and humidities from 40 to
// 69 %.
std::filesystem::path ThreePageRecording(const std::filesystem::path& path) {
    // The device name field is first cleared over 12 bytes and then overwritten at the same
    // offset, so zero bytes follow the shorter name.
    RecordingBuilder builder;
    builder.HeaderBytes(header_field::kDeviceNameOffset, std::string(12, '\0'))
        .HeaderBytes(header_field::kDeviceNameOffset, "JS-0042");
    TimeOfDay time{8, 0, 0};
    // Writes one periodic sample per second from 08:00:00, so sample 10 falls at 08:00:10 and
    // sample 599 at 08:09:59. X cycles from 0 to 0.06 and Y from 0 to -0.08. The expression i % 30
    // - 5 gives temperatures -5..24, and 40 + i % 30 gives humidities 40..69.
    for (int i = 0; i < 600; ++i, time = AddOneSecond(time)) {
        builder.Periodic(time, 0.01 * (i % 7), -0.02 * (i % 5), 1.0,
                         static_cast<std::int8_t>(i % 30 - 5),
                         static_cast<std::uint8_t>(40 + i % 30));
        // The 512 trigger samples share the time of periodic sample 10, 08:00:10, which lies
        // inside the time selection from 08:00:09 to 08:00:12.
        if (i == 10) {
            // X is 3 × ((sample % 16) - 8) / 8, so it runs from -3 to 2.625. Only remainders 14
            // and 15 give values above 2, namely 2.25 and 2.625; Y tops out at 1.5 and Z at 1.0.
            for (int sample = 0; sample < 512; ++sample)
                builder.Trigger(time, 3.0 * ((sample % 16) - 8) / 8.0, 1.5 - 0.01 * (sample % 9),
                                1.0 - 0.02 * (sample % 32), 20, 50);
        }
    }
    return builder.WriteTo(path);
}

// Each row becomes one string with its cells joined by '|', so a whole page compares as a list.
// Empty cells leave adjacent separators, as in "numbers|88|||||".
QStringList Rows(const QAbstractItemModel& model, int firstRow = 0) {
    QStringList rows;
    for (int row = firstRow; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells.append(model.index(row, column).data().toString());
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

QStringList Titles(const QAbstractItemModel& model) {
    QStringList titles;
    for (int column = 0; column < model.columnCount(); ++column)
        titles.append(model.headerData(column, Qt::Horizontal).toString());
    return titles;
}

// Empty cells of a QTableWidget have no item, so a null item reads as an empty string instead of
// being dereferenced.
QString Cell(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    return item != nullptr ? item->text() : QString();
}

// What one edition showed of the recording.
struct Shown {
    // Header texts of the data list, the only part of the data list expected to differ between
    // editions.
    QStringList dataListTitles;
    QStringList dataList;      // every row of every page, the total row included
    QStringList information;   // file name, device, times and the extremes of each channel
    QStringList charts;        // every graph of every chart: name, point count, sums
    QStringList warnSelection; // the selection list's rows, above 2 g
    QStringList timeSelection; // the selection list's rows, 08:00:09 to 08:00:12
    QStringList reportValues;  // columns 1 and 3 of the report lines, the channel table's figures
    QStringList reportLabels;  // columns 0 and 2 of the report lines, the channel table's titles
};

// Reduces each graph to its point count and the sums of its keys and values, printed with 12
// significant digits so that small shifts still change the text. Each chart also adds a line with
// its x range.
QStringList ChartContents(const TForm_Main& window) {
    QStringList charts;
    for (const auto* chart : window.findChildren<QCustomPlot*>()) {
        for (int index = 0; index < chart->graphCount(); ++index) {
            const QCPGraph& graph = *chart->graph(index);
            double keys = 0;
            double values = 0;
            for (const QCPGraphData& point : *graph.data()) {
                keys += point.key;
                values += point.value;
            }
            charts.append(QStringLiteral("%1/%2 %3 points, keys %4, values %5")
                              .arg(chart->objectName(), graph.name())
                              .arg(graph.dataCount())
                              .arg(keys, 0, 'g', 12)
                              .arg(values, 0, 'g', 12));
        }
        charts.append(QStringLiteral("%1 x %2..%3")
                          .arg(chart->objectName())
                          .arg(chart->xAxis->range().lower, 0, 'g', 12)
                          .arg(chart->xAxis->range().upper, 0, 'g', 12));
    }
    return charts;
}

// Presses a selection button of the data list panel, confirms its dialog and keeps the rows of
// the selection list it shows.
QStringList Selection(const TForm_Main& window, const char* button,
                      const std::function<void(QWidget& dialog)>& choose, const char* confirm) {
    QStringList rows;
    // The outer handler must be registered before the button is clicked, and the inner one before
    // confirm is clicked. Each click opens a modal window and only returns after that window is
    // dealt with.
    WhenModalOpens([&](QWidget& dialog) {
        choose(dialog);
        WhenModalOpens([&](QWidget& list) {
            // Reads the list through TForm_Select's grid model while it is still open, before the
            // handler returns.
            rows = Rows(*qobject_cast<TForm_Select*>(&list)->Grid().model());
        });
        QTest::mouseClick(&Control<QAbstractButton>(dialog, confirm), Qt::LeftButton);
    });
    Control<QToolButton>(window, button).click();
    return rows;
}

// Builds a fresh 1200 × 800 window, loads the recording and reads each part into a Shown. If the
// window is not exposed or loading fails, the empty Shown is returned, and the test's size checks
// then fail.
Shown ShowRecording(const std::filesystem::path& recording) {
    Shown shown;
    TForm_Main window(ProgramOptions{});
    window.resize(1200, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) ||
        !window.LoadRecording(QString::fromStdString(recording.string())))
        return shown;

    const QAbstractItemModel& dataList =
        *Control<QTableView>(window, "RzStringGrid_DataList").model();
    shown.dataListTitles = Titles(dataList);
    // Reads the page count from the total-page label. Each page's rows are taken before stepping
    // to the next page, so every page is read once.
    const int pages = Control<QLabel>(window, "RzLabel_DataListTotalPage").text().toInt();
    for (int page = 0; page < pages; ++page) {
        shown.dataList += Rows(dataList);
        Control<QToolButton>(window, "RzToolbarButton_NextPage").click();
    }
    for (const char* label : {"RzLabelFileName", "RzLabel_DevSerial", "RzLabel_StartTime",
                              "RzLabel_EndTime", "RzLabel_Xchannel_RangeValue",
                              "RzLabel_Ychannel_RangeValue", "RzLabel_Zchannel_RangeValue",
                              "RzLabel_Tchannel_RangeValue", "RzLabel_Hchannel_RangeValue"})
        shown.information.append(Control<QLabel>(window, label).text());
    shown.charts = ChartContents(window);

    // With a threshold of 2, the burst's X values 2.25 and 2.625 are the only X, Y or Z values
    // above it.
    shown.warnSelection = Selection(
        window, "RzToolbarButton7",
        [](QWidget& dialog) { Control<QLineEdit>(dialog, "RzEdit_WarnValue").setText("2"); },
        "RzButton_Confirm");
    shown.timeSelection = Selection(
        window, "RzToolbarButton6",
        [](QWidget& dialog) {
            // Sets the combo indexes to the hour, minute and second numbers themselves, giving
            // 08:00:09 to 08:00:12 around the burst at 08:00:10.
            for (const auto& [name, value] : {std::pair{"ComboBoxStartTimeH", 8},
                                              {"ComboBoxStartTimeM", 0},
                                              {"ComboBoxStartTimeS", 9},
                                              {"ComboBoxEndTimeH", 8},
                                              {"ComboBoxEndTimeM", 0},
                                              {"ComboBoxEndTimeS", 12}})
                Control<QComboBox>(dialog, name).setCurrentIndex(value);
        },
        "Button_Confirm");

    // The print button opens the report header dialog. Its fields are filled, and the preview
    // opened by RzButton_PrintView is read inside the nested handler before both modals close.
    WhenModalOpens([&](QWidget& header) {
        Control<QLineEdit>(header, "RzEdit_ReportName").setText("Trip 42");
        Control<QLineEdit>(header, "RzEdit_InspectPeople").setText("A. Smith");
        Control<QLineEdit>(header, "RzEdit_ReportPeople").setText("李明");
        WhenModalOpens([&](QWidget& preview) {
            const auto& lines = Control<QTableWidget>(preview, "RzStringGrid_Report");
            for (int row = 0; row < lines.rowCount(); ++row) {
                shown.reportLabels << Cell(lines, row, 0) << Cell(lines, row, 2);
                shown.reportValues << Cell(lines, row, 1) << Cell(lines, row, 3);
            }
            const auto& channels = Control<QTableWidget>(preview, "RzStringGrid_ChannelInfo");
            for (int row = 0; row < channels.rowCount(); ++row) {
                for (int column = 0; column < channels.columnCount(); ++column) {
                    // Row 0 holds the titles, column 0 the channel names, "None" the trigger
                    // of the climate channels: words of the edition. The rest are figures.
                    const QString text = Cell(channels, row, column);
                    // For the channel table, this splits its 30 cells into 12 words (5 titles, 5
                    // channel names, 2 "None") and 18 figures.
                    const bool word = row == 0 || column == 0 || (column == 2 && row >= 4);
                    (word ? shown.reportLabels : shown.reportValues).append(text);
                }
            }
            // The report title goes with the values, because it must be equal in both editions.
            shown.reportValues << Control<QLabel>(preview, "RzLabel_ReportTitle").text();
        });
        Control<QPushButton>(header, "RzButton_PrintView").click();
    });
    // Looks up the print button inside RzPanel2, so only that panel's button is pressed.
    Control<QToolButton>(Control<QFrame>(window, "RzPanel2"), "RzToolbarButton_Print").click();
    return shown;
}

} // namespace

class EditionsSameValuesTest : public QObject {
    Q_OBJECT

private slots:
    void bothEditionsShowTheSameValues() {
        TempDir dir;
        const auto recording = ThreePageRecording(dir / "TRIP.BIN");
        FileDesign design;
        // Opens the recording on its own first, so a broken recording fails here with its error
        // text rather than later as a mismatch.
        QVERIFY2(design.OpenFile(recording), design.LastError().describe().c_str());

        SetEdition(Edition::English);
        const Shown english = ShowRecording(recording);
        // Switches the edition and installs the Chinese texts only after the English run has
        // finished with its own window, and before the second window is built.
        SetEdition(Edition::SimplifiedChinese);
        InstallChineseTexts(*QCoreApplication::instance(), QStringLiteral(CHINESE_TEXTS));
        const Shown chinese = ShowRecording(recording);

        // Both editions really showed something: three pages, a burst above 2 g, a full report.
        QCOMPARE(english.dataList.size(), 600 + 512 + 3); // three pages, each with its total
        // The last page's total counts 88 rows: 1112 less two full pages of 512.
        QCOMPARE(english.dataList.last(), QStringLiteral("numbers|88|||||"));
        QVERIFY(english.warnSelection.size() > 2);
        QVERIFY(english.timeSelection.size() > 2);
        // The count is 12 from the two value columns of the six report lines, plus 18
        // channel-table figures (5 rows × 4 columns less the 2 "None" cells), plus the report
        // title: 31 in all.
        QCOMPARE(english.reportValues.size(), 12 + 5 * 4 - 2 + 1);
        QVERIFY(english.charts.size() > 7);

        QCOMPARE(chinese.dataList, english.dataList);
        QCOMPARE(chinese.information, english.information);
        QCOMPARE(chinese.charts, english.charts);
        QCOMPARE(chinese.warnSelection, english.warnSelection);
        QCOMPARE(chinese.timeSelection, english.timeSelection);
        QCOMPARE(chinese.reportValues, english.reportValues);

        // Titles and labels are the only parts checked per edition, as literal texts, with the
        // English spellings exactly as shown.
        QCOMPARE(english.dataListTitles,
                 (QStringList{"Time", "X ", "Y ", "Z ", "Temperature", "Huminity", "Trigger"}));
        QCOMPARE(chinese.dataListTitles,
                 (QStringList{"时间", "X通道", "Y通道", "Z通道", "温度", "湿度", "触发"}));
        QCOMPARE(english.reportLabels, (QStringList{"Inspector",      "Motorcycle type",
                                                    "Device name",    "Plate number",
                                                    "Start time",     "Goods",
                                                    "End time",       "From",
                                                    "Recorder",       "To",
                                                    "Time of record", "By",
                                                    "Channel",        "Range",
                                                    "Trigger",        "Minimum",
                                                    "Maximum",        "X Channel",
                                                    "Y Channel",      "Z Channel",
                                                    "Temperature",    "None",
                                                    "Huminity",       "None"}));
        QCOMPARE(chinese.reportLabels,
                 (QStringList{"检验员",   "车辆类型", "设备名称", "车牌号", "开始时间", "货物",
                              "结束时间", "起点",     "记录员",   "终点",   "记录时间", "司机",
                              "通道",     "量程",     "触发值",   "最小值", "最大值",   "X通道",
                              "Y通道",    "Z通道",    "温度",     "无",     "湿度",     "无"}));
    }
};

} // namespace joltscope

QTEST_MAIN(joltscope::EditionsSameValuesTest)
#include "editions_same_values_test.moc"
