#pragma once

#include "reactive/microtask_queue.h"
#include "reactive/post.h"
#include "reactive/timer_service.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <chrono>
#include <initializer_list>
#include <stdexcept>

namespace test_support {

namespace detail {

inline std::atomic<long>& mainThreadEvents()
{
    static std::atomic<long> count{0};
    return count;
}

// Sees every event Qt delivers, before the receiver does; counts those of the main thread.
inline bool countMainThreadEvent(void**)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread())
        ++mainThreadEvents();
    return false;
}

} // namespace detail

// Runs the event loop until it is idle: a whole turn delivers no event on the main thread
// (posted events, due timers of the loop, socket activity that has arrived), the microtask
// queue is empty, no work under way on another thread will post back (reactive::pendingWork),
// and nothing is due now on the given virtual clocks. After it, what the test set going has
// happened and nothing more will without the test's doing, so a negative assertion checks
// what it says. It cannot see I/O still on its way (a reply not yet written by a server):
// wait for that condition first. The limit is real time and only a guard against a loop that
// never goes idle: reaching it throws.
inline void drainIdle(std::initializer_list<reactive::VirtualTimerService*> clocks = {},
                      std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    QInternal::registerCallback(QInternal::EventNotifyCallback, &detail::countMainThreadEvent);
    struct Unregister {
        ~Unregister()
        {
            QInternal::unregisterCallback(QInternal::EventNotifyCallback,
                                          &detail::countMainThreadEvent);
        }
    } unregister;
    QElapsedTimer elapsed;
    elapsed.start();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (;;) {
        const long before = detail::mainThreadEvents().load();
        QCoreApplication::sendPostedEvents();
        dispatcher->processEvents(QEventLoop::AllEvents);
        bool progressed = detail::mainThreadEvents().load() != before;
        for (reactive::VirtualTimerService* clock : clocks) {
            const std::size_t pending = clock->pendingCount();
            clock->advance(std::chrono::milliseconds(0));
            progressed = progressed || clock->pendingCount() != pending;
        }
        if (reactive::MicrotaskQueue::main().pendingCount() > 0) {
            reactive::MicrotaskQueue::main().drain();
            progressed = true;
        }
        if (!progressed && reactive::pendingWork() == 0)
            return;
        if (elapsed.elapsed() > limit.count())
            throw std::runtime_error("the event loop did not go idle");
        if (!progressed)
            QThread::yieldCurrentThread();
    }
}

} // namespace test_support
