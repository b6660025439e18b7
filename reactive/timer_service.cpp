/*
 * Runs callbacks after a delay, either from Qt's event loop or on a clock that its user moves by
 * hand. Both services share a flag with the TimerHandle they return: it is true until the callback
 * fires or is cancelled, so whichever comes first wins. On the application's thread the Qt service
 * keeps callbacks in a host object; the virtual one keeps them in a list that fireNext() works
 * through in due order. sleep() builds on schedule() and so works with either.
 */
#include "reactive/timer_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <unordered_map>

namespace reactive {

TimerHandle& TimerHandle::operator=(TimerHandle&& other) noexcept
{
    if (this != &other) {
        cancel();
        m_pending = std::move(other.m_pending);
        m_release = std::move(other.m_release);
    }
    return *this;
}

void TimerHandle::cancel()
{
    // The flag is false once the callback has fired, so release runs only for a timer still
    // waiting. Otherwise it could stop a newer timer to which Qt gave the same id.
    if (m_pending && *m_pending) {
        *m_pending = false;
        if (m_release)
            m_release();
    }
    m_pending.reset();
    m_release = {};
}

QCoro::Task<void> TimerService::sleep(Milliseconds delay)
{
    struct Awaiter {
        TimerService& service;
        Milliseconds delay;
        // Lives in the coroutine frame, so destroying a sleeping coroutine cancels the timer and
        // the dead frame is never resumed.
        TimerHandle handle;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiting)
        {
            handle = service.schedule(delay, [waiting] { waiting.resume(); });
        }
        void await_resume() const noexcept {}
    };
    co_await Awaiter{*this, delay, {}};
}

namespace {

// Runs the main thread's timers from one object. A QTimer of its own would cost each timer an
// object, a connection and a guard, and most timers are a call's time-out, cancelled long
// before they fall due.
class TimerHost final : public QObject {
public:
    using QObject::QObject;

    int start(Milliseconds delay, Qt::TimerType type, std::function<void()> callback)
    {
        const int id = startTimer(delay, type);
        if (id != 0)
            m_callbacks.emplace(id, std::move(callback));
        return id;
    }

    void cancel(int id)
    {
        if (m_callbacks.erase(id) > 0)
            killTimer(id);
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        const auto found = m_callbacks.find(event->timerId());
        if (found == m_callbacks.end())
            return;
        // Qt timers repeat until killed. The callback is also moved out and its entry erased
        // before the call, since it may start or cancel timers and so change the map.
        killTimer(found->first);
        const std::function<void()> callback = std::move(found->second);
        m_callbacks.erase(found);
        callback();
    }

private:
    std::unordered_map<int, std::function<void()>> m_callbacks;
};

class SystemTimerService final : public TimerService {
public:
    SystemTimerService() { m_elapsed.start(); }

    Milliseconds now() const override { return Milliseconds(m_elapsed.elapsed()); }

    TimerHandle schedule(Milliseconds delay, std::function<void()> callback) override
    {
        auto pending = std::make_shared<bool>(true);
        auto once = [pending, callback = std::move(callback)] {
            if (!*pending)
                return;
            *pending = false;
            callback();
        };
        QCoreApplication* const application = QCoreApplication::instance();
        if (!application || QThread::currentThread() != application->thread()) {
            QTimer::singleShot(delay, application, std::move(once));
            // Without a release, cancelling only clears the flag; the Qt timer still falls due,
            // and once then returns early.
            return TimerHandle(pending);
        }
        // On the owning thread a cancelled timer is stopped and forgotten at once: a call's
        // time-out is cancelled long before it falls due, and a timer left running would
        // live on until then.
        TimerHost& host = hostOf(*application);
        // The precision QTimer::singleShot would choose.
        const Qt::TimerType type =
            delay >= std::chrono::seconds(2) ? Qt::CoarseTimer : Qt::PreciseTimer;
        const int id = host.start(std::max(delay, Milliseconds(0)), type, std::move(once));
        // The handle may outlive the application and with it the host; the QPointer is null by
        // then and cancelling touches nothing.
        return TimerHandle(pending, [host = QPointer<TimerHost>(&host), id] {
            if (host)
                host->cancel(id);
        });
    }

private:
    // One host per application, ending with it like the timers it runs.
    TimerHost& hostOf(QCoreApplication& application)
    {
        // The application owns the host as its child, so m_host turns null when that application
        // ends, and the next call creates a host for the current one.
        if (!m_host || m_host->parent() != &application)
            m_host = new TimerHost(&application);
        return *m_host;
    }

    QElapsedTimer m_elapsed;
    QPointer<TimerHost> m_host;
};

} // namespace

TimerService& TimerService::system()
{
    static SystemTimerService service;
    return service;
}

struct VirtualTimerService::Entry {
    Milliseconds due;
    std::uint64_t sequence;
    std::shared_ptr<bool> pending;
    std::function<void()> callback;
};

// Defined here because destroying the unique_ptr elements needs the complete Entry, which the
// header only declares.
VirtualTimerService::VirtualTimerService() = default;
VirtualTimerService::~VirtualTimerService() = default;

TimerHandle VirtualTimerService::schedule(Milliseconds delay, std::function<void()> callback)
{
    auto pending = std::make_shared<bool>(true);
    // A negative delay counts as zero: at 100 ms, a delay of -5 falls due at 100, never in the
    // past.
    m_entries.push_back(std::make_unique<Entry>(Entry{m_now + std::max(delay, Milliseconds(0)),
                                                      m_sequence++, pending, std::move(callback)}));
    return TimerHandle(pending);
}

bool VirtualTimerService::fireNext(Milliseconds until)
{
    std::erase_if(m_entries, [](const auto& entry) { return !*entry->pending; });
    auto next =
        std::min_element(m_entries.begin(), m_entries.end(), [](const auto& a, const auto& b) {
            return std::tie(a->due, a->sequence) < std::tie(b->due, b->sequence);
        });
    if (next == m_entries.end() || (*next)->due > until)
        return false;
    // Taken out of the list before the call, because the callback may schedule timers and
    // reallocate m_entries. The clock moves first too, so a delay given in the callback counts
    // from this due time.
    std::unique_ptr<Entry> entry = std::move(*next);
    m_entries.erase(next);
    m_now = std::max(m_now, entry->due);
    *entry->pending = false;
    entry->callback();
    return true;
}

void VirtualTimerService::advance(Milliseconds step)
{
    // Fixed before anything fires, as callbacks move m_now. From 0, advance(100) fires a timer due
    // at 30; if that schedules another 50 later, it fires at 80 in the same call, and the clock
    // ends at 100.
    const Milliseconds until = m_now + step;
    while (fireNext(until)) {
    }
    m_now = until;
}

Milliseconds VirtualTimerService::runUntilIdle(Milliseconds limit)
{
    const Milliseconds start = m_now;
    while (fireNext(start + limit)) {
    }
    // Unlike advance(), the clock stays at the last timer fired: with timers at 40 and 90 and a
    // limit of 60, this returns 40 and leaves the second pending.
    return m_now - start;
}

std::size_t VirtualTimerService::pendingCount() const
{
    // Cancelled entries stay in the list until the next fireNext(), so its size would count too
    // many.
    return std::count_if(m_entries.begin(), m_entries.end(),
                         [](const auto& entry) { return *entry->pending; });
}

} // namespace reactive
