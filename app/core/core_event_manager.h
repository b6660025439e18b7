#pragma once

#include "app/models/core/core_event.h"

#include <QObject>

#include <deque>
#include <vector>

namespace core {

class CoreEventListener;

// The one sink of core events. Events added are dispatched later, from the event loop, in
// the order they were added; each listener gets its own decoded value, and a failure to
// decode or to handle an event is logged for that listener alone.
class CoreEventManager final : public QObject {
    Q_OBJECT
public:
    // The same listener may be registered more than once; it then hears every event as often.
    void addListener(CoreEventListener& listener);
    // Removes the first registration of listener, if any.
    void removeListener(CoreEventListener& listener);

    void add(models::CoreEvent event);

private:
    void drain();
    void dispatch(const models::CoreEvent& event);

    std::vector<CoreEventListener*> m_listeners;
    std::deque<models::CoreEvent> m_inbox;
    bool m_drainScheduled = false;
};

// The installed manager (AppServices owns it; tests install their own through
// common::Installation).
[[nodiscard]] CoreEventManager& coreEventManager();

} // namespace core
