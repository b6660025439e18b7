#pragma once

#include "app/ui/holder_watches.h"

#include "reactive/container.h"
#include "reactive/subscription.h"
#include "toolkit/widgets/state_lifetime.h"

#include <cassert>
#include <concepts>
#include <utility>

namespace ui {

// The state of a screen, the one way a screen reads the application state. The component names
// the container through container(); the container outlives the state.
//
// - watch(holder) in build returns the value now and rebuilds the state when it changes (see
//   HolderWatches for which watches last). A type that hides its holder (a row's selector) is
//   watched through its watchIn(HolderWatches&, Container&).
// - listen(holder, onChange) in initState or later, never in build, for side effects.
// - alive() (from the lifetime base) before a coroutine's first co_await, checked after each.
// Every watch and listen ends with the state, before its dispose.
template <typename C>
class ScreenState : public toolkit::StateLifetime<C> {
protected:
    [[nodiscard]] reactive::Container& container() const { return this->component().container(); }

    template <typename Handle>
    [[nodiscard]] auto watch(const Handle& handle)
    {
        // A builder handed to a list or a layout runs later, in another element's build: such a
        // part is a ui::Watch of its own.
        assert(this->isBuilding() && "watch is read in this state's build; listen otherwise");
        if constexpr (requires { handle.watchIn(m_watches, container()); })
            return handle.watchIn(m_watches, container());
        else
            return m_watches.watch(container(), handle);
    }

    // onChange(const V* previous, const V& next) after each settled change; with Fire::Immediately
    // also at once, with a null previous. A controller the state owns (a Listenable) takes the
    // lifetime base's listen instead, which a deduced holder would otherwise shadow.
    template <typename Handle, typename OnChange>
    requires(!std::derived_from<Handle, toolkit::Listenable>) void listen(
        const Handle& handle, OnChange onChange, reactive::Fire fire = reactive::Fire::Later)
    {
        assert(!this->isBuilding() && "listen is for side effects: watch in build instead");
        this->hold(container().listen(handle, std::move(onChange), fire));
    }
    using toolkit::StateLifetime<C>::listen;

private:
    void didBuild() final { m_watches.buildFinished(); }
    void endLifetime() final
    {
        m_watches.clear();
        toolkit::StateLifetime<C>::endLifetime();
    }

    HolderWatches m_watches{[this] { this->setState(); }};
};

} // namespace ui
