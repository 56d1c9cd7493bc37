// The thread on which the device settings window talks to recorders: jobs run one after the
// other, and each job's result is handed to a function on the window's thread. Closing the
// window cancels what runs: every connection in use is closed, which ends a command waiting
// for its reply at once, and the thread is joined before the window goes.
#pragma once

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

#include "core/device/connection_canceller.h"
#include "gui/app/post_call.h"

namespace joltscope {

class DeviceWorker : public QObject {
    Q_OBJECT

public:
    // Results are handed over on the thread of `receiver`, which must call Stop before it goes.
    explicit DeviceWorker(QObject* receiver);
    ~DeviceWorker() override;

    // Runs work() on the worker thread, then done(result) on the receiver's thread.
    template <class Work, class Done> void Run(Work work, Done done) {
        using Result = std::invoke_result_t<Work&>;
        Started();
        Post([this, work = std::move(work), done = std::move(done)]() mutable {
            auto result = std::make_shared<Result>(work());
            // The talk with the recorder is over before done() says how it went: a message
            // box it opens must not stand over a window that still looks busy.
            PostCall(receiver_, [this, done = std::move(done), result]() mutable {
                Finished();
                done(std::move(*result));
            });
        });
    }

    // A job runs or its result is not handed over yet.
    bool IsBusy() const { return pending_ > 0; }

    // Connections that jobs use; cancelled by Stop.
    ConnectionCanceller& Connections() { return connections_; }

    // Cancels the running job, drops the queued ones and joins the thread. Called by the
    // destructor at the latest.
    void Stop();

signals:
    void busyChanged(bool busy);

private:
    void Post(std::function<void()> job);
    void Started();
    void Finished();
    void Loop();

    QObject* receiver_; // outlives the thread, which it joins before it goes
    ConnectionCanceller connections_;
    int pending_ = 0; // on the receiver's thread only

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace joltscope
