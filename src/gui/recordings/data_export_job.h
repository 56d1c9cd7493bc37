// One data export on a worker thread: the window stays live, shows the progress and can
// cancel. Progress and the result come back to the UI thread as signals.
#pragma once

#include <QObject>

#include <atomic>
#include <thread>

#include "core/recordings/data_export.h"

namespace joltscope {

class DataExportJob : public QObject {
    Q_OBJECT

public:
    explicit DataExportJob(QObject* parent = nullptr);
    // Cancels a running export and waits for the worker.
    ~DataExportJob() override;

    // Starts the export; the recording must stay unchanged until finished() arrives.
    void Start(const ExportRequest& request);
    // Asks the running export to stop; finished() follows with the outcome Cancelled.
    void Cancel();
    bool IsRunning() const { return running_; }

signals:
    void progressed(int percent);
    void finished(const joltscope::ExportResult& result);

private:
    void Join();

    std::thread worker_;
    std::atomic<bool> cancel_ = false;
    bool running_ = false;
};

} // namespace joltscope
