/*
 * Serves a SampleSelection to a Qt view as a flat table, with one row per selected sample followed
 * by a total row. Cell texts are built on each request from SelectionCellText and
 * SelectionTotalText. Show swaps the whole selection inside a model reset, so views drop any index
 * into the old selection.
 */
#include "gui/selection/selection_table_model.h"

#include "core/selection/selection_texts.h"

namespace joltscope {

SelectionTableModel::SelectionTableModel(QObject* parent)
    : QAbstractTableModel(parent) {}

void SelectionTableModel::Show(SampleSelection selection) {
    beginResetModel();
    selection_ = std::move(selection);
    endResetModel();
}

void SelectionTableModel::Clear() {
    Show(SampleSelection());
}

int SelectionTableModel::rowCount(const QModelIndex& parent) const {
    // The extra row is the total row, so an empty selection still has one row.
    return parent.isValid() ? 0 : static_cast<int>(selection_.Count()) + 1;
}

int SelectionTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kSelectionColumns;
}

QVariant SelectionTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    // Rows below Count() are samples, and the only other row, Count(), gets the total text for the
    // same column.
    if (row < selection_.Count())
        return QString::fromStdString(SelectionCellText(selection_.Row(row), index.column()));
    return QString::fromStdString(SelectionTotalText(selection_.Count(), index.column()));
}

QVariant SelectionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < kSelectionColumns)
        return QString::fromStdString(SelectionTitles()[static_cast<std::size_t>(section)]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace joltscope
