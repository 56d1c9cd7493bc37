// The data list's grid: one page of data rows and the total row after them ("numbers" and the
// number of rows on the page). Only the page's entries are kept; their texts are made when the
// view asks for a cell.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <vector>

#include "core/recordings/data_point.h"

namespace joltscope {

class DataListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit DataListModel(QObject* parent = nullptr);

    // Shows these rows followed by the total row.
    void ShowRows(std::vector<DataPoint> rows);
    // An empty list: no data row and no total row.
    void Clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The text of one cell of a data row: "hh:mm:ss", "%.4f" g, "%d", and an empty trigger cell.
    static QString CellText(const DataPoint& row, int column);

private:
    QString TotalRowText(int column) const;

    std::vector<DataPoint> rows_;
    bool shown_ = false;
    QStringList titles_;
};

} // namespace joltscope
