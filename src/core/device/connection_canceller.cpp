/*
 * Tracks recorder connections through weak references so one call can close every one still alive
 * and make every later Track fail.
 */
#include "core/device/connection_canceller.h"

#include <algorithm>

namespace joltscope {

bool ConnectionCanceller::Track(const std::shared_ptr<CDeviceComBase>& device) {
    std::scoped_lock lock(mutex_);
    if (cancelled_)
        return false;
    std::erase_if(tracked_, [](const auto& weak) { return weak.expired(); });
    tracked_.push_back(device);
    return true;
}

bool ConnectionCanceller::Cancelled() const {
    std::scoped_lock lock(mutex_);
    return cancelled_;
}

void ConnectionCanceller::CancelAll() {
    std::vector<std::weak_ptr<CDeviceComBase>> tracked;
    {
        std::scoped_lock lock(mutex_);
        cancelled_ = true;
        // The connections are closed after the lock is released, because Close joins a reader
        // thread and can wait for a command.
        tracked.swap(tracked_);
    }
    for (const auto& weak : tracked) {
        if (const auto device = weak.lock())
            device->Close();
    }
}

} // namespace joltscope
