#pragma once

#include "app/ui/screen_state.h"

#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace ui {

template <typename T>
class WatchState;

// A subtree built from one holder or selection: it rebuilds when that value changes and at no
// other change, and nothing around it rebuilds with it. A holder is kept by reference (holders
// are program-wide definitions), a family member or a selection by value. The container
// outlives the component.
template <typename T>
class Watch final : public toolkit::StatefulComponent {
public:
    using Builder = std::function<toolkit::ComponentPtr(toolkit::BuildContext&, const T&)>;

    template <typename Handle>
    Watch(reactive::Container& container, const Handle& handle, Builder builder,
          toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container),
          m_read([held = keep(handle)](WatchState<T>& state) { return state.read(unwrap(held)); }),
          m_builder(std::move(builder))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override
    {
        return std::make_unique<WatchState<T>>();
    }

private:
    friend class WatchState<T>;

    template <typename Handle>
    static auto keep(const Handle& handle)
    {
        if constexpr (std::is_copy_constructible_v<Handle>)
            return handle;
        else
            return std::cref(handle);
    }
    template <typename Held>
    static const auto& unwrap(const Held& held)
    {
        if constexpr (requires { held.get(); })
            return held.get();
        else
            return held;
    }

    reactive::Container& m_container;
    std::function<T(WatchState<T>&)> m_read;
    Builder m_builder;
};

template <typename T>
class WatchState final : public ScreenState<Watch<T>> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Watch<T>& watched = this->component();
        return watched.m_builder(context, watched.m_read(*this));
    }

private:
    friend class Watch<T>;

    template <typename Handle>
    T read(const Handle& handle)
    {
        return T(this->watch(handle));
    }
};

} // namespace ui
