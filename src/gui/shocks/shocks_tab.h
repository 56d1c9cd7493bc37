// The "Shocks" tab of the main window: the table of the recording's shock events with a line
// of totals above it, beside it the histogram of events by resultant peak and the shock
// response spectrum of the picked event. Picking an event computes its spectrum; a double
// click asks for the event on the vibration chart.
#pragma once

#include <QWidget>

#include <cstdint>
#include <future>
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
    ~ShocksTab() override;

    // Finds the shock events of `recording` on a worker, after the charts have their first
    // paint, and shows them when found, the largest picked. Until then the tab says it is
    // looking. A recording given later replaces this one, found or not.
    void FindAndShow(std::shared_ptr<const FileDesign> recording);
    // Waits for the events being found and shows them; at once when none are being found.
    void WaitUntilShown();
    // Picks the event at `eventIndex` in recording order: its row is selected and its
    // spectrum drawn.
    void PickEvent(int eventIndex);

signals:
    // The chart range, in instants, that shows the event with some calm around it.
    void showOnVibrationChart(AxisRange range);

private:
    void CurrentRowChanged(const QModelIndex& current);
    void RowDoubleClicked(const QModelIndex& index);
    void Show(std::shared_ptr<const std::vector<ShockEvent>> events);
    void ShowTotals();

    std::shared_ptr<const FileDesign> recording_;
    std::shared_ptr<const std::vector<ShockEvent>> events_;
    std::future<void> finding_;
    std::uint64_t findingNumber_ = 0; // only the events of the latest recording are shown
    ShockTableModel* model_;
    QLabel* totals_;
    QTableView* table_;
    QCustomPlot* histogram_;
    QCustomPlot* spectrum_;
};

} // namespace joltscope
