#pragma once

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

namespace reactive {

using Milliseconds = std::chrono::milliseconds;

// A scheduled callback; destroying or cancelling the handle guarantees it will not run. A
// service may pass release, run on cancelling a still pending callback, to free what it holds
// for it at once rather than when it falls due.
class TimerHandle final {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::shared_ptr<bool> pending, std::function<void()> release = {})
        : m_pending(std::move(pending)), m_release(std::move(release))
    {}
    TimerHandle(TimerHandle&&) noexcept = default;
    TimerHandle& operator=(TimerHandle&& other) noexcept;
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;
    ~TimerHandle() { cancel(); }

    void cancel();
    [[nodiscard]] bool isPending() const { return m_pending && *m_pending; }

private:
    std::shared_ptr<bool> m_pending;
    std::function<void()> m_release;
};

// The source of time and timers for everything whose behaviour depends on time, so that
// tests run on a virtual clock. Callbacks run on the thread that owns the service (the main
// thread), never re-entrantly from schedule().
class TimerService {
public:
    virtual ~TimerService() = default;

    // Monotonic time since an arbitrary origin.
    [[nodiscard]] virtual Milliseconds now() const = 0;
    // Runs callback once after delay (zero means on the next turn of the event loop).
    [[nodiscard]] virtual TimerHandle schedule(Milliseconds delay,
                                               std::function<void()> callback) = 0;

    // Completes after delay; the awaiting coroutine resumes from the event loop.
    QCoro::Task<void> sleep(Milliseconds delay);

    // The process-wide service on Qt's timers. Tests pass a VirtualTimerService instead.
    static TimerService& system();
};

// A clock that moves only when told to. Timers fire in due order during advance(), each
// seeing now() equal to its due time; ties fire in scheduling order.
class VirtualTimerService final : public TimerService {
public:
    VirtualTimerService();
    ~VirtualTimerService() override;

    [[nodiscard]] Milliseconds now() const override { return m_now; }
    [[nodiscard]] TimerHandle schedule(Milliseconds delay, std::function<void()> callback) override;

    // Moves the clock forward by step, firing every timer that falls due, including timers
    // scheduled by the callbacks themselves within the step.
    void advance(Milliseconds step);
    // Fires timers until none is left or the limit is reached; returns how far time moved.
    Milliseconds runUntilIdle(Milliseconds limit = std::chrono::hours(24));
    [[nodiscard]] std::size_t pendingCount() const;

private:
    struct Entry;
    bool fireNext(Milliseconds until);

    Milliseconds m_now{0};
    std::uint64_t m_sequence = 0;
    std::vector<std::unique_ptr<Entry>> m_entries;
};

} // namespace reactive
