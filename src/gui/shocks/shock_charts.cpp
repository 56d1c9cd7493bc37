/*
 * Sets up and refreshes two QCustomPlot charts. SetUpHistogram or SetUpSpectrum must run once on a
 * chart before ShowHistogram, ShowSpectrum or ClearSpectrum. They create the series under fixed
 * object names and a title element named titleName, which the later calls find by name. The
 * histogram stacks clipped counts on unclipped ones per 1 g band and rescales its count axis to
 * the tallest stack. The spectrum draws three log-log lines fitted to the largest response.
 */
#include "gui/shocks/shock_charts.h"

#include <algorithm>
#include <cmath>

#include "core/shocks/shock_response.h"
#include "gui/display/channel_colours.h"
#include "gui/display/chart_setup.h"

namespace joltscope {
namespace {

// Bar fill colours; AddBars outlines each bar in a darker shade of the same colour.
const QColor unclippedColour(70, 110, 160);
const QColor clippedColour(230, 120, 20);
const QColor gridColour(216, 216, 216);
const QColor panelColour(250, 250, 250);
const QString titleName = QStringLiteral("ShockChartTitle");
constexpr int kTitlePointSize = 10;
// The spectrum's axes when there is nothing to draw, and its least value drawn on a log axis.
constexpr double kLowestFrequency = 2.0;
constexpr double kHighestFrequency = 400.0;
// highest starts here, so a spectrum of all zeros still gives a positive log range.
constexpr double kSmallestAcceleration = 1e-3;
constexpr double kShownDecadesFactor = 1e-3;

void SetPanelLook(QCustomPlot& chart) {
    chart.axisRect()->setBackground(panelColour);
    for (QCPAxis* axis : {chart.xAxis, chart.yAxis}) {
        // Width 0 gives a cosmetic pen, which stays one pixel wide at any zoom.
        axis->grid()->setPen(QPen(gridColour, 0, Qt::DotLine));
    }
}

QCPTextElement& AddTitle(QCustomPlot& chart, const QString& text) {
    // The new row 0 pushes the axis rect down, so the title sits above the plot.
    chart.plotLayout()->insertRow(0);
    QFont font = chart.font();
    font.setPointSize(kTitlePointSize);
    font.setBold(true);
    auto* title = new QCPTextElement(&chart, text, font);
    // This object name is how ShowSpectrum and ClearSpectrum find the title again.
    title->setObjectName(titleName);
    chart.plotLayout()->addElement(0, 0, title);
    return *title;
}

QCPBars* AddBars(QCustomPlot& chart, const QString& name, const QString& legend,
                 const QColor& colour) {
    auto* bars = new QCPBars(chart.xAxis, chart.yAxis);
    // The object name is for FindSeries, while setName gives the legend text.
    bars->setObjectName(name);
    bars->setName(legend);
    bars->setPen(QPen(colour.darker(130)));
    bars->setBrush(colour);
    // Width is in key units, so 0.8 of a 1 g band leaves a 0.2 g gap between bars.
    bars->setWidth(0.8);
    return bars;
}

// The legend in one line under the plot, where it hides no bar and no curve.
void SetUpLegend(QCustomPlot& chart) {
    chart.legend->setVisible(true);
    chart.legend->setBorderPen(Qt::NoPen);
    chart.legend->setBrush(Qt::NoBrush);
    chart.legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    // take() removes the legend from the axis rect's inset layout so it can be placed in the grid
    // below the plot.
    chart.axisRect()->insetLayout()->take(chart.legend);
    const int row = chart.plotLayout()->rowCount();
    chart.plotLayout()->addElement(row, 0, chart.legend);
    // A tiny stretch factor keeps the legend row at its minimum height and leaves the rest to the
    // plot.
    chart.plotLayout()->setRowStretchFactor(row, 0.001);
    chart.plotLayout()->simplify();
}

} // namespace

const QString ShockCharts::kUnclippedBars = QStringLiteral("ShockBars_Unclipped");
const QString ShockCharts::kClippedBars = QStringLiteral("ShockBars_Clipped");
const QString ShockCharts::kSpectrumSeries[3] = {QStringLiteral("ShockSpectrum_X"),
                                                 QStringLiteral("ShockSpectrum_Y"),
                                                 QStringLiteral("ShockSpectrum_Z")};

void ShockCharts::SetUpHistogram(QCustomPlot& chart) {
    AddTitle(chart, tr("Shocks by resultant peak"));
    SetPanelLook(chart);
    QCPBars* unclipped = AddBars(chart, kUnclippedBars, tr("Within range"), unclippedColour);
    QCPBars* clipped = AddBars(chart, kClippedBars, tr("Clipped at 16 g"), clippedColour);
    // Stacking puts each bar's top at the band's total count, clipped plus unclipped.
    clipped->moveAbove(unclipped);
    // Each band is drawn over its own 1 g: the bar of 2 to 3 g stands between 2 and 3.
    auto ticker = QSharedPointer<QCPAxisTickerFixed>::create();
    ticker->setTickStep(2.0);
    // ssNone keeps the label step at 2 g however far the axis is zoomed.
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    chart.xAxis->setTicker(ticker);
    chart.xAxis->setRange(0.0, kShockPeakBands);
    chart.xAxis->setLabel(tr("Resultant peak (g)"));
    auto countTicker = QSharedPointer<QCPAxisTickerFixed>::create();
    countTicker->setTickStep(1.0);
    // ssMultiples lets the step grow only by whole multiples when zoomed out, so counts never get
    // fractional ticks.
    countTicker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    chart.yAxis->setTicker(countTicker);
    chart.yAxis->setNumberFormat(QStringLiteral("f"));
    chart.yAxis->setNumberPrecision(0);
    chart.yAxis->setLabel(tr("Events"));
    chart.yAxis->setRange(0.0, 1.0);
    SetUpLegend(chart);
}

void ShockCharts::ShowHistogram(QCustomPlot& chart, const ShockPeakHistogram& histogram) {
    auto* unclipped = FindSeries<QCPBars>(chart, kUnclippedBars);
    auto* clipped = FindSeries<QCPBars>(chart, kClippedBars);
    QVector<double> keys;
    QVector<double> inRange;
    QVector<double> atLimit;
    int tallest = 0;
    for (int band = 0; band < kShockPeakBands; ++band) {
        // Band b covers b to b + 1 g, so its bar sits at the centre, b + 0.5.
        keys.push_back(band + 0.5);
        inRange.push_back(histogram.unclipped[band]);
        atLimit.push_back(histogram.clipped[band]);
        // The stacked height of the band, which sets the count axis.
        tallest = std::max(tallest, histogram.unclipped[band] + histogram.clipped[band]);
    }
    // The keys are built ascending, so the data is marked as already sorted.
    unclipped->setData(keys, inRange, true);
    clipped->setData(keys, atLimit, true);
    // Whole counts: at least one step per event up to 10 events, then about ten steps.
    auto ticker = chart.yAxis->ticker().dynamicCast<QCPAxisTickerFixed>();
    // A tallest stack of 7 gives step max(1, ceil(0.7)) = 1 and a range of 0 to 8.05. A tallest of
    // 35 gives step 4 and 0 to 40.25. With no events the step is 1 and the range is 0 to 1.
    ticker->setTickStep(std::max(1.0, std::ceil(tallest / 10.0)));
    chart.yAxis->setRange(0.0, std::max(1.0, tallest * 1.15));
    // Several queued replots requested before the event loop runs are drawn once.
    chart.replot(QCustomPlot::rpQueuedReplot);
}

void ShockCharts::SetUpSpectrum(QCustomPlot& chart) {
    AddTitle(chart, QString());
    SetPanelLook(chart);
    const Channel channels[] = {Channel::X, Channel::Y, Channel::Z};
    const QString names[] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    // kSpectrumSeries, names and channels are parallel arrays indexed X, Y, Z.
    for (int axis = 0; axis < 3; ++axis) {
        QCPGraph* graph = chart.addGraph();
        graph->setObjectName(kSpectrumSeries[axis]);
        graph->setName(names[axis]);
        graph->setPen(QPen(ChannelColour(channels[axis]), 1.5));
    }
    for (QCPAxis* axis : {chart.xAxis, chart.yAxis}) {
        axis->setScaleType(QCPAxis::stLogarithmic);
        axis->setTicker(QSharedPointer<QCPAxisTickerLog>::create());
        // Format "gb" picks the shorter of fixed or exponential notation and draws powers as
        // superscripts.
        axis->setNumberFormat(QStringLiteral("gb"));
        axis->setNumberPrecision(3);
        axis->grid()->setSubGridVisible(true);
    }
    chart.xAxis->setLabel(tr("Natural frequency (Hz)"));
    chart.yAxis->setLabel(tr("Peak acceleration (g)"));
    chart.xAxis->setRange(kLowestFrequency, kHighestFrequency);
    // A placeholder range until a spectrum is shown.
    chart.yAxis->setRange(0.01, 100.0);
    SetUpLegend(chart);
    // Must come last, because it finds the graphs and the empty title by name and sets the waiting
    // text.
    ClearSpectrum(chart);
}

void ShockCharts::ShowSpectrum(QCustomPlot& chart, const ShockResponseSpectrum& spectrum,
                               const QString& eventTime) {
    const QVector<double> frequencies(spectrum.frequenciesHz.begin(), spectrum.frequenciesHz.end());
    double highest = kSmallestAcceleration;
    for (const auto& values : spectrum.acceleration) {
        for (const double value : values) {
            highest = std::max(highest, value);
        }
    }
    // Three decades below the largest response are shown; an axis that barely moved lies
    // below them, off the chart, rather than squashing the others into the top.
    const double lowestShown = highest * kShownDecadesFactor;
    for (int axis = 0; axis < 3; ++axis) {
        QVector<double> values;
        values.reserve(frequencies.size());
        for (const double value : spectrum.acceleration[axis]) {
            // A log axis cannot place zero.
            values.push_back(std::max(value, lowestShown / 10.0));
        }
        FindSeries<QCPGraph>(chart, kSpectrumSeries[axis])->setData(frequencies, values, true);
    }
    // With no frequencies, the axes keep their previous ranges.
    if (!frequencies.isEmpty()) {
        chart.xAxis->setRange(frequencies.front(), frequencies.back());
        // A largest response of 20 g gives an axis from 0.02 to 40 g. Values below 0.002 are drawn
        // at 0.002, under the bottom edge.
        chart.yAxis->setRange(lowestShown, highest * 2.0);
    }
    // The title element was created by AddTitle in SetUpSpectrum.
    chart.findChild<QCPTextElement*>(titleName)->setText(
        tr("Shock response spectrum at %1 (Q = 10)").arg(eventTime));
    chart.replot(QCustomPlot::rpQueuedReplot);
}

void ShockCharts::ClearSpectrum(QCustomPlot& chart) {
    for (const QString& name : kSpectrumSeries) {
        // Clears the points but keeps the graphs, so ShowSpectrum can find them again.
        FindSeries<QCPGraph>(chart, name)->data()->clear();
    }
    chart.findChild<QCPTextElement*>(titleName)->setText(
        tr("Shock response spectrum: pick a shock in the table"));
    chart.replot(QCustomPlot::rpQueuedReplot);
}

} // namespace joltscope
