#include "gui/recordings/recording_loader.h"

#include <QCoreApplication>

#include <atomic>
#include <exception>
#include <thread>

#include "gui/app/post_call.h"
#include "gui/recordings/open_error_texts.h"
#include "gui/recordings/path_text.h"
#include "gui/recordings/tform_filetip.h"

namespace joltscope {
namespace {

using Clock = std::chrono::steady_clock;

// The tip's progress bar moves this often at most: each move repaints the tip on the UI
// thread, and a user sees no difference between this and a move per thousandth of the file.
constexpr auto progressInterval = std::chrono::milliseconds(50);

// Hands the decode's progress to the tip, a few times a second so the UI thread is not flooded.
class ProgressToTip {
public:
    explicit ProgressToTip(TForm_FileTip& tip)
        : tip_(tip) {}

    void operator()(std::uint64_t decoded, std::uint64_t total) {
        const auto now = Clock::now();
        if (now - lastTold_ < progressInterval && decoded < total) {
            return;
        }
        lastTold_ = now;
        PostCall(&tip_, [tip = &tip_, decoded, total] { tip->ShowProgress(decoded, total); });
    }

private:
    TForm_FileTip& tip_;
    Clock::time_point lastTold_{};
};

// What the worker hands back: the recording, or why the file was refused.
struct WorkerResult {
    std::unique_ptr<LoadedRecording> recording;
    QString failure;
};

WorkerResult Decode(const QString& path, TForm_FileTip& tip, const PrepareRecording& prepare,
                    const std::atomic<bool>& cancel) {
    WorkerResult result;
    try {
        auto recording = std::make_unique<LoadedRecording>();
        recording->path = path;
        const auto started = Clock::now();
        ProgressToTip progress(tip);
        if (!recording->design.OpenFile(ToFsPath(path), std::ref(progress), &cancel)) {
            result.failure = OpenErrorTexts::Describe(recording->design.LastError());
            return result;
        }
        const auto decoded = Clock::now();
        recording->decodeTime = decoded - started;
        if (prepare) {
            prepare(*recording);
        }
        recording->prepareTime = Clock::now() - decoded;
        result.recording = std::move(recording);
    } catch (const std::bad_alloc&) {
        result.failure = OpenErrorTexts::OutOfMemory();
    } catch (const std::exception& error) {
        result.failure = QString::fromLocal8Bit(error.what());
    }
    return result;
}

} // namespace

std::unique_ptr<LoadedRecording> ReadRecording(const QString& path, TForm_FileTip& tip,
                                               const PrepareRecording& prepare) {
    tip.ShowReading();
    WorkerResult result;
    std::atomic<bool> cancel = false;
    // The worker's last act is a queued call to the tip. Queued calls run inside the tip's
    // modal loop, so the tip closes (or says why the file was refused) even when the worker
    // is done before the tip is shown.
    std::thread worker([&] {
        result = Decode(path, tip, prepare, cancel);
        const bool opened = result.recording != nullptr;
        PostCall(&tip, [&tip, opened, failure = result.failure] {
            if (opened) {
                tip.accept();
            } else {
                tip.ShowFailed(failure);
            }
        });
    });
    tip.exec();
    // The loop also ends when the program quits; the decode then stops early.
    if (tip.IsReading() && tip.result() != QDialog::Accepted) {
        cancel = true;
    }
    worker.join();
    // A hand-over still queued belongs to this load, not to the next one.
    QCoreApplication::sendPostedEvents(&tip, QEvent::MetaCall);
    const bool cancelled = cancel;
    tip.ShowReading();
    if (cancelled) {
        return nullptr;
    }
    return std::move(result.recording);
}

} // namespace joltscope
