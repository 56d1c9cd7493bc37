// The chart view on a real chart widget: zoom, restore, read-out, wheel, rubber band, panning.
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <qcustomplot.h>

#include <algorithm>

#include "core/display/instant.h"
#include "gui/display/axis_tickers.h"
#include "gui/display/chart_mouse_tools.h"
#include "gui/display/drag_zoom_band.h"
#include "gui/display/wave_point.h"

namespace joltscope {
namespace {

// The full time range every bound chart starts with, 10:00:00 to 11:30:00.999, as fractions of a
// day where 1.0 is one whole day.
const double kStart = InstantOfMilliseconds(MillisecondsOfDay(10, 0, 0));
const double kEnd = InstantOfMilliseconds(MillisecondsOfDay(11, 30, 0, 999));

// A chart as the main window holds one, with its view bound, the full ranges given and shown,
// and the window's mouse handlers routed to the view.
struct BoundChart {
    // Declared before the view, so the view is destroyed first, while the chart it is bound to
    // still exists.
    QCustomPlot chart;
    CWavePoint view;

    BoundChart() {
        chart.resize(640, 400);
        view.Bind(chart);
        // The ends are passed upper first on purpose; the view stores them in order, which the
        // first test checks.
        view.SetFullXRange(kEnd, kStart);
        view.SetFullYRange(-16.0, 16.0);
        // Restore puts the full ranges on the chart, so Time() and Value() start at exactly
        // kStart..kEnd and -16..16.
        view.Restore();
        // Presses reach the view with their button and integer pixel position, and releases with
        // no arguments at all.
        QObject::connect(&chart, &QCustomPlot::mousePress, [this](QMouseEvent* event) {
            view.Press(event->button(), event->position().toPoint().x(),
                       event->position().toPoint().y());
        });
        QObject::connect(&chart, &QCustomPlot::mouseRelease,
                         [this](QMouseEvent*) { view.Release(); });
        chart.show();
        chart.replot(); // lays out the axis rectangle
    }

