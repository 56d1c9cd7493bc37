// The shocks table: one row per shock event of the recording, cells made when the view asks
// for them, so a recording with thousands of events costs one row order and nothing more.
// Sorting reorders rows by the figure of a column, never the events themselves.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <memory>
#include <vector>

#include "core/shocks/shock_event.h"

namespace joltscope {

class ShockTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Time,
        Duration,
        PeakX,
        PeakY,
        PeakZ,
        PeakResultant,
        DeltaVX,
        DeltaVY,
        DeltaVZ,
        DeltaVResultant,
        Frequency,
        Clipped,
        ColumnCount
    };
    // The role that gives a cell's figure as a number, the one rows are sorted by.
    static constexpr int SortRole = Qt::UserRole;

    explicit ShockTableModel(QObject* parent = nullptr);

    // Shows these events in recording order; null or empty shows none.
    void ShowEvents(std::shared_ptr<const std::vector<ShockEvent>> events);
    // Position in the event list of the event on `row`, or -1 when there is none.
    int EventAt(int row) const;
    // The row that shows the event at `eventIndex`, or -1.
    int RowOf(int eventIndex) const;
    const ShockEvent* Event(int eventIndex) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QVariant CellText(const ShockEvent& event, int column) const;

    std::shared_ptr<const std::vector<ShockEvent>> events_;
    std::vector<int> order_; // row -> event position
    std::vector<int> rowOf_; // event position -> row
};

// The figure a column sorts by: seconds from the recording's first midnight for the time,
// 1 or 0 for clipped, the column's number otherwise.
double ShockSortKey(const ShockEvent& event, int column);

} // namespace joltscope
