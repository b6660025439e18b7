#pragma once

#include "reactive/microtask_queue.h"
#include "reactive/post.h"
#include "reactive/timer_service.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QThread>

#include <chrono>
#include <initializer_list>
#include <stdexcept>

namespace test_support {

namespace detail {

// Counts the events delivered on the main thread through an application event filter, which sees
// every event of a main-thread object and whose list only the main thread reads or changes. Qt's
// internal event callback is no substitute: every thread reads its list, without a lock, at each
// event it delivers, so adding or removing one while another thread delivers events (a network
// manager's transfer thread) can free the list under that thread.
class MainThreadEventCounter final : public QObject {
public:
    MainThreadEventCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~MainThreadEventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    [[nodiscard]] long count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        ++m_count;
        return false;
    }

private:
    long m_count = 0;
};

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
    const detail::MainThreadEventCounter events;
    QElapsedTimer elapsed;
    elapsed.start();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (;;) {
        const long before = events.count();
        QCoreApplication::sendPostedEvents();
        dispatcher->processEvents(QEventLoop::AllEvents);
        bool progressed = events.count() != before;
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
