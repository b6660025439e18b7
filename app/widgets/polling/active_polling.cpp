/*
 * Runs a host's poll again and again while its page is active, the app is resumed and the host
 * allows it. Changes of these conditions lead to sync, which starts or stops a chain of poll,
 * wait, poll. Each chain carries a generation number, so a late timer or poll result from a
 * stopped chain is recognised and dropped. Callbacks that may outlive the object hold a weak
 * handle to m_alive and test it before they touch any member.
 */
#include "app/widgets/polling/active_polling.h"

#include "app/common/common_print.h"
#include "lumiq_ui/kit/inherited.h"
#include "reactive/failure_report.h"
#include "reactive/spawn.h"
#include "reactive/timer_service.h"
#include "toolkit/foundation/value_notifier.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/view_scope.h"

#include <exception>

namespace widgets {

ActivePollingMixin::ActivePollingMixin(toolkit::State& state, PollingHost host)
    : m_state(state), m_host(std::move(host))
{}

ActivePollingMixin::~ActivePollingMixin() = default;

void ActivePollingMixin::initState()
{
    m_state.scheduler().addPostFrameCallback(
        [this, alive = std::weak_ptr(m_alive)](toolkit::FrameTime) {
            // The weak handle has to be tested first, since m_state may only be used while this
            // object exists.
            if (!alive.expired() && m_state.isMounted())
                sync();
        });
}

void ActivePollingMixin::didChangeDependencies()
{
    toolkit::BuildContext& context = m_state.context();
    if (!m_lifecycleSubscription.isActive()) {
        m_lifecycle = toolkit::ViewScope::of(context).lifecycle;
        // Without a lifecycle to listen to, the app counts as resumed.
        m_resumed = !m_lifecycle || m_lifecycle->value() == toolkit::AppLifecycleState::Resumed;
        if (m_lifecycle)
            m_lifecycleSubscription =
                toolkit::ListenerSubscription(*m_lifecycle, [this] { lifecycleChanged(); });
    }
    const bool active =
        lumiq::PageActivityScope::isActiveOf(context) && toolkit::TickerMode::isEnabled(context);
    if (active != m_active) {
        m_active = active;
        sync();
    }
}

void ActivePollingMixin::dispose()
{
    m_lifecycleSubscription.reset();
    m_resumed = false;
    m_disposed = true;
    stop();
    // Expires the weak handles, so a poll still in flight returns without touching this object.
    m_alive.reset();
}

void ActivePollingMixin::lifecycleChanged()
{
    const bool resumed = m_lifecycle->value() == toolkit::AppLifecycleState::Resumed;
    if (resumed == m_resumed)
        return;
    // Taken before m_resumed changes, so backInFront runs only when the return makes polling
    // possible again. It runs ahead of sync, and so before the new chain's first poll.
    const bool couldPoll = canPoll();
    m_resumed = resumed;
    if (!couldPoll && canPoll() && m_host.backInFront)
        m_host.backInFront();
    sync();
}

bool ActivePollingMixin::canPoll() const
{
    return !m_disposed && m_state.isMounted() && m_resumed && m_active &&
           (!m_host.mayPoll || m_host.mayPoll());
}

bool ActivePollingMixin::isCurrent(int generation) const
{
    return canPoll() && m_running && generation == m_generation;
}

void ActivePollingMixin::sync()
{
    if (canPoll())
        start();
    else
        stop();
}

void ActivePollingMixin::start()
{
    if (!canPoll() || m_running)
        return;
    // Set before the first poll, because isCurrent requires it.
    m_running = true;
    const int generation = ++m_generation;
    if (m_host.pollsAtStart)
        pollOnce(generation);
    else
        scheduleNext(generation);
}

void ActivePollingMixin::stop()
{
    // A stopped chain stays stopped: nothing of it may reach a later one.
    if (m_running)
        ++m_generation;
    m_running = false;
    m_timer.cancel();
}

void ActivePollingMixin::scheduleNext(int generation)
{
    m_timer = m_state.scheduler().timers().schedule(
        m_host.interval(), [this, generation, alive = std::weak_ptr(m_alive)] {
            if (alive.expired())
                return;
            // The timer has fired, so its handle is dropped before the poll can schedule the next
            // one.
            m_timer = {};
            if (isCurrent(generation))
                pollOnce(generation);
        });
}

void ActivePollingMixin::pollOnce(int generation)
{
    reactive::spawn(runPoll(generation), m_host.name + " poll");
}

QCoro::Task<void> ActivePollingMixin::runPoll(int generation)
{
    const std::weak_ptr<Token> alive = m_alive;
    // Lets the host's poll ask, after each wait of its own, whether its result is still wanted.
    std::function<bool()> current = [this, alive, generation] {
        return !alive.expired() && isCurrent(generation);
    };
    std::exception_ptr failure;
    try {
        QCoro::Task<void> poll = m_host.poll(std::move(current));
        co_await std::move(poll);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // The object may have gone during the wait, so this comes before any use of a member; a
    // failure that arrives after that is dropped.
    if (alive.expired())
        co_return;
    if (failure) {
        if (!m_host.logger)
            std::rethrow_exception(failure);
        // With a logger a failure costs just one poll, as the next is still scheduled below.
        m_host.logger->log(m_host.name + " poll error: " + reactive::describeError(failure),
                           models::LogLevel::Warning);
    }
    // The interval counts from the end of a poll, so polls of one chain never overlap, however
    // long one takes.
    if (isCurrent(generation))
        scheduleNext(generation);
}

} // namespace widgets
