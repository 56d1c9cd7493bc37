// The "Shocks" tab of the main window: the table of the recording's shock events with a line
// of totals above it, beside it the histogram of events by resultant peak and the shock
// response spectrum of the picked event. Picking an event computes its spectrum; a double
// click asks for the event on the vibration chart.
#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "core/display/view_geometry.h"
#include "core/shocks/shock_event.h"

class QCustomPlot;
class QLabel;
class QModelIndex;
class QTabWidget;
class QTableView;

namespace joltscope {

class FileDesign;
class ShockTableModel;

class ShocksTab : public QWidget {
    Q_OBJECT

public:
    // Makes the tab and appends it to `tabs`.
    static ShocksTab* AddTo(QTabWidget& tabs);

    explicit ShocksTab(QWidget* parent = nullptr);

    // Shows the events of `recording`, which must outlive what is shown; the largest event is
    // picked. Null events show an empty tab.
    void Show(const FileDesign& recording, std::shared_ptr<const std::vector<ShockEvent>> events);
    // Picks the event at `eventIndex` in recording order: its row is selected and its
    // spectrum drawn.
    void PickEvent(int eventIndex);

signals:
    // The chart range, in instants, that shows the event with some calm around it.
    void showOnVibrationChart(AxisRange range);

private:
    void CurrentRowChanged(const QModelIndex& current);
    void RowDoubleClicked(const QModelIndex& index);
    void ShowTotals();

    const FileDesign* recording_ = nullptr;
    std::shared_ptr<const std::vector<ShockEvent>> events_;
    ShockTableModel* model_;
    QLabel* totals_;
    QTableView* table_;
    QCustomPlot* histogram_;
    QCustomPlot* spectrum_;
};

} // namespace joltscope
