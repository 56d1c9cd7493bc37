/*
 * Presents a shared list of shock events as a sortable table without copying or reordering the
 * events. order_ maps each table row to an event index and rowOf_ maps back. ShowEvents sets both
 * to recording order, and sort() rebuilds them. ShockSortKey gives each column one number, used as
 * SortRole and to pick the value a cell formats. Callers that hold event indexes use RowOf and
 * Event to find them after any sort.
 */
#include "gui/shocks/shock_table_model.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>
#include <numeric>

#include "core/shocks/shock_event_texts.h"

namespace joltscope {
namespace {

constexpr double kSecondsPerDay = 86'400.0;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Columns outside the enum all give 0.
double ShockSortKey(const ShockEvent& event, int column) {
    switch (column) {
    case ShockTableModel::Time:
        // Day 1 at 02:03:04 with 500 ms gives 86400 + (2 * 60 + 3) * 60 + 4 + 0.5 = 93784.5
        // seconds.
        return event.startDay * kSecondsPerDay +
               (event.startTime.hour * 60.0 + event.startTime.minute) * 60.0 +
               event.startTime.second + event.startMillisecond / 1000.0;
    case ShockTableModel::Duration:
        return event.durationMs;
    case ShockTableModel::PeakX:
        return event.peak.x;
    case ShockTableModel::PeakY:
        return event.peak.y;
    case ShockTableModel::PeakZ:
        return event.peak.z;
    case ShockTableModel::PeakResultant:
        return event.peakResultant;
    case ShockTableModel::DeltaVX:
        return event.deltaV.x;
    case ShockTableModel::DeltaVY:
        return event.deltaV.y;
    case ShockTableModel::DeltaVZ:
        return event.deltaV.z;
    case ShockTableModel::DeltaVResultant:
        return event.deltaVResultant;
    case ShockTableModel::Frequency:
        return event.dominantFrequencyHz;
    case ShockTableModel::Clipped:
        // Clipped counts as 1 and unclipped as 0, so ascending order puts clipped events last.
        return event.clipped ? 1.0 : 0.0;
    default:
        return 0.0;
    }
}

ShockTableModel::ShockTableModel(QObject* parent)
    : QAbstractTableModel(parent) {}

void ShockTableModel::ShowEvents(std::shared_ptr<const std::vector<ShockEvent>> events) {
    beginResetModel();
    events_ = std::move(events);
    // A null list shows as an empty table.
    const std::size_t count = events_ != nullptr ? events_->size() : 0;
    order_.resize(count);
    std::iota(order_.begin(), order_.end(), 0);
    // Both maps start as the identity, so row i is event i.
    rowOf_ = order_;
    endResetModel();
}

int ShockTableModel::EventAt(int row) const {
    // Gives -1 for rows outside the table, which data() treats as no cell.
    return row >= 0 && row < static_cast<int>(order_.size()) ? order_[row] : -1;
}

int ShockTableModel::RowOf(int eventIndex) const {
    return eventIndex >= 0 && eventIndex < static_cast<int>(rowOf_.size()) ? rowOf_[eventIndex]
                                                                           : -1;
}

const ShockEvent* ShockTableModel::Event(int eventIndex) const {
    // Null when the index is outside the list, because rowOf_ has exactly one entry per event.
    return RowOf(eventIndex) >= 0 ? &(*events_)[eventIndex] : nullptr;
}

int ShockTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int ShockTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ShockTableModel::data(const QModelIndex& index, int role) const {
    // An invalid index has row -1, so EventAt also rejects it.
    const int eventIndex = EventAt(index.row());
    if (eventIndex < 0 || index.column() < 0 || index.column() >= ColumnCount) {
        return {};
    }
    const ShockEvent& event = (*events_)[eventIndex];
    switch (role) {
    case Qt::DisplayRole:
        return CellText(event, index.column());
    case SortRole:
        // A plain number, so sorting by this role compares values rather than formatted text.
        return ShockSortKey(event, index.column());
    case Qt::TextAlignmentRole:
        // Time keeps the default alignment, and every number column is right-aligned.
        return index.column() == Time ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::DecorationRole:
        // Also on the resultant, which shows when the table is too narrow for the last column.
        if ((index.column() == Clipped || index.column() == PeakResultant) && event.clipped) {
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        }
        return {};
    case Qt::ToolTipRole:
        if (event.clipped &&
            (index.column() == Clipped || index.column() == PeakResultant ||
             index.column() == PeakX || index.column() == PeakY || index.column() == PeakZ)) {
            return tr("Clipped at ±16 g: the true peak was higher than shown.");
        }
        return {};
    default:
        return {};
    }
}

QVariant ShockTableModel::CellText(const ShockEvent& event, int column) const {
    switch (column) {
    case Time:
        return Text(ShockEventTimeText(event));
    case Duration:
        return Text(DurationText(event.durationMs));
    case PeakX:
    case PeakY:
    case PeakZ:
    case PeakResultant:
        // ShockSortKey picks the axis field for the column, so the four peak columns share one
        // branch.
        return Text(AccelerationText(ShockSortKey(event, column)));
    case DeltaVX:
    case DeltaVY:
    case DeltaVZ:
    case DeltaVResultant:
        return Text(VelocityChangeText(ShockSortKey(event, column)));
    case Frequency:
        // No peak frequency was found inside the event.
        return event.dominantFrequencyHz > 0.0 ? Text(FrequencyText(event.dominantFrequencyHz))
                                               : QStringLiteral("-");
    case Clipped:
        return event.clipped ? tr("Clipped") : QString();
    default:
        return {};
    }
}

QVariant ShockTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // Relies on the four ΔV columns being consecutive in the column enum.
    if (role == Qt::ToolTipRole && section >= DeltaVX && section <= DeltaVResultant) {
        return tr("Velocity change over the shock, from the resting level before it");
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case Time:
        return tr("Time");
    case Duration:
        return tr("Duration\n(ms)");
    case PeakX:
        return tr("Peak X\n(g)");
    case PeakY:
        return tr("Peak Y\n(g)");
    case PeakZ:
        return tr("Peak Z\n(g)");
    case PeakResultant:
        return tr("Resultant\n(g)");
    case DeltaVX:
        return tr("ΔV X\n(m/s)");
    case DeltaVY:
        return tr("ΔV Y\n(m/s)");
    case DeltaVZ:
        return tr("ΔV Z\n(m/s)");
    case DeltaVResultant:
        return tr("ΔV resultant\n(m/s)");
    case Frequency:
        return tr("Frequency\n(Hz)");
    case Clipped:
        return tr("Clipped");
    default:
        return {};
    }
}

// Equal figures keep recording order, so sorting by one column after another stays readable.
void ShockTableModel::sort(int column, Qt::SortOrder order) {
    if (events_ == nullptr || column < 0 || column >= ColumnCount) {
        return;
    }
    // Must come before the persistent indexes are read, and views keep them until layoutChanged.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> eventsBefore;
    eventsBefore.reserve(before.size());
    for (const QModelIndex& index : before) {
        // Remembers the event behind each persistent index, because the event stays fixed while
        // its row moves.
        eventsBefore.push_back(EventAt(index.row()));
    }

    // Restarting from the identity makes the result depend only on this column, not on earlier
    // sorts.
    std::iota(order_.begin(), order_.end(), 0);
    const auto& events = *events_;
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        const double keyA = ShockSortKey(events[a], column);
        const double keyB = ShockSortKey(events[b], column);
        // Descending compares with > instead of reversing the ascending result, so ties keep
        // recording order both ways. Keys 3, 1, 3 give events 0, 2, 1 descending and 1, 0, 2
        // ascending.
        return order == Qt::AscendingOrder ? keyA < keyB : keyA > keyB;
    });
    for (int row = 0; row < static_cast<int>(order_.size()); ++row) {
        // rowOf_ is rebuilt as the inverse of order_.
        rowOf_[order_[row]] = row;
    }

    QModelIndexList after;
    after.reserve(before.size());
    for (int i = 0; i < before.size(); ++i) {
        // Each persistent index follows its event to the new row and keeps its column, so
        // selections stay on the same shocks.
        after.push_back(index(RowOf(eventsBefore[i]), before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace joltscope
