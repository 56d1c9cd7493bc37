// The recorder connections that work on other threads is using, so that the owner can end
// that work at once: cancelling closes every one of them, which ends a command waiting for its
// reply, and refuses connections that come later.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "core/device/device_com_base.h"

namespace joltscope {

class ConnectionCanceller {
public:
    // Keeps device to be closed on cancelling; false, keeping nothing, when already cancelled.
    // Call it before opening the connection, and Cancelled() once it is open.
    bool Track(const std::shared_ptr<CDeviceComBase>& device);
    bool Cancelled() const;
    // Refuses further connections and closes the tracked ones still alive. Any thread.
    void CancelAll();

private:
    mutable std::mutex mutex_;
    bool cancelled_ = false;
    std::vector<std::weak_ptr<CDeviceComBase>> tracked_;
};

} // namespace joltscope
