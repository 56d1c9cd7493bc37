/*
 * Runs queued jobs on one thread in the order they were posted, with a mutex and a condition
 * variable guarding the queue and the stop flag. Stop sets the flag, drops the queue, cancels open
 * connections and joins the thread. Started and Finished count jobs in flight on the receiver's
 * thread, so busyChanged fires only when the count moves between 0 and 1.
 */
#include "gui/device/device_worker.h"

namespace joltscope {

DeviceWorker::DeviceWorker(QObject* receiver)
    : receiver_(receiver)
    , thread_([this] { Loop(); }) {}

DeviceWorker::~DeviceWorker() {
    Stop();
}

void DeviceWorker::Stop() {
    {
        std::scoped_lock lock(mutex_);
        // A second Stop, such as the destructor's after an explicit call, finds the flag set and
        // the thread joined, and returns.
        if (stopping_ && !thread_.joinable())
            return;
        stopping_ = true;
        jobs_.clear();
    }
    connections_.CancelAll();
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void DeviceWorker::Post(std::function<void()> job) {
    {
        std::scoped_lock lock(mutex_);
        if (stopping_)
            return;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void DeviceWorker::Started() {
    if (++pending_ == 1)
        emit busyChanged(true);
}

void DeviceWorker::Finished() {
    if (--pending_ == 0)
        emit busyChanged(false);
}

void DeviceWorker::Loop() {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            // Stopping wins over queued work: once the flag is set, the loop returns without
            // running anything still in the queue.
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

} // namespace joltscope
