// The selection list's grid: the title row as the header, one row per selected sample and
// the total row. Only the selection's references are kept; cell texts are made when the view
// asks for them.
#pragma once

#include <QAbstractTableModel>

#include "core/selection/sample_selection.h"

namespace joltscope {

class SelectionTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SelectionTableModel(QObject* parent = nullptr);

    void Show(SampleSelection selection);
    // No data row: only the total row, with 0.
    void Clear();
    const SampleSelection& Selection() const { return selection_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    SampleSelection selection_;
};

} // namespace joltscope
