// The file search dialog: the user enters a warning value and starts the search over the
// files checked in the main window's tree. The files are read off the UI thread, so the
// dialog shows each file's progress; it cannot be closed until the search has ended. The
// matching files are handed on with filesFiltered.
#pragma once

#include <QDialog>
#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>

#include "core/selection/file_search.h"

namespace Ui {
class TForm_FilterFile;
}

namespace joltscope {

class TForm_FilterFile : public QDialog {
    Q_OBJECT

public:
    explicit TForm_FilterFile(QWidget* parent = nullptr);
    ~TForm_FilterFile() override;

    // The files to search, replaced on each opening.
    void SetFileList(const QStringList& files);
    // "Progress" and 0 %.
    void ResetProgress();
    bool IsSearching() const { return worker_.joinable(); }

signals:
    // The search ended: the matching files, in list order (none when nothing matched).
    void filesFiltered(const QStringList& matches);

public slots:
    void RzButton_FilterClick();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Refuse(const QString& message);
    void StartSearch(float limit);
    void FileSearched(int index, FileSearchOutcome outcome);
    void SearchEnded();

    std::unique_ptr<Ui::TForm_FilterFile> ui_;
    QStringList files_;
    QStringList matches_;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
};

} // namespace joltscope
