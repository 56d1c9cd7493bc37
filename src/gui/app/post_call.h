// Hands a call from a worker thread to the thread of a window: the call runs there, from its
// event loop. Every hand-over from our worker threads to the windows goes through PostCall.
#pragma once

#include <QMetaObject>
#include <QObject>

#include <utility>

#include "core/common/thread_sanitizer.h"

#ifdef JOLTSCOPE_THREAD_SANITIZER
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace joltscope {
namespace detail {

// Qt's event queue orders the posting thread's writes before the call, and its reference count
// orders the call before the copy goes, on whichever thread lets go of it last. ThreadSanitizer
// sees neither, as Qt is not built for it, so this mark tells it: each copy of the call is
// released once made and once run, and acquired before it runs and as it goes. Outside that
// build the mark is empty and costs nothing.
class HandOverMark {
public:
    HandOverMark() = default;
    HandOverMark(HandOverMark&&) noexcept { Release(); }
    HandOverMark(const HandOverMark&) { Release(); }
    HandOverMark& operator=(const HandOverMark&) = delete;
    ~HandOverMark() { Acquire(); }

    void Acquire() {
#ifdef JOLTSCOPE_THREAD_SANITIZER
        __tsan_acquire(this);
#endif
    }
    void Release() {
#ifdef JOLTSCOPE_THREAD_SANITIZER
        __tsan_release(this);
#endif
    }
};

template <class Call> class HandedOverCall {
public:
    explicit HandedOverCall(Call call)
        : call_(std::move(call)) {}

    void operator()() {
        mark_.Acquire();
        call_();
        mark_.Release();
    }

private:
    Call call_;
    HandOverMark mark_; // last, so that it is made after and destroyed before the call
};

} // namespace detail

// Runs call() on the thread of receiver, queued; dropped if receiver goes first.
template <class Call> void PostCall(QObject* receiver, Call call) {
    QMetaObject::invokeMethod(receiver, detail::HandedOverCall<Call>(std::move(call)),
                              Qt::QueuedConnection);
}

} // namespace joltscope
