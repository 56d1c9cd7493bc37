/*
 * Runs ExportData on a std::thread owned by the job and reports back by posting calls to the job
 * object with PostCall. The worker is joined before each new start, in the destructor and in the
 * posted finish call. Only cancel_ is shared with the worker.
 */
#include "gui/recordings/data_export_job.h"

#include <algorithm>
#include <exception>

#include "gui/app/post_call.h"

namespace joltscope {

DataExportJob::DataExportJob(QObject* parent)
    : QObject(parent) {}

DataExportJob::~DataExportJob() {
    // Setting cancel before joining lets a running export stop early instead of running to its
    // end.
    cancel_ = true;
    Join();
}

void DataExportJob::Join() {
    if (worker_.joinable())
        worker_.join();
}

void DataExportJob::Start(const ExportRequest& request) {
    // Assigning to a still-joinable std::thread calls std::terminate, so any earlier worker is
    // waited for first.
    Join();
    cancel_ = false;
    running_ = true;
    // The request is copied into the lambda, so the caller's object may go away.
    worker_ = std::thread([this, request] {
        int shownPercent = -1;
        // One signal per percent, so the UI thread is not flooded.
        const auto progress = [&](std::uint64_t written, std::uint64_t total) {
            // 100 % waits for the file to be complete: a spreadsheet takes a while to pack.
            const int percent =
                total == 0 ? 99 : std::min(99, static_cast<int>(written * 100 / total));
            if (percent == shownPercent)
                return;
            shownPercent = percent;
            PostCall(this, [this, percent] { emit progressed(percent); });
        };
        ExportResult result;
        // Exceptions become a Failed result, since an exception leaving a thread's function would
        // terminate the program.
        try {
            result = ExportData(request, progress, &cancel_);
        } catch (const std::bad_alloc&) {
            result = {ExportOutcome::Failed, "not enough memory"};
        } catch (const std::exception& error) {
            result = {ExportOutcome::Failed, error.what()};
        }
        PostCall(this, [this, result] {
            // The worker's last step is this post, so the join ends quickly and worker_ is no
            // longer joinable when finished is emitted.
            Join();
            running_ = false;
            emit finished(result);
        });
    });
}

void DataExportJob::Cancel() {
    cancel_ = true;
}

} // namespace joltscope
