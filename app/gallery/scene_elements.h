#pragma once

#include "toolkit/widgets/element.h"
#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <functional>

namespace ui::gallery {

// Every element below `at`, parents before their children.
void visitBelow(toolkit::Element& at, const std::function<void(toolkit::Element&)>& each);

// The state of type S first met below `at`.
template <typename S>
S* stateBelow(toolkit::Element& at)
{
    S* found = nullptr;
    visitBelow(at, [&found](toolkit::Element& child) {
        if (auto* stateful = dynamic_cast<toolkit::StatefulElement*>(&child); stateful && !found)
            found = dynamic_cast<S*>(&stateful->state());
    });
    return found;
}

// Presses the form row of that title below `at`, as a tap on it does; nothing when none is there
// or it takes no press.
void pressFormRow(toolkit::Element& at, const QString& title);

// Runs what database threads, file workers and queued continuations send back until nothing is
// left to arrive (at most 20 s), for scenes over a real state layer.
void letTheWorkArrive();

} // namespace ui::gallery
