#include "app/core/core_event_manager.h"

#include "app/common/common_print.h"
#include "app/core/core_event_listener.h"

#include "reactive/post.h"

#include <algorithm>
#include <exception>

namespace core {

namespace {

// Hands data to the listener operation its type calls for.
void deliver(CoreEventListener& listener, models::CoreEventData data)
{
    std::visit(
        [&listener](auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, models::Log>)
                listener.onLog(value);
            else if constexpr (std::is_same_v<T, models::Delay>)
                listener.onDelay(value);
            else if constexpr (std::is_same_v<T, models::TrackerInfo>)
                listener.onRequest(value);
            else if constexpr (std::is_same_v<T, models::RequestTraffic>)
                listener.onRequestTraffic(value);
            else if constexpr (std::is_same_v<T, models::DnsQuery>)
                listener.onDns(value);
            else if constexpr (std::is_same_v<T, models::GeoUpdate>)
                listener.onGeoUpdate(value);
            else if constexpr (std::is_same_v<T, models::RouteSnapshot>)
                listener.onRouteChanged(value);
            else if (value.type == models::CoreEventType::Loaded)
                listener.onLoaded(value.text);
            else if (value.type == models::CoreEventType::Crash)
                listener.onCrash(value.text);
            else
                listener.onDialerLoop(value.text);
        },
        data);
}

} // namespace

void CoreEventManager::addListener(std::shared_ptr<CoreEventListener> listener)
{
    Q_ASSERT(listener);
    m_listeners.push_back(std::move(listener));
}

void CoreEventManager::removeListener(const CoreEventListener& listener)
{
    const auto found = std::find_if(m_listeners.begin(), m_listeners.end(),
                                    [&](const auto& held) { return held.get() == &listener; });
    if (found != m_listeners.end())
        m_listeners.erase(found);
}

void CoreEventManager::add(models::CoreEvent event)
{
    m_inbox.push_back(std::move(event));
    if (m_drainScheduled)
        return;
    m_drainScheduled = true;
    reactive::post(this, [this] { drain(); });
}

void CoreEventManager::drain()
{
    m_drainScheduled = false;
    // Events added by a listener during this drain wait for their own turn of the loop.
    std::deque<models::CoreEvent> batch = std::exchange(m_inbox, {});
    for (const models::CoreEvent& event : batch)
        dispatch(event);
}

void CoreEventManager::dispatch(const models::CoreEvent& event)
{
    // A listener that adds or removes listeners does not change who hears this event, and the
    // shares copied here keep every listener it goes to alive until the last one has heard it.
    const std::vector<std::shared_ptr<CoreEventListener>> listeners = m_listeners;
    for (const auto& listener : listeners) {
        try {
            deliver(*listener, models::convertEventData(event));
        } catch (const std::exception& error) {
            common::commonPrint().log("Unable to dispatch Core event " +
                                          std::string(records::toWire(event.type)) + ": " +
                                          error.what(),
                                      models::LogLevel::Error);
        }
    }
}

} // namespace core
