/*
 * Table model for one page of data rows followed by a total row. ShowRows and Clear each replace
 * the contents inside a model reset. shown_ separates an empty page, which still has its total
 * row, from a cleared list, which has no rows at all.
 */
#include "gui/display/data_list_model.h"

#include "core/recordings/data_row_texts.h"
#include "gui/display/data_list_columns.h"

namespace joltscope {

DataListModel::DataListModel(QObject* parent)
    : QAbstractTableModel(parent)
    , titles_(DataListColumns::Titles()) {}

void DataListModel::ShowRows(std::vector<DataPoint> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    shown_ = true;
    endResetModel();
}

void DataListModel::Clear() {
    beginResetModel();
    rows_.clear();
    shown_ = false;
    endResetModel();
}

int DataListModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the root index has rows, and a cleared list has none.
    if (parent.isValid() || !shown_) {
        return 0;
    }
    // One extra row for the total, so an empty page has 1 row.
    return static_cast<int>(rows_.size()) + 1;
}

int DataListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : DataListColumns::count;
}

QVariant DataListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    // The index one past the page rows is the total row.
    if (row < rows_.size()) {
        return CellText(rows_[row], index.column());
    }
    return TotalRowText(index.column());
}

QVariant DataListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < titles_.size()) {
        return titles_[section];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString DataListModel::CellText(const DataPoint& row, int column) {
    // The column number is passed on as a DataColumn.
    return QString::fromStdString(DataCellText(row, static_cast<DataColumn>(column)));
}

QString DataListModel::TotalRowText(int column) const {
    switch (static_cast<DataColumn>(column)) {
    case DataColumn::Time:
        return QStringLiteral("numbers");
    case DataColumn::X:
        // The X cell of the total row counts the page's rows, for example 37 for a page of 37
        // entries.
        return QString::number(rows_.size());
    default:
        return {};
    }
}

} // namespace joltscope
