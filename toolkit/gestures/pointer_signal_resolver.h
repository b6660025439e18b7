#pragma once

#include "toolkit/gestures/pointer_event.h"

#include <functional>

namespace toolkit {

// Lets exactly one of the boxes under a wheel turn or a trackpad pan handle it: while the
// signal is dispatched, each interested box registers a handler; the first to register, the
// deepest, is the one run when the dispatch is over.
class PointerSignalResolver final {
public:
    using Handler = std::function<void(const PointerEvent&)>;

    // Offers a handler for the signal being dispatched, as the registering box saw it; the
    // handler later receives events in that box's coordinates. Later offers are ignored.
    void registerHandler(const PointerEvent& localEvent, Handler handler);
    // Runs the chosen handler, if any, and forgets it; returns whether one ran.
    bool resolve(const PointerEvent& event);
    // Takes the chosen handler instead of running it: a trackpad pan keeps it for its updates.
    [[nodiscard]] Handler take();

private:
    Handler m_handler;
};

} // namespace toolkit
