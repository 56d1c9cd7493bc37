// The main window's shocks tab with a recording of known shocks: the table and its totals, the
// histogram, sorting by a column header, the spectrum of the picked event, and a double click
// that shows the event on the vibration chart.
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <qcustomplot.h>

#include <cmath>

#include "core/display/instant.h"
#include "gui/app/tform_main.h"
#include "gui/display/chart_setup.h"
#include "gui/shocks/shock_charts.h"
#include "gui/shocks/shock_table_model.h"
#include "gui/shocks/shocks_tab.h"
#include "support/named_control.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::Control;
using testing::TempDir;

// Resultant peaks in the middle of their 1 g bands, in recording order; the 20 g shock is
// clipped at the recorder's 16 g and lands in the last band.
constexpr double kPeaks[] = {3.5, 12.5, 2.5, 20.0, 7.5, 9.5, 3.5};
constexpr int kClippedEvent = 3;

} // namespace

class ShocksTabTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = std::make_unique<TForm_Main>(ProgramOptions{});
        window_->resize(1400, 900);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // Shocks at 09:00:01, 09:00:03 …, each over one block of 512 samples.
        const auto path = testing::HalfSineShocksOnZ(9, kPeaks).WriteTo(dir_ / "shocks.BIN");
        QVERIFY(window_->LoadRecording(QString::fromStdString(path.string())));
        Tabs().setCurrentWidget(&Control<QWidget>(*window_, "TabSheet_Shocks"));
        // The events are found after the first paint.
        Control<ShocksTab>(*window_, "TabSheet_Shocks").WaitUntilShown();
        QCoreApplication::processEvents();
    }
    void cleanup() { window_.reset(); }

    void theTabStandsBesideTheChartTabs() {
        QCOMPARE(Tabs().count(), 5);
        QCOMPARE(Tabs().widget(4)->objectName(), QStringLiteral("TabSheet_Shocks"));
        QCOMPARE(Tabs().tabText(4), QStringLiteral("Shocks"));
    }

    void tableListsEveryEventInRecordingOrderWithTotals() {
        const QAbstractItemModel& model = *Table().model();
        QCOMPARE(model.rowCount(), 7);
        QCOMPARE(model.columnCount(), static_cast<int>(ShockTableModel::ColumnCount));
        for (int row = 0; row < 7; ++row) {
            const QString time = Cell(row, ShockTableModel::Time);
            QVERIFY2(time.startsWith(
                         QStringLiteral("09:00:%1.").arg(2 * row + 1, 2, 10, QLatin1Char('0'))),
                     qPrintable(time));
            const double peak = Number(row, ShockTableModel::PeakResultant);
            QVERIFY2(std::abs(peak - std::min(kPeaks[row], 16.0)) < 0.1, qPrintable(time));
            // Three decimals of g.
            QVERIFY(Cell(row, ShockTableModel::PeakResultant)
                        .contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d{3}$"))));
        }
        // Only the clipped event carries the mark, and its tooltip says why.
        for (int row = 0; row < 7; ++row) {
            const QModelIndex mark = model.index(row, ShockTableModel::Clipped);
            QCOMPARE(!model.data(mark, Qt::DecorationRole).isNull(), row == kClippedEvent);
        }
        QVERIFY(model.data(model.index(kClippedEvent, ShockTableModel::Clipped), Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("higher")));
        QCOMPARE(Control<QLabel>(*window_, "ShockTotals").text(),
                 QStringLiteral("7 shock events · 1 clipped at 16 g"));
    }

    void histogramCountsEventsByBandWithTheClippedApart() {
        QCustomPlot& chart = Control<QCustomPlot>(*window_, "ShockHistogram");
        const auto* inRange = FindSeries<QCPBars>(chart, ShockCharts::kUnclippedBars);
        const auto* atLimit = FindSeries<QCPBars>(chart, ShockCharts::kClippedBars);
        QCOMPARE(inRange->data()->size(), 16);
        QCOMPARE(atLimit->data()->size(), 16);
        // Bands of 1 g, each bar in the middle of its band.
        const std::array<double, 16> expectedInRange = {0, 0, 1, 2, 0, 0, 0, 1, 0, 1, 0, 0, 1};
        for (int band = 0; band < 16; ++band) {
            QCOMPARE(inRange->data()->at(band)->key, band + 0.5);
            QCOMPARE(inRange->data()->at(band)->value, expectedInRange[band]);
            QCOMPARE(atLimit->data()->at(band)->value, band == 15 ? 1.0 : 0.0);
        }
        // The clipped bar stands on the in-range bar of its band.
        QCOMPARE(atLimit->barBelow(), inRange);
    }

    // A click on the resultant's header sorts ascending, a second one descending; the picked
    // event stays picked.
    void clickingTheResultantHeaderSortsByPeak() {
        QHeaderView& header = *Table().horizontalHeader();
        const int x = header.sectionViewportPosition(ShockTableModel::PeakResultant) +
                      header.sectionSize(ShockTableModel::PeakResultant) / 2;
        const QPoint at(x, header.height() / 2);
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(Number(0, ShockTableModel::PeakResultant) < 3.0, true);
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, at);
        double previous = Number(0, ShockTableModel::PeakResultant);
        QVERIFY(previous > 15.9);
        for (int row = 1; row < 7; ++row) {
            const double peak = Number(row, ShockTableModel::PeakResultant);
            QVERIFY(peak <= previous);
            previous = peak;
        }
        // The largest event was picked when the recording opened: it is the top row now.
        QCOMPARE(Table().currentIndex().row(), 0);
        QVERIFY(Cell(0, ShockTableModel::Time).startsWith(QStringLiteral("09:00:07.")));
    }

    void pickingAnEventDrawsItsSpectrum() {
        QCustomPlot& chart = Control<QCustomPlot>(*window_, "ShockSpectrum");
        // The largest event is picked on opening.
        QVERIFY(Title(chart).contains(QStringLiteral("09:00:07.")));
        QTest::mouseClick(Table().viewport(), Qt::LeftButton, {}, CellCentre(1));
        QVERIFY2(Title(chart).contains(QStringLiteral("09:00:03.")), qPrintable(Title(chart)));
        for (const QString& name : ShockCharts::kSpectrumSeries) {
            const auto* graph = FindSeries<QCPGraph>(chart, name);
            QVERIFY(graph->dataCount() > 30);
        }
        QCOMPARE(chart.xAxis->scaleType(), QCPAxis::stLogarithmic);
        QCOMPARE(chart.yAxis->scaleType(), QCPAxis::stLogarithmic);
        // The shock was on Z: its spectrum stands far above the still X axis.
        const auto peakOf = [&chart](int axis) {
            double peak = 0.0;
            for (const auto& point :
                 *FindSeries<QCPGraph>(chart, ShockCharts::kSpectrumSeries[axis])->data()) {
                peak = std::max(peak, point.value);
            }
            return peak;
        };
        QVERIFY(peakOf(2) > 10.0 * peakOf(0));
    }

    void doubleClickShowsTheEventOnTheVibrationChart() {
        QCustomPlot& waves = Control<QCustomPlot>(*window_, "Inital_Channel");
        const QCPRange before = waves.xAxis->range();
        // The second event, 09:00:03.000 to 09:00:03.512 as the chart draws it.
        // As a user's double click comes: the first click, then the second.
        QTest::mouseClick(Table().viewport(), Qt::LeftButton, {}, CellCentre(1));
        QTest::mouseDClick(Table().viewport(), Qt::LeftButton, {}, CellCentre(1));
        QCOMPARE(Tabs().currentWidget()->objectName(), QStringLiteral("TabSheet_Vibration"));
        const QCPRange after = waves.xAxis->range();
        QVERIFY(after.size() < before.size() / 10);
        const double start = InstantOfMilliseconds(MillisecondsOfDay(9, 0, 3));
        const double end = InstantOfMilliseconds(MillisecondsOfDay(9, 0, 3, 512));
        // The whole event with a margin on either side, none of the neighbouring events.
        QVERIFY(after.lower < start && after.upper > end);
        QVERIFY(after.lower > InstantOfMilliseconds(MillisecondsOfDay(9, 0, 1, 512)));
        QVERIFY(after.upper < InstantOfMilliseconds(MillisecondsOfDay(9, 0, 5)));
    }

    // The zoom buttons act on the chart in front: on the shocks tab there is none to act on.
    void zoomButtonsLeaveTheChartsAloneOnTheShocksTab() {
        const QCPRange spectrum = Control<QCustomPlot>(*window_, "Chart_FFT").xAxis->range();
        const QCPRange waves = Control<QCustomPlot>(*window_, "Inital_Channel").xAxis->range();
        Control<QToolButton>(*window_, "RzToolbarButtonZoomUp").click();
        QCOMPARE(Control<QCustomPlot>(*window_, "Chart_FFT").xAxis->range(), spectrum);
        QCOMPARE(Control<QCustomPlot>(*window_, "Inital_Channel").xAxis->range(), waves);
    }

private:
    QTabWidget& Tabs() const { return Control<QTabWidget>(*window_, "RzPageControl_Wave"); }
    QTableView& Table() const { return Control<QTableView>(*window_, "ShockTable"); }
    QString Cell(int row, int column) const {
        return Table().model()->index(row, column).data().toString();
    }
    double Number(int row, int column) const {
        return Table().model()->index(row, column).data(ShockTableModel::SortRole).toDouble();
    }
    QPoint CellCentre(int row) const {
        return Table().visualRect(Table().model()->index(row, ShockTableModel::Duration)).center();
    }
    static QString Title(const QCustomPlot& chart) {
        return chart.findChild<QCPTextElement*>()->text();
    }

    TempDir dir_;
    std::unique_ptr<TForm_Main> window_;
};

} // namespace joltscope

QTEST_MAIN(joltscope::ShocksTabTest)
#include "shocks_tab_test.moc"
