/*
 * Builds each main-window chart once. It inserts a title row above the plot, gives the plot a
 * light panel with dotted grid lines, and adds the series each view fills. Each series and the
 * title get an objectName. FindSeries and Title then look them up as children of the chart. Line
 * series come from addGraph; bars and level-of-detail wave graphs are made on the chart's default
 * x and y axes.
 */
#include "gui/display/chart_setup.h"

#include "gui/display/channel_colours.h"
#include "gui/display/wave_lod_graph.h"

namespace joltscope {
namespace {

// Title() finds the title element by this object name.
const QString titleName = QStringLiteral("ChartTitle");
const QColor climateColour(0, 128, 255);
const QColor gridColour(216, 216, 216);
const QColor panelColour(250, 250, 250);
// The all-waves chart opens with its value axis at -16 to 16 g.
constexpr double accelerationLimit = 16.0; // the recorder's range in g

QCPGraph* AddLineSeries(QCustomPlot& chart, const QString& name, const QColor& colour) {
    QCPGraph* series = chart.addGraph();
    // objectName is the key FindSeries looks up; name is the text a legend would show.
    series->setObjectName(name);
    series->setName(name);
    series->setPen(QPen(colour));
    return series;
}

QCPBars* AddBarSeries(QCustomPlot& chart, const QString& name, const QColor& colour) {
    auto* series = new QCPBars(chart.xAxis, chart.yAxis);
    series->setObjectName(name);
    series->setName(name);
    series->setPen(QPen(colour));
    // Bars are outlined and filled in the same channel colour.
    series->setBrush(colour);
    return series;
}

// Temperature and humidity: samples drawn as small black circles joined by a line, values
// labelled with one decimal.
void AddClimateSeries(QCustomPlot& chart, const QString& dataName, const QString& triggerName) {
    // The data series marks each sample with a black circle of size 1. The trigger series is a
    // plain line in the same colour.
    AddLineSeries(chart, dataName, climateColour)
        ->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, Qt::black, 1));
    AddLineSeries(chart, triggerName, climateColour);
    // Fixed notation with one decimal, so 23 is labelled 23.0.
    chart.yAxis->setNumberFormat(QStringLiteral("f"));
    chart.yAxis->setNumberPrecision(1);
}

// An acceleration wave: recordings hold millions of samples, drawn by a level-of-detail graph.
// Drawn without antialiasing, its per-column strokes light exactly the pixels that a line
// through every sample lights, and a repaint stays quick.
void AddWaveSeries(QCustomPlot& chart, const QString& name, Channel channel) {
    auto* series = new WaveLodGraph(chart.xAxis, chart.yAxis);
    series->setObjectName(name);
    series->setName(name);
    series->setPen(QPen(ChannelColour(channel)));
    series->setAntialiased(false);
}

void SetPanelLook(QCustomPlot& chart) {
    chart.axisRect()->setBackground(panelColour);
    for (QCPAxis* axis : {chart.xAxis, chart.yAxis}) {
        // Pen width 0 gives a one-pixel cosmetic line at any zoom.
        axis->grid()->setPen(QPen(gridColour, 0, Qt::DotLine));
    }
}

} // namespace

void ChartSetup::SetUpAllWavesChart(QCustomPlot& chart) {
    SetTitle(chart, tr("Unit: g"));
    SetPanelLook(chart);
    // The waves are added first, before the four series that hold no data.
    AddAccelerationWaveSeries(chart);
    // Series of the window definition that never hold data; the channel boxes switch them
    // together with the waves.
    AddLineSeries(chart, QStringLiteral("Series_After_X"), ChannelColour(Channel::X));
    AddLineSeries(chart, QStringLiteral("Series_After_Y"), ChannelColour(Channel::Y));
    AddLineSeries(chart, QStringLiteral("Series_After_Z"), ChannelColour(Channel::Z));
    AddLineSeries(chart, QStringLiteral("Series1"), Qt::darkGray);
    // The legend is hidden; the channel boxes show which colour is which channel.
    chart.legend->setVisible(false);
    chart.yAxis->setRange(-accelerationLimit, accelerationLimit);
}

void ChartSetup::AddAccelerationWaveSeries(QCustomPlot& chart) {
    AddWaveSeries(chart, QStringLiteral("Series_X_Wave"), Channel::X);
    AddWaveSeries(chart, QStringLiteral("Series_Y_Wave"), Channel::Y);
    AddWaveSeries(chart, QStringLiteral("Series_Z_Wave"), Channel::Z);
}

void ChartSetup::SetUpTemperatureChart(QCustomPlot& chart) {
    SetTitle(chart, tr("Unit: ℃"));
    SetPanelLook(chart);
    AddClimateSeries(chart, QStringLiteral("SeriesT"), QStringLiteral("SeriesT_Trigger"));
}

void ChartSetup::SetUpHumidityChart(QCustomPlot& chart) {
    SetTitle(chart, tr("Unit: %"));
    SetPanelLook(chart);
    AddClimateSeries(chart, QStringLiteral("SeriesH"), QStringLiteral("SeriesH_Trigger"));
}

void ChartSetup::SetUpSpectrumChart(QCustomPlot& chart) {
    SetTitle(chart, tr("Unit: Hz"));
    SetPanelLook(chart);
    // Each channel gets both a line and a bar series in its colour; the spectrum views choose
    // which ones to fill.
    AddLineSeries(chart, QStringLiteral("Serial_FFT_X"), ChannelColour(Channel::X));
    AddLineSeries(chart, QStringLiteral("Serial_FFT_Y"), ChannelColour(Channel::Y));
    AddLineSeries(chart, QStringLiteral("Serial_FFT_Z"), ChannelColour(Channel::Z));
    AddBarSeries(chart, QStringLiteral("Series_Bar_X"), ChannelColour(Channel::X));
    AddBarSeries(chart, QStringLiteral("Series_Bar_Y"), ChannelColour(Channel::Y));
    AddBarSeries(chart, QStringLiteral("Series_Bar_Z"), ChannelColour(Channel::Z));
}

QString ChartSetup::Title(const QCustomPlot& chart) {
    const auto* title = chart.findChild<QCPTextElement*>(titleName);
    // Returns an empty string for a chart without a title element, such as one never set up here.
    return title != nullptr ? title->text() : QString();
}

void ChartSetup::SetTitle(QCustomPlot& chart, const QString& title) {
    // The new top row is empty, and the existing axis rectangle moves down to row 1.
    chart.plotLayout()->insertRow(0);
    // The title uses the chart's font family at 10 points.
    auto* element = new QCPTextElement(&chart, title, QFont(chart.font().family(), 10));
    element->setObjectName(titleName);
    // The title goes into the new top row.
    chart.plotLayout()->addElement(0, 0, element);
}

} // namespace joltscope