    QCPRange Time() const { return chart.xAxis->range(); }
    QCPRange Value() const { return chart.yAxis->range(); }
    QPoint PixelOf(double instant, double value) const {
        return {qRound(chart.xAxis->coordToPixel(instant)),
                qRound(chart.yAxis->coordToPixel(value))};
    }
    // Moves to the midpoint and then to the end, so the chart sees motion between the press and
    // the release and not a bare click.
    void Drag(Qt::MouseButton button, QPoint from, QPoint to) {
        QTest::mousePress(&chart, button, {}, from);
        QTest::mouseMove(&chart, (from + to) / 2);
        QTest::mouseMove(&chart, to);
        QTest::mouseRelease(&chart, button, {}, to);
    }
    // Builds a vertical wheel event at the centre of the axis rectangle; 120 is one notch.
    // sendEvent delivers it at once, so its effect can be checked right after the call.
    void TurnWheel(int delta) {
        const QPointF at = chart.axisRect()->center();
        QWheelEvent event(at, chart.mapToGlobal(at), {}, {0, delta}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&chart, &event);
    }
};

// Both ends must agree within 1e-9 of b's size; for the roughly 0.0625-day time range that is
// about 6e-11 of a day, far below one millisecond.
bool SameRange(const QCPRange& a, const QCPRange& b) {
    return qAbs(a.lower - b.lower) <= 1e-9 * qAbs(b.size()) &&
           qAbs(a.upper - b.upper) <= 1e-9 * qAbs(b.size());
}

} // namespace

class WavePointTest : public QObject {
    Q_OBJECT

private slots:
    void restoreShowsExactlyTheFullRangesAfterZoomsDragsAndPans();
    void zoomButtonsActAboutTheCentreOfTheirOwnChartOnly();
    void leftButtonShowsTheTimeAndValueUnderThePointerWhileHeld();
    void rightButtonShowsNoReadOut();
    void readOutOfALaterDayCarriesItsDayMarker();
    void wheelTurnsGoToTheWindowFirst_data();
    void wheelTurnsGoToTheWindowFirst();
    void dragZoomFollowsTheZoomDirection_data();
    void dragZoomFollowsTheZoomDirection();
    void rightButtonDragsTheView();
    void viewWithoutChartKeepsRangesAndIgnoresTheRest();
    void timeLabelsFitTheWidthTheChartWasResizedTo();
};

// Restore is compared exactly with QCOMPARE and not through SameRange, so no rounding left by the
// zooms, drags and pans may survive it.
void WavePointTest::restoreShowsExactlyTheFullRangesAfterZoomsDragsAndPans() {
    BoundChart bound;
    QCOMPARE(bound.Time(), QCPRange(kStart, kEnd)); // given in reverse order
    QCOMPARE(bound.Value(), QCPRange(-16.0, 16.0));

    bound.view.ZoomIn();
    bound.view.ZoomIn();
    bound.Drag(Qt::LeftButton, {200, 100}, {400, 250});
    bound.Drag(Qt::RightButton, {300, 200}, {150, 120});
    bound.view.ZoomOut();
    bound.TurnWheel(120);
    QVERIFY(bound.Time() != QCPRange(kStart, kEnd));
    QVERIFY(bound.Value() != QCPRange(-16.0, 16.0));

    // Restore reports success here, while the view without a chart at the end of the file gets
    // false.
    QVERIFY(bound.view.Restore());
    QCOMPARE(bound.Time(), QCPRange(kStart, kEnd));
    QCOMPARE(bound.Value(), QCPRange(-16.0, 16.0));
    // The replot regenerates the tick labels for the restored range; they must all be zero-padded
    // hh:mm:ss and include the half hour.
    bound.chart.replot();
    const QVector<QString> labels = bound.chart.xAxis->tickVectorLabels();
    QVERIFY(labels.size() >= 2);
    for (const QString& label : labels) {
        QVERIFY2(
            QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(label).hasMatch(),
            qPrintable(label));
    }
    QVERIFY(labels.contains(QStringLiteral("10:30:00")));
}

// Two charts check that a zoom command changes only the chart it was given to. ZoomIn scales both
// axes to 95% about their centres, for example -16..16 to -15.2..15.2, and ZoomOut divides by
// 0.95, so one ZoomOut undoes one ZoomIn and a second gives about -16.84..16.84.
void WavePointTest::zoomButtonsActAboutTheCentreOfTheirOwnChartOnly() {
    BoundChart front;
    BoundChart behind;
    const QCPRange time = front.Time();
    const QCPRange value = front.Value();

    front.view.ZoomIn();
    QVERIFY(SameRange(front.Time(), QCPRange(time.center() - time.size() * 0.95 / 2,
                                             time.center() + time.size() * 0.95 / 2)));
    QVERIFY(SameRange(front.Value(), QCPRange(-16.0 * 0.95, 16.0 * 0.95)));
    QCOMPARE(behind.Time(), time);
    QCOMPARE(behind.Value(), value);

    front.view.ZoomOut();
    QVERIFY(SameRange(front.Time(), time));
    QVERIFY(SameRange(front.Value(), value));
    front.view.ZoomOut();
    QVERIFY(SameRange(front.Value(), QCPRange(-16.0 / 0.95, 16.0 / 0.95)));
    QCOMPARE(behind.Value(), value);
}

void WavePointTest::leftButtonShowsTheTimeAndValueUnderThePointerWhileHeld() {
    BoundChart bound;
    // Ranges that put 10:05:03.750 and 1.25 exactly on pixel 100 from the plot's left edge and
    // 100 above its bottom row.
    const QCPAxisRect& plot = *bound.chart.axisRect();
    const double millisecond = 1.0 / kMillisecondsPerDay;
    const double instant = InstantOfMilliseconds(MillisecondsOfDay(10, 5, 3, 750));
    // One pixel is one millisecond, with the chosen instant 100 pixels from the plot's left edge.
    bound.chart.xAxis->setRange(instant - 100 * millisecond,
                                instant + (plot.width() - 100) * millisecond);
    // One pixel is 0.01; the bottom row is 1.25 - 1.00 = 0.25, so 100 rows higher reads 1.25.
    bound.chart.yAxis->setRange(1.25 - 100 * 0.01, 1.25 + (plot.height() - 100) * 0.01);
    const QPoint at(plot.left() + 100, plot.bottom() - 100);

    const QLabel& readOut = *bound.view.ValueLabel();
    QCOMPARE(readOut.objectName(), QStringLiteral("RzLabel_Show_Value"));
    QCOMPARE(readOut.font().pointSize(), 12);
    QVERIFY(readOut.text().isEmpty());

    // The read-out shows hours, minutes and seconds without padding or milliseconds and the value
    // with three decimals; the label sits 10 pixels right of and below the pointer and is emptied
    // on release.
    QTest::mousePress(&bound.chart, Qt::LeftButton, {}, at);
    QCOMPARE(readOut.text(), QStringLiteral("X: 10:5:3\nY: 1.250"));
    QCOMPARE(readOut.pos(), at + QPoint(10, 10));
    QVERIFY(readOut.isVisible());
    QVERIFY(readOut.width() > 0);

    QTest::mouseRelease(&bound.chart, Qt::LeftButton, {}, at);
    QVERIFY(readOut.text().isEmpty());
}

void WavePointTest::readOutOfALaterDayCarriesItsDayMarker() {
    // One whole day above zero adds " +1d" to the time; 3.0 is midnight of day three, read as
    // 0:0:0 +3d, and a negative value keeps its sign.
    const double secondDay = 1.0 + InstantOfMilliseconds(MillisecondsOfDay(10, 5, 3, 750));
    QCOMPARE(ValueReadOutText(secondDay, 1.25), QStringLiteral("X: 10:5:3 +1d\nY: 1.250"));
    QCOMPARE(ValueReadOutText(3.0, -2.0), QStringLiteral("X: 0:0:0 +3d\nY: -2.000"));
}

void WavePointTest::rightButtonShowsNoReadOut() {
    QWidget window; // made first: it must outlive the chart it holds
    QLineEdit elsewhere(&window);
    BoundChart bound;
    // The chart is put inside a window with a line edit, so that focus can be moved away from it
    // and back.
    bound.chart.setParent(&window);
    bound.chart.move(0, 40);
    bound.chart.show();
    window.resize(640, 440);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus is taken away first, so the check below proves that the right press itself gives the
    // chart focus.
    elsewhere.setFocus();
    QVERIFY(elsewhere.hasFocus());
    const QPoint at = bound.chart.axisRect()->center();

    QTest::mousePress(&bound.chart, Qt::RightButton, {}, at);
    QVERIFY(bound.view.ValueLabel()->text().isEmpty());
    QVERIFY(bound.chart.hasFocus()); // so that later key and wheel input reaches the chart
    QTest::mouseRelease(&bound.chart, Qt::RightButton, {}, at);
    QVERIFY(bound.view.ValueLabel()->text().isEmpty());
}

void WavePointTest::wheelTurnsGoToTheWindowFirst_data() {
    QTest::addColumn<bool>("windowCallsWheel");
    QTest::addColumn<bool>("windowHandles");
    QTest::addColumn<int>("delta");
    // The all-waves chart: zoom and handled. The temperature and humidity charts: zoom, left
    // unhandled. The spectrum chart before a recording was loaded: left alone.
    QTest::newRow("zoom in, handled") << true << true << 120;
    QTest::newRow("zoom out, handled") << true << true << -120;
    QTest::newRow("zoom in, unhandled") << true << false << 120;
    QTest::newRow("untouched, unhandled") << false << false << -240;
}

void WavePointTest::wheelTurnsGoToTheWindowFirst() {
    QFETCH(bool, windowCallsWheel);
    QFETCH(bool, windowHandles);
    QFETCH(int, delta);
    BoundChart bound;
    bool wasIgnored = false;
    // Stands in for the window: it notes whether the event arrived still unaccepted, which shows
    // the window is asked before the chart acts, may zoom through Wheel, and then marks the event
    // handled or not.
    QObject::connect(bound.view.MouseTools(), &ChartMouseTools::wheelTurned,
                     [&](QWheelEvent* event) {
                         wasIgnored = !event->isAccepted();
                         if (windowCallsWheel) {
                             bound.view.Wheel(event->angleDelta().y());
                         }
                         event->setAccepted(windowHandles);
                     });
    const QCPRange time = bound.Time();
    bound.TurnWheel(delta);
    QVERIFY(wasIgnored);

    // 0.95 per turn in, 1/0.95 per turn out, and no change when the window does not call Wheel.
    const double scale = !windowCallsWheel ? 1.0 : delta > 0 ? 0.95 : 1.0 / 0.95;
    QVERIFY(SameRange(bound.Time(), QCPRange(time.center() - time.size() * scale / 2,
                                             time.center() + time.size() * scale / 2)));
    // An unhandled turn scrolls the value axis by a tenth of the shown range per step.
    const double half = 16.0 * scale;
    // For example "untouched, unhandled": half is 16 and the shift is 32 * 0.1 * -240 / 120 =
    // -6.4, giving -22.4..9.6; "zoom in, unhandled" gives half 15.2, shift 3.04 and -12.16..18.24.
    const double shift = windowHandles ? 0.0 : 2 * half * 0.1 * delta / 120;
    QVERIFY2(
        SameRange(bound.Value(), QCPRange(-half + shift, half + shift)),
        qPrintable(QStringLiteral("%1 .. %2").arg(bound.Value().lower).arg(bound.Value().upper)));
}

void WavePointTest::dragZoomFollowsTheZoomDirection_data() {
    QTest::addColumn<ZoomDirection>("direction");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("zoomsTime");
    QTest::addColumn<bool>("zoomsValue");
    // Rows swap a and b to check that dragging up-left zooms to the same rectangle as down-right.
    // An 8 by 8 drag zooms, while one 7 pixels wide zooms neither axis, even though it is 80
    // pixels tall.
    const QPoint a(200, 100);
    const QPoint b(420, 260);
    QTest::newRow("both, down-right") << ZoomDirection::Both << a << b << true << true;
    QTest::newRow("both, up-left") << ZoomDirection::Both << b << a << true << true;
    QTest::newRow("horizontal") << ZoomDirection::Horizontal << a << b << true << false;
    QTest::newRow("horizontal, up-left") << ZoomDirection::Horizontal << b << a << true << false;
    QTest::newRow("vertical") << ZoomDirection::Vertical << a << b << false << true;
    QTest::newRow("8 pixels") << ZoomDirection::Both << a << a + QPoint(8, 8) << true << true;
    QTest::newRow("7 pixels wide")
        << ZoomDirection::Both << a << a + QPoint(7, 80) << false << false;
}

void WavePointTest::dragZoomFollowsTheZoomDirection() {
    QFETCH(ZoomDirection, direction);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, zoomsTime);
    QFETCH(bool, zoomsValue);
    BoundChart bound;
    bound.view.SetZoomDirection(direction);
    const QCPRange time = bound.Time();
    const QCPRange value = bound.Value();
    // The expected time range runs from the left to the right dragged pixel; for values the larger
    // pixel y is the lower end, since pixel rows grow downwards.
    const QCPRange draggedTime(bound.chart.xAxis->pixelToCoord(qMin(from.x(), to.x())),
                               bound.chart.xAxis->pixelToCoord(qMax(from.x(), to.x())));
    const QCPRange draggedValue(bound.chart.yAxis->pixelToCoord(qMax(from.y(), to.y())),
                                bound.chart.yAxis->pixelToCoord(qMin(from.y(), to.y())));

