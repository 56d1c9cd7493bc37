/*
 * Searches a list of files for a warning value on a worker thread while the dialog shows progress.
 * The click handler checks the typed value and calls StartSearch. StartSearch runs SearchFiles on
 * worker_ and has each per-file result and the end handed through PostCall to FileSearched and
 * SearchEnded. A joinable worker_ is the searching state: it blocks a second start, closing and
 * rejecting, and SearchEnded clears it by joining.
 */
#include "gui/selection/tform_filterfile.h"

#include <QCloseEvent>

#include <vector>

#include "core/selection/warning_value.h"
#include "gui/app/post_call.h"
#include "gui/recordings/path_text.h"
#include "gui/recordings/user_message.h"
#include "ui_TForm_FilterFile.h"

namespace joltscope {

TForm_FilterFile::TForm_FilterFile(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::TForm_FilterFile>()) {
    ui_->setupUi(this);
    connect(ui_->RzButton_Filter, &QPushButton::clicked, this,
            &TForm_FilterFile::RzButton_FilterClick);
    ResetProgress();
}

TForm_FilterFile::~TForm_FilterFile() {
    // Raises the flag the search was given, then waits for the worker before the dialog's members
    // go away.
    cancel_ = true;
    if (worker_.joinable())
        worker_.join();
}

void TForm_FilterFile::SetFileList(const QStringList& files) {
    files_ = files;
}

void TForm_FilterFile::ResetProgress() {
    ui_->RzLabel_show->setText(tr("Progress"));
    ui_->RzProgressStatus_Rate->setValue(0);
}

void TForm_FilterFile::Refuse(const QString& message) {
    ShowUserMessage(this, QMessageBox::Warning, message);
}

void TForm_FilterFile::RzButton_FilterClick() {
    if (IsSearching())
        return;
    const QString text = ui_->RzEdit_FilterValue->text();
    const WarningValue parsed = ParseWarningValue(text.toStdString());
    // An empty field and text that is not a number share one message, and a number out of range
    // gets its own.
    if (text.isEmpty() || parsed.check == WarningValueCheck::NotANumber) {
        Refuse(tr("Please input number"));
        return;
    }
    if (parsed.check == WarningValueCheck::OutOfRange) {
        Refuse(tr("Over the range,please input again"));
        return;
    }
    StartSearch(static_cast<float>(parsed.value));
}

// The dialog keeps its controls still while the files are read: the close command, the
// value and the button wait for the end.
void TForm_FilterFile::StartSearch(float limit) {
    matches_.clear();
    cancel_ = false;
    ui_->RzEdit_FilterValue->setEnabled(false);
    ui_->RzButton_Filter->setEnabled(false);
    std::vector<std::filesystem::path> paths;
    // The paths are built here on the UI thread and moved into the worker, so the worker never
    // reads files_.
    for (const QString& file : files_)
        paths.push_back(ToFsPath(file));
    // worker_ is empty here because the click handler returns while IsSearching(), and assigning
    // to a joinable std::thread would call std::terminate.
    worker_ = std::thread([this, paths = std::move(paths), limit] {
        SearchFiles(
            paths, limit, FileSearchWorkers(),
            [this](std::size_t index, FileSearchOutcome outcome, const std::string&) {
                PostCall(this, [this, index, outcome] {
                    FileSearched(static_cast<int>(index), outcome);
                });
            },
            &cancel_);
        PostCall(this, [this] { SearchEnded(); });
    });
}

// Told in list order once a file was read: the bar counts the files done.
void TForm_FilterFile::FileSearched(int index, FileSearchOutcome outcome) {
    if (outcome == FileSearchOutcome::ReadFailed)
        ui_->RzLabel_show->setText(tr("Read  failed"));
    else if (outcome == FileSearchOutcome::Match)
        matches_.append(files_[index]);
    // Computed in 64-bit. With 4 files, index 1 gives (1 + 1) * 100 / 4 = 50 %, and the last file
    // gives 100 %.
    ui_->RzProgressStatus_Rate->setValue(static_cast<int>((index + 1LL) * 100 / files_.size()));
}

void TForm_FilterFile::SearchEnded() {
    // The worker posted this call as its last step, so the join only waits for it to return, and
    // it makes IsSearching() false again.
    worker_.join();
    ui_->RzLabel_show->setText(tr("Filter successed"));
    ui_->RzEdit_FilterValue->setEnabled(true);
    ui_->RzButton_Filter->setEnabled(true);
    if (matches_.isEmpty())
        Refuse(tr("Not find the file which matches the condition"));
    else
        accept();
    // Also emitted when nothing matched and the warning was shown, so listeners hear of every
    // finished search.
    emit filesFiltered(matches_);
}

void TForm_FilterFile::reject() {
    if (!IsSearching())
        QDialog::reject();
}

void TForm_FilterFile::closeEvent(QCloseEvent* event) {
    if (IsSearching()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace joltscope
