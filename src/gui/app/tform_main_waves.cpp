// The main window's charts: binding the chart views, drawing a recording, the channel boxes,
// the zoom tools and the charts' mouse handlers.
#include <QCheckBox>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

#include "core/display/recording_waves.h"
#include "core/recordings/file_design.h"
#include "gui/app/tform_main.h"
#include "gui/display/axis_scale.h"
#include "gui/display/chart_mouse_tools.h"
#include "gui/display/chart_setup.h"
#include "gui/display/data_list_pager.h"
#include "gui/display/recording_charts.h"
#include "gui/recordings/recording_loader.h"
#include "ui_TForm_Main.h"

namespace joltscope {
namespace {

// These are the fixed full value ranges for the climate charts and the acceleration axis.
// DrawWaves gives the first two to their views as full Y ranges. The acceleration range only seeds
// allWavesRange_, in SetUpDataViews.
constexpr AxisRange temperatureRange{-20.0, 100.0}; // °C
constexpr AxisRange humidityRange{0.0, 100.0};      // %
constexpr AxisRange accelerationRange{-16.0, 16.0}; // g

// toPoint rounds the event's floating-point position to whole pixels before handing it to the view
// together with the pressed button.
void Press(CWavePoint& view, const QMouseEvent& event) {
    const QPoint at = event.position().toPoint();
    view.Press(event.button(), at.x(), at.y());
}

} // namespace

// Temperature and humidity also get their data and trigger graphs, looked up by name on their
// charts. The all-waves and spectrum views get only their chart. connectChart reads each chart and
// its mouse tools back from the view, so it runs only after all four views are bound. Press and
// release come from the chart itself. The wheel comes from the view's mouse tools.
void TForm_Main::BindChartViews() {
    const auto bindWithSeries = [this](View view, QCustomPlot& chart, const QString& data,
                                       const QString& trigger) {
        ViewOf(view).Bind(chart);
        ViewOf(view).SetDataSeries(FindSeries<QCPGraph>(chart, data));
        ViewOf(view).SetTriggerSeries(FindSeries<QCPGraph>(chart, trigger));
    };
    bindWithSeries(View::Temperature, *ui_->T_Channel, QStringLiteral("SeriesT"),
                   QStringLiteral("SeriesT_Trigger"));
    bindWithSeries(View::Humidity, *ui_->H_Channel, QStringLiteral("SeriesH"),
                   QStringLiteral("SeriesH_Trigger"));
    // The all-waves chart takes the keyboard focus, so wheel turns reach it.
    ui_->Inital_Channel->setFocusPolicy(Qt::StrongFocus);
    ViewOf(View::AllWaves).Bind(*ui_->Inital_Channel);
    ViewOf(View::Spectrum).Bind(*ui_->Chart_FFT);

    const auto connectChart = [this](View view, void (TForm_Main::*down)(QMouseEvent*),
                                     void (TForm_Main::*up)(QMouseEvent*),
                                     void (TForm_Main::*wheel)(QWheelEvent*)) {
        QCustomPlot* chart = ViewOf(view).Chart();
        connect(chart, &QCustomPlot::mousePress, this, down);
        connect(chart, &QCustomPlot::mouseRelease, this, up);
        connect(ViewOf(view).MouseTools(), &ChartMouseTools::wheelTurned, this, wheel);
    };
    connectChart(View::AllWaves, &TForm_Main::MouseDown_AllWave_Channal,
                 &TForm_Main::MouseUp_AllWave_Channal, &TForm_Main::MouseWheel_AllWave_Channel);
    connectChart(View::Temperature, &TForm_Main::MouseDown_T_Channal,
                 &TForm_Main::MouseUp_T_Channal, &TForm_Main::MouseWheel_T_Channel);
    connectChart(View::Humidity, &TForm_Main::MouseDown_H_Channal, &TForm_Main::MouseUp_H_Channal,
                 &TForm_Main::MouseWheel_H_Channel);
    connectChart(View::Spectrum, &TForm_Main::Chart_FFTMouseDown, &TForm_Main::Chart_FFTMouseUp,
                 &TForm_Main::Chart_FFTMouseWheel);
}

// The charts fill their panels by their layouts; the data list gets its titled columns.
void TForm_Main::SetUpDataViews() {
    // The pager writes rows into the grid and page numbers into the two labels.
    dataList_ =
        std::make_unique<DataListPager>(*ui_->RzStringGrid_DataList, *ui_->RzLabel_DataListCurPage,
                                        *ui_->RzLabel_DataListTotalPage);
    // DrawWaves uses allWavesRange_ as the full value range of the all-waves chart. The channel
    // count starts again at zero, and the boxes' handlers count up from here.
    allWavesRange_ = accelerationRange;
    shownChannels = 0;
}

// recording_ and its chartSeries must both be non-null here. Moving the shared_ptr out leaves
// chartSeries null, so a second draw of the same loaded recording would dereference null.
void TForm_Main::DrawWaves() {
    const std::lock_guard lock(waveLock_);
    const FileDesign& recording = recording_->design;
    // The charts take the points over; the recording keeps none of them.
    const std::shared_ptr<ChartSeries> series = std::move(recording_->chartSeries);
    // The spectrum range is read before the series is moved into the charts, because the move
    // leaves *series in a moved-from state.
    const AxisRange spectrumRange = series->spectrumRange;
    ShowChartSeries(*ui_->T_Channel, *ui_->H_Channel, *ui_->Chart_FFT, std::move(*series));
    ShowWaveTrace(*ui_->Inital_Channel, recording_->waves);

    // The recording's time span is kept in startInstant and endInstant. The same span becomes the
    // full X range of all four bound views.
    const AxisRange timeRange = RecordingTimeRange(recording);
    startInstant = timeRange.lower;
    endInstant = timeRange.upper;
    const std::pair<View, AxisRange> fullValueRanges[] = {
        {View::Temperature, temperatureRange},
        {View::Humidity, humidityRange},
        {View::Spectrum, spectrumRange},
        {View::AllWaves, allWavesRange_},
    };
    // Restore after setting both full ranges makes each view show exactly its full span.
    for (const auto& [view, valueRange] : fullValueRanges) {
        ViewOf(view).SetFullXRange(startInstant, endInstant);
        ViewOf(view).SetFullYRange(valueRange.lower, valueRange.upper);
        ViewOf(view).Restore();
    }

    // Every new recording shows all three channels.
    for (QCheckBox* box :
         {ui_->CheckBoxShowZ_Channel, ui_->CheckBoxShowY_Channel, ui_->CheckBoxShowX_Channel}) {
        if (!box->isChecked()) {
            box->setChecked(true);
        }
    }
}

void TForm_Main::CheckBoxShowX_ChannelClick() {
    ChannelBoxClicked(*ui_->CheckBoxShowX_Channel, Channel::X);
}

void TForm_Main::CheckBoxShowY_ChannelClick() {
    ChannelBoxClicked(*ui_->CheckBoxShowY_Channel, Channel::Y);
}

void TForm_Main::CheckBoxShowZ_ChannelClick() {
    ChannelBoxClicked(*ui_->CheckBoxShowZ_Channel, Channel::Z);
}

// At least one channel stays shown: clearing the last ticked box ticks it again, which runs
// this handler once more and counts the channel back in.
void TForm_Main::ChannelBoxClicked(QCheckBox& box, Channel channel) {
    // Without a recording, a click changes only the box itself. shownChannels is not counted and
    // no series changes.
    if (recording_ == nullptr) {
        return;
    }
    // Example: all three boxes are shown, so the count is 3. Clearing X makes it 2, and clearing Y
    // makes it 1. Clearing Z would reach 0, so Z is ticked again and the method returns before any
    // series is hidden.
    if (box.isChecked()) {
        ++shownChannels;
    } else if (--shownChannels == 0) {
        box.setChecked(true);
        return;
    }
    // The channel is shown or hidden on both the all-waves and the spectrum chart. Queued replots
    // are drawn once on the next event-loop pass instead of immediately.
    ShowChannelSeries(*ui_->Inital_Channel, *ui_->Chart_FFT, channel, box.isChecked());
    ui_->Inital_Channel->replot(QCustomPlot::rpQueuedReplot);
    ui_->Chart_FFT->replot(QCustomPlot::rpQueuedReplot);
}

// This is a linear search over the four chart tabs. Any other front tab yields null.
CWavePoint* TForm_Main::ViewOfActiveTab() {
    const QWidget* front = ui_->RzPageControl_Wave->currentWidget();
    const std::pair<const QWidget*, View> viewOfTab[] = {
        {ui_->TabSheet_Vibration, View::AllWaves},
        {ui_->TabSheet_Tempture, View::Temperature},
        {ui_->TabSheet_Huminity, View::Humidity},
        {ui_->TabSheet_FFT, View::Spectrum},
    };
    for (const auto& [tab, view] : viewOfTab) {
        if (tab == front) {
            return &ViewOf(view);
        }
    }
    return nullptr;
}

// The toolbar zoom tools act only on the view of the front tab, and only while a recording is
// open.
void TForm_Main::RzToolbarButton_RecoveryWaveClick() {
    if (CWavePoint* view = ViewOfActiveTab(); recording_ != nullptr && view != nullptr) {
        view->Restore();
    }
}

void TForm_Main::RzToolbarButtonZoomUpClick() {
    if (CWavePoint* view = ViewOfActiveTab(); recording_ != nullptr && view != nullptr) {
        view->ZoomIn();
    }
}

void TForm_Main::RzToolbarButtonZoomDownClick() {
    if (CWavePoint* view = ViewOfActiveTab(); recording_ != nullptr && view != nullptr) {
        view->ZoomOut();
    }
}

// The vibration chart shows the shock's time span, its value range left as it was.
void TForm_Main::ShowShockOnVibrationChart(AxisRange range) {
    if (recording_ == nullptr) {
        return;
    }
    // Only the time axis of the chart is set, directly rather than through its view. The value
    // axis keeps whatever range it had.
    ShowRange(*ui_->Inital_Channel->xAxis, range);
    ui_->Inital_Channel->replot(QCustomPlot::rpQueuedReplot);
    // The vibration tab is brought to the front so the shock's span is visible.
    ui_->RzPageControl_Wave->setCurrentWidget(ui_->TabSheet_Vibration);
}

// All four bound views get the same zoom direction; X, Y and Z are left untouched.
void TForm_Main::RzRadioButton_ZoomHorizonClick() {
    for (const View view : {View::AllWaves, View::Temperature, View::Humidity, View::Spectrum}) {
        ViewOf(view).SetZoomDirection(ZoomDirection::Horizontal);
    }
}

void TForm_Main::RzRadioButton_ZoomVerticalClick() {
    for (const View view : {View::AllWaves, View::Temperature, View::Humidity, View::Spectrum}) {
        ViewOf(view).SetZoomDirection(ZoomDirection::Vertical);
    }
}

void TForm_Main::RzRadioButton_BothDirClick() {
    for (const View view : {View::AllWaves, View::Temperature, View::Humidity, View::Spectrum}) {
        ViewOf(view).SetZoomDirection(ZoomDirection::Both);
    }
}

void TForm_Main::MouseDown_AllWave_Channal(QMouseEvent* event) {
    if (recording_ != nullptr) {
        Press(ViewOf(View::AllWaves), *event);
    }
}

void TForm_Main::MouseUp_AllWave_Channal(QMouseEvent* /*event*/) {
    if (recording_ != nullptr) {
        ViewOf(View::AllWaves).Release();
    }
}

// This runs with or without a recording. Accepting the event stops the chart from handling the
// turn itself.
void TForm_Main::MouseWheel_AllWave_Channel(QWheelEvent* event) {
    ViewOf(View::AllWaves).Wheel(event->angleDelta().y());
    event->accept();
}

void TForm_Main::MouseDown_T_Channal(QMouseEvent* event) {
    if (recording_ != nullptr) {
        Press(ViewOf(View::Temperature), *event);
    }
}

void TForm_Main::MouseUp_T_Channal(QMouseEvent* /*event*/) {
    // Release runs whether or not a recording is open.
    ViewOf(View::Temperature).Release();
}

// Left unhandled: the chart scrolls its value axis as well.
void TForm_Main::MouseWheel_T_Channel(QWheelEvent* event) {
    ViewOf(View::Temperature).Wheel(event->angleDelta().y());
}

void TForm_Main::MouseDown_H_Channal(QMouseEvent* event) {
    if (recording_ != nullptr) {
        Press(ViewOf(View::Humidity), *event);
    }
}

void TForm_Main::MouseUp_H_Channal(QMouseEvent* /*event*/) {
    ViewOf(View::Humidity).Release();
}

// Left unhandled: the chart scrolls its value axis as well.
void TForm_Main::MouseWheel_H_Channel(QWheelEvent* event) {
    ViewOf(View::Humidity).Wheel(event->angleDelta().y());
}

void TForm_Main::Chart_FFTMouseDown(QMouseEvent* event) {
    if (recording_ != nullptr) {
        Press(ViewOf(View::Spectrum), *event);
    }
}

void TForm_Main::Chart_FFTMouseUp(QMouseEvent* /*event*/) {
    if (recording_ != nullptr) {
        ViewOf(View::Spectrum).Release();
    }
}

// Without a recording the turn is left to the chart.
void TForm_Main::Chart_FFTMouseWheel(QWheelEvent* event) {
    if (recording_ != nullptr) {
        ViewOf(View::Spectrum).Wheel(event->angleDelta().y());
        event->accept();
    }
}

} // namespace joltscope
