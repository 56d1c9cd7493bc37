// The selection list: a paged table of selected samples with its total row, filled by
// warning value or by time window, shown modally by the warning dialog and the time filter.
#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>
#include <optional>

#include "core/recordings/time_of_day.h"

class QTableView;

namespace Ui {
class TForm_Select;
}

namespace joltscope {

class FileDesign;
class SelectionTableModel;

class TForm_Select : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Select(QWidget* parent = nullptr);
    ~TForm_Select() override;

    // The recording the fills read; it must stay open while the list is shown.
    void SetDesign(const FileDesign* design);
    void FillByWarnValue(float value);
    void FillByTime(TimeOfDay start, TimeOfDay end);

    // The top visible row and the row count, both counting the title and the total row.
    std::int64_t TopRow() const;
    std::int64_t RowCount() const;
    QTableView& Grid() const;

public slots:
    void RzToolbarButton_FirstPageClick();
    void RzToolbarButton_PrePageClick();
    void RzToolbarButton_NextPageClick();
    void RzToolbarButton_LastPageClick();

    // The list is let go when it closes: the recording it reads may be replaced before the
    // next fill.
    void done(int result) override;

private:
    void ScrollTo(std::optional<std::int64_t> top);

    std::unique_ptr<Ui::TForm_Select> ui_;
    SelectionTableModel* model_;
    const FileDesign* design_ = nullptr;
};

} // namespace joltscope
