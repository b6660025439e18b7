#pragma once

#include "app/models/core/core_event.h"

#include <QObject>

#include <deque>
#include <memory>
#include <vector>

namespace core {

class CoreEventListener;

// The one sink of core events. Events added are dispatched later, from the event loop, in
// the order they were added; each listener gets its own decoded value, and a failure to
// decode or to handle an event is logged for that listener alone. An event goes to the
// listeners registered when its dispatch began: one removed during the dispatch still hears
// it, and the dispatch holds a share of every listener it will call, so one that another
// listener removes and lets go of ends only when the dispatch does.
class CoreEventManager final : public QObject {
    Q_OBJECT
public:
    // The same listener may be registered more than once; it then hears every event as often.
    void addListener(std::shared_ptr<CoreEventListener> listener);
    // Removes the first registration of listener, if any.
    void removeListener(const CoreEventListener& listener);

    void add(models::CoreEvent event);

private:
    void drain();
    void dispatch(const models::CoreEvent& event);

    std::vector<std::shared_ptr<CoreEventListener>> m_listeners;
    std::deque<models::CoreEvent> m_inbox;
    bool m_drainScheduled = false;
};

} // namespace core