    QTest::mousePress(&bound.chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(&bound.chart, to);
    // The band shows the dragged rectangle in a blue pen while the button is held.
    const QImage during = bound.chart.grab().toImage();
    QCOMPARE(QColor(during.pixel(from)), QColor(Qt::blue));
    QCOMPARE(QColor(during.pixel(to)), QColor(Qt::blue));
    QTest::mouseRelease(&bound.chart, Qt::LeftButton, {}, to);

    QVERIFY(SameRange(bound.Time(), zoomsTime ? draggedTime : time));
    QVERIFY(SameRange(bound.Value(), zoomsValue ? draggedValue : value));
    const QImage after = bound.chart.grab().toImage();
    QVERIFY(QColor(after.pixel(from)) != QColor(Qt::blue));
}

// A right drag pans: the time and value grabbed under `from` end up under `to`, the shown time
// span keeps its size, and the zoom band never appears.
void WavePointTest::rightButtonDragsTheView() {
    BoundChart bound;
    const QPoint from(300, 200);
    const QPoint to(180, 260);
    const double grabbedTime = bound.chart.xAxis->pixelToCoord(from.x());
    const double grabbedValue = bound.chart.yAxis->pixelToCoord(from.y());
    const double timeSize = bound.Time().size();

    bound.Drag(Qt::RightButton, from, to);

    QVERIFY(qAbs(bound.chart.xAxis->pixelToCoord(to.x()) - grabbedTime) < 1e-9 * timeSize);
    QVERIFY(qAbs(bound.chart.yAxis->pixelToCoord(to.y()) - grabbedValue) < 1e-9);
    QCOMPARE(bound.Time().size(), timeSize);
    QVERIFY(!bound.chart.findChild<DragZoomBand*>()->visible());
}

// Without a chart the full ranges are still kept. The X range starts at {0, 0} and accepts
// reversed ends by ordering them, and equal Y ends are accepted. A reversed Y pair is refused and
// the previous {-2, -2} stays. Every other call is ignored, and there is no read-out label.
void WavePointTest::viewWithoutChartKeepsRangesAndIgnoresTheRest() {
    CWavePoint view;
    QCOMPARE(view.FullX(), (AxisRange{0.0, 0.0}));
    QVERIFY(view.SetFullXRange(0.7, 0.2));
    QCOMPARE(view.FullX(), (AxisRange{0.2, 0.7}));
    QVERIFY(view.SetFullYRange(-2.0, -2.0));
    QVERIFY(!view.SetFullYRange(1.0, 0.0));
    QCOMPARE(view.FullY(), (AxisRange{-2.0, -2.0}));
    QVERIFY(!view.Restore());
    view.Press(Qt::LeftButton, 10, 10);
    view.Release();
    view.Wheel(120);
    view.ZoomIn();
    view.ZoomOut();
    view.SetZoomDirection(ZoomDirection::Vertical);
    QVERIFY(view.ValueLabel() == nullptr);
}

void WavePointTest::timeLabelsFitTheWidthTheChartWasResizedTo() {
    BoundChart bound;
    // The chart replots once as it is resized, as when the data list is pulled out beside it.
    bound.chart.resize(260, 400);
    const int width = bound.chart.axisRect()->width();
    const int labels = bound.chart.xAxis->tickVectorLabels().size();
    // With a 200-pixel axis rectangle at most max(1, 200 / 90) = 2 labels may show; a single label
    // is always allowed.
    constexpr int pixelsPerLabel = 90; // "hh:mm:ss" with a gap on either side
    QVERIFY2(labels >= 1 && labels <= std::max(1, width / pixelsPerLabel),
             qPrintable(QStringLiteral("%1 labels on %2 pixels").arg(labels).arg(width)));
}

} // namespace joltscope

QTEST_MAIN(joltscope::WavePointTest)
#include "wave_point_test.moc"
