// The main window's charts with recordings opened: what is drawn, the full ranges of every
// view, the channel boxes, the zoom tools of the front tab and each chart's wheel handling.
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <qcustomplot.h>

#include "core/display/instant.h"
#include "gui/app/tform_main.h"
#include "gui/display/chart_setup.h"
#include "gui/display/wave_lod_graph.h"
#include "support/named_control.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::RecordingBuilder;
using testing::TempDir;

using testing::Control;

// Converts a time of day to the charts' x coordinate through its milliseconds of the day.
double Instant(int hour, int minute, int second, int millisecond = 0) {
    return InstantOfMilliseconds(MillisecondsOfDay(hour, minute, second, millisecond));
}

// The tolerance is relative to the range's width, with a floor of 1: for -20..100 it is 1.2e-7,
// and for any width up to 1 it stays 1e-9.
bool Near(const QCPRange& range, double lower, double upper) {
    const double tolerance = 1e-9 * std::max(1.0, std::abs(upper - lower));
    return std::abs(range.lower - lower) <= tolerance && std::abs(range.upper - upper) <= tolerance;
}

// A periodic sample at 10:15:29 (-5 °C), a burst of 1000 samples at 10:15:30 and one of 24 at
// 10:20:00, and a periodic sample at 10:20:01.
RecordingBuilder BurstRecording() {
    RecordingBuilder builder;
    builder.Periodic({10, 15, 29}, 0.5, -0.5, 1.0, -5, 40);
    // All 1000 trigger samples carry 10:15:30, and 24 more carry 10:20:00. With the two periodic
    // samples, the trace holds 1026 points.
    for (int i = 0; i < 1000; ++i) {
        builder.Trigger({10, 15, 30}, 0.25, 0.25, 0.25);
    }
    for (int i = 0; i < 24; ++i) {
        builder.Trigger({10, 20, 0}, 0.25, 0.25, 0.25);
    }
    builder.Periodic({10, 20, 1}, 0.0, 0.0, 1.0, 21, 55);
    return builder;
}

} // namespace

class MainWindowChartsTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh, shown 1200 × 800 window, so checked boxes, zooms and loaded
    // recordings never carry over; cleanup destroys it.
    void init() {
        window_ = std::make_unique<TForm_Main>(ProgramOptions{});
        window_->resize(1200, 800);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void burstIsDrawnOneMillisecondApartOverItsSecond() {
        Load(BurstRecording(), "burst.BIN");
        const auto* waves = FindSeries<WaveLodGraph>(Chart("Inital_Channel"), "Series_X_Wave");
        QVERIFY(waves != nullptr && waves->Trace() != nullptr);
        const std::vector<std::uint64_t> times = waves->Trace()->Times().ToVector();
        // The 1000 samples stamped 10:15:30 must be spread one millisecond apart over that second.
        // Index 0 is the periodic sample at 10:15:29, index 1 is 10:15:30.000 and index 1000 is
        // 10:15:30.999.
        const auto inBurst = std::count_if(times.begin(), times.end(), [](std::uint64_t t) {
            return t >= MillisecondsOfDay(10, 15, 30) && t < MillisecondsOfDay(10, 15, 31);
        });
        QCOMPARE(inBurst, 1000);
        QCOMPARE(times[1], MillisecondsOfDay(10, 15, 30, 0));
        QCOMPARE(times[1000], MillisecondsOfDay(10, 15, 30, 999));
        QCOMPARE(times.size(), std::size_t{1026});
    }

    void everyViewGetsTheRecordingsTimesAndItsValueRange() {
        Load(BurstRecording(), "burst.BIN");
        const double start = Instant(10, 15, 29);
        // The x range runs from the first periodic sample's second to the end of the last one's
        // second, 10:20:01.999.
        const double end = Instant(10, 20, 1, 999);
        const struct {
            const char* chart;
            double lower;
            double upper;
        } expected[] = {
            {"T_Channel", -20.0, 100.0},
            {"H_Channel", 0.0, 100.0},
            // Peaks of the two blocks of constant samples are 0 Hz.
            {"Chart_FFT", -2.0, 0.0},
            {"Inital_Channel", -16.0, 16.0},
        };
        for (const auto& view : expected) {
            QCustomPlot& chart = Chart(view.chart);
            QVERIFY2(Near(chart.xAxis->range(), start, end), view.chart);
            QVERIFY2(Near(chart.yAxis->range(), view.lower, view.upper), view.chart);
        }

        // Temperature and humidity of periodic samples only, -5 °C drawn at -5.
        const QCPGraph& temperature = *FindSeries<QCPGraph>(Chart("T_Channel"), "SeriesT");
        QCOMPARE(temperature.dataCount(), 2);
        QCOMPARE(temperature.data()->at(0)->key, Instant(10, 15, 29));
        QCOMPARE(temperature.data()->at(0)->value, -5.0);
        QCOMPARE(FindSeries<QCPGraph>(Chart("H_Channel"), "SeriesH")->data()->at(1)->value, 55.0);
        // One spectrum entry per periodic sample and per block of 512 trigger samples.
        QCOMPARE(FindSeries<QCPGraph>(Chart("Chart_FFT"), "Serial_FFT_Z")->dataCount(), 4);
    }

    void theLastChannelBoxCannotBeCleared() {
        Load(BurstRecording(), "burst.BIN");
        for (const char* box :
             {"CheckBoxShowX_Channel", "CheckBoxShowY_Channel", "CheckBoxShowZ_Channel"}) {
            QVERIFY(Control<QCheckBox>(*window_, box).isChecked());
            Control<QCheckBox>(*window_, box).click();
        }
        QCOMPARE(Shown("X"), false);
        QCOMPARE(Shown("Y"), false);
        QCOMPARE(Shown("Z"), true);
        QVERIFY(Control<QCheckBox>(*window_, "CheckBoxShowZ_Channel").isChecked());
        QVERIFY(!Control<QCheckBox>(*window_, "CheckBoxShowX_Channel").isChecked());

        // Another recording shows all three again, and Z still cannot be the last one cleared.
        Load(BurstRecording(), "again.BIN");
        QCOMPARE(Shown("X"), true);
        QCOMPARE(Shown("Y"), true);
        Control<QCheckBox>(*window_, "CheckBoxShowZ_Channel").click();
        Control<QCheckBox>(*window_, "CheckBoxShowY_Channel").click();
        Control<QCheckBox>(*window_, "CheckBoxShowX_Channel").click();
        QVERIFY(Control<QCheckBox>(*window_, "CheckBoxShowX_Channel").isChecked());
        QCOMPARE(Shown("X"), true);
        QCOMPARE(Shown("Z"), false);
    }

    // Without a recording, the click leaves the box checked and X shown.
    void channelBoxesDoNothingWithoutARecording() {
        Control<QCheckBox>(*window_, "CheckBoxShowX_Channel").click();
        QVERIFY(Control<QCheckBox>(*window_, "CheckBoxShowX_Channel").isChecked());
        QCOMPARE(Shown("X"), true);
    }

    void zoomButtonsActOnTheFrontTabOnly() {
        Load(BurstRecording(), "burst.BIN");
        auto& tabs = Control<QTabWidget>(*window_, "RzPageControl_Wave");
        // Only the temperature tab is in front, so the zoom buttons must change T_Channel's y
        // range alone.
        tabs.setCurrentIndex(1); // "Temperature"
        const QCPRange allWaves = Chart("Inital_Channel").yAxis->range();
        const QCPRange spectrum = Chart("Chart_FFT").xAxis->range();
        const QCPRange temperature = Chart("T_Channel").yAxis->range();

        Press("RzToolbarButtonZoomUp");
        // One zoom-in step shrinks the range to 95% of its size, for example from 120 to 114 for
        // -20..100.
        QCOMPARE(Chart("T_Channel").yAxis->range().size(), temperature.size() * 0.95);
        Press("RzToolbarButtonZoomDown");
        // Zooming out undoes the step only up to rounding, hence the fuzzy compare.
        QVERIFY(qFuzzyCompare(Chart("T_Channel").yAxis->range().size(), temperature.size()));
        QCOMPARE(Chart("Inital_Channel").yAxis->range(), allWaves);
        QCOMPARE(Chart("Chart_FFT").xAxis->range(), spectrum);

        Press("RzToolbarButtonZoomUp");
        // RecoveryWave restores the full -20..100 range of the temperature view after a zoom.
        Press("RzToolbarButton_RecoveryWave");
        QVERIFY(Near(Chart("T_Channel").yAxis->range(), -20.0, 100.0));

        // With the spectrum tab in front, zoom changes the spectrum's x range and leaves
        // temperature at its full range.
        tabs.setCurrentIndex(3); // "Amplitude Spectrum"
        Press("RzToolbarButtonZoomUp");
        QCOMPARE(Chart("T_Channel").yAxis->range(), QCPRange(-20.0, 100.0));
        QVERIFY(Chart("Chart_FFT").xAxis->range().size() < spectrum.size());
    }

    // All waves: zoomed and handled. Temperature: zoomed, then also scrolled by the chart.
    // Spectrum: handled only with a recording; before one, the chart scrolls it alone.
    void eachChartHandlesItsWheel() {
        // Sends one wheel notch (120 eighths of a degree, upward) at the centre of the chart's
        // axis rect and returns the y range afterwards.
        const auto turn = [this](const char* chart) {
            QCustomPlot& plot = Chart(chart);
            const QPointF at = plot.axisRect()->center();
            QWheelEvent event(at, plot.mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(&plot, &event);
            return plot.yAxis->range();
        };
        const auto centre = [](const QCPRange& range) { return (range.lower + range.upper) / 2; };

        for (const char* chart : {"Inital_Channel", "T_Channel", "Chart_FFT"}) {
            // All three charts start from -10..10, size 20 centred at 0, so the size and centre
            // show whether a turn zoomed, scrolled or both.
            Chart(chart).yAxis->setRange(-10.0, 10.0);
        }
        const QCPRange allWaves = turn("Inital_Channel");
        // All waves zoom by 0.95 around the centre, giving -9.5..9.5.
        QVERIFY(Near(allWaves, -9.5, 9.5));
        const QCPRange temperature = turn("T_Channel");
        // Temperature also shrinks to 19, but its centre moves away from 0 because the chart's own
        // scrolling applies as well.
        QCOMPARE(temperature.size(), 19.0);
        QVERIFY(centre(temperature) != 0.0);
        const QCPRange spectrum = turn("Chart_FFT");
        // Before a recording, the spectrum keeps size 20 and only moves, scrolled by the chart
        // alone.
        QCOMPARE(spectrum.size(), 20.0);
        QVERIFY(centre(spectrum) != 0.0);

        Load(BurstRecording(), "burst.BIN");
        Chart("Chart_FFT").yAxis->setRange(-10.0, 10.0);
        // Once a recording is loaded, the spectrum zooms like all waves, to -9.5..9.5.
        QVERIFY(Near(turn("Chart_FFT"), -9.5, 9.5));
    }

    void onlyTheLeftButtonShowsTheReadOut() {
        Load(BurstRecording(), "burst.BIN");
        QCustomPlot& chart = Chart("Inital_Channel");
        // The replot lays out the chart, so its axis rect has real geometry before its centre is
        // used.
        chart.replot();
        const auto* readOut = chart.findChild<QLabel*>(QStringLiteral("RzLabel_Show_Value"));
        QVERIFY(readOut != nullptr);
        const QPoint at = chart.axisRect()->center();
        QTest::mousePress(&chart, Qt::RightButton, {}, at);
        QCOMPARE(readOut->text(), QString());
        QTest::mouseRelease(&chart, Qt::RightButton, {}, at);
        QTest::mousePress(&chart, Qt::LeftButton, {}, at);
        // A left press shows the time readout 10 pixels right of and below the press point, and
        // the release clears it; a right press never shows it.
        QVERIFY(readOut->text().startsWith(QStringLiteral("X: 10:")));
        QCOMPARE(readOut->pos(), at + QPoint(10, 10));
        QTest::mouseRelease(&chart, Qt::LeftButton, {}, at);
        QCOMPARE(readOut->text(), QString());
    }

private:
    // Writes the recording into the test's temporary folder under the given name, and fails the
    // test if the window cannot load it.
    void Load(const RecordingBuilder& builder, const char* name) {
        QVERIFY(window_->LoadRecording(QString::fromStdString(builder.WriteTo(dir_ / name))));
    }
    QCustomPlot& Chart(const char* name) const { return Control<QCustomPlot>(*window_, name); }
    void Press(const char* button) { Control<QToolButton>(*window_, button).click(); }
    // Whether the channel's wave and spectrum series are both switched on.
    bool Shown(const QString& channel) const {
        const bool wave =
            FindSeries<QCPAbstractPlottable>(Chart("Inital_Channel"), "Series_" + channel + "_Wave")
                ->visible();
        const bool spectrum =
            FindSeries<QCPAbstractPlottable>(Chart("Chart_FFT"), "Serial_FFT_" + channel)
                ->visible();
        // A mismatch is only logged here; the false result then makes the caller's comparison
        // fail.
        if (wave != spectrum) {
            qWarning("channel %s: wave and spectrum disagree", qPrintable(channel));
        }
        return wave && spectrum;
    }

    // Holds the recordings written by Load for the life of the test object.
    TempDir dir_;
    std::unique_ptr<TForm_Main> window_;
};

} // namespace joltscope

QTEST_MAIN(joltscope::MainWindowChartsTest)
#include "main_window_charts_test.moc"
