#include "reactive/timer_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>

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
        TimerHandle handle;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiting)
        {
            handle = service.schedule(delay, [waiting] { waiting.resume(); });
        }
        void await_resume() const noexcept {}
    };
    // Named, because GCC 12 destroys an aggregate temporary inside a co_await expression twice.
    Awaiter awaiter{*this, delay, {}};
    co_await std::move(awaiter);
}

namespace {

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
            return TimerHandle(pending);
        }
        // On the owning thread a cancelled timer is stopped and freed at once: a call's
        // time-out is cancelled long before it falls due, and a timer left running would
        // live on until then.
        auto* timer = new QTimer(application);
        timer->setSingleShot(true);
        // The precision QTimer::singleShot would choose.
        timer->setTimerType(delay >= std::chrono::seconds(2) ? Qt::CoarseTimer : Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, once = std::move(once)] {
            timer->deleteLater();
            once();
        });
        timer->start(std::max(delay, Milliseconds(0)));
        return TimerHandle(pending, [timer = QPointer<QTimer>(timer)] { delete timer.data(); });
    }

private:
    QElapsedTimer m_elapsed;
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

VirtualTimerService::VirtualTimerService() = default;
VirtualTimerService::~VirtualTimerService() = default;

TimerHandle VirtualTimerService::schedule(Milliseconds delay, std::function<void()> callback)
{
    auto pending = std::make_shared<bool>(true);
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
    std::unique_ptr<Entry> entry = std::move(*next);
    m_entries.erase(next);
    m_now = std::max(m_now, entry->due);
    *entry->pending = false;
    entry->callback();
    return true;
}

void VirtualTimerService::advance(Milliseconds step)
{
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
    return m_now - start;
}

std::size_t VirtualTimerService::pendingCount() const
{
    return std::count_if(m_entries.begin(), m_entries.end(),
                         [](const auto& entry) { return *entry->pending; });
}

} // namespace reactive
