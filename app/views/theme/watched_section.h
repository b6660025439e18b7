/*
 * Ties a part of the page to one watched value of any readable handle. The constructor turns the
 * handle into two functions, one that reads the value and one that listens to it, so the class
 * depends on the value's type alone. The state listens from its start to its disposal; a change
 * only asks for a rebuild, and build then reads the value afresh.
 */
#pragma once

#include "reactive/container.h"
#include "reactive/subscription.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace views {

// A section of the theme page built from one watched value: it rebuilds when that value
// changes and at no other change of the settings. The container and the holder outlive it.
template <typename T>
class WatchedSection final : public toolkit::StatefulComponent {
public:
    using Builder = std::function<toolkit::ComponentPtr(toolkit::BuildContext&, const T&)>;

    // A holder is kept by reference (holders are program-wide definitions), a selection by value.
    template <typename Handle>
    WatchedSection(reactive::Container& container, const Handle& handle, Builder builder)
        : m_container(container), m_read([held = keep(handle)](reactive::Container& from) {
              return T(from.read(unwrap(held)));
          }),
          m_listen([held = keep(handle)](reactive::Container& from, std::function<void()> changed) {
              return from.listen(unwrap(held), [changed = std::move(changed)](
                                                   const auto*, const auto&) { changed(); });
          }),
          m_builder(std::move(builder))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    template <typename>
    friend class WatchedSectionState;

    // std::function needs a callable that can be copied, so a handle that can't be is wrapped in
    // std::cref, which can. Such a handle must outlive the section.
    template <typename Handle>
    static auto keep(const Handle& handle)
    {
        if constexpr (std::is_copy_constructible_v<Handle>)
            return handle;
        else
            return std::cref(handle);
    }
    // Undoes keep: a reference wrapper is recognised by its get(). A handle kept by value must
    // have no get() of its own, or that would be called instead.
    template <typename Held>
    static const auto& unwrap(const Held& held)
    {
        if constexpr (requires { held.get(); })
            return held.get();
        else
            return held;
    }

    reactive::Container& m_container;
    std::function<T(reactive::Container&)> m_read;
    std::function<reactive::Subscription(reactive::Container&, std::function<void()>)> m_listen;
    Builder m_builder;
};

template <typename T>
class WatchedSectionState final : public toolkit::StateOf<WatchedSection<T>> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const WatchedSection<T>& section = this->component();
        return section.m_builder(context, section.m_read(section.m_container));
    }

protected:
    void initState() override
    {
        const WatchedSection<T>& section = this->component();
        // The listener holds `this`, so the subscription must not outlast the state; dispose
        // replaces it with an empty one.
        m_watcher = section.m_listen(section.m_container, [this] { this->setState(); });
    }
    void dispose() override { m_watcher = {}; }

private:
    reactive::Subscription m_watcher;
};

template <typename T>
std::unique_ptr<toolkit::State> WatchedSection<T>::createState() const
{
    return std::make_unique<WatchedSectionState<T>>();
}

} // namespace views
