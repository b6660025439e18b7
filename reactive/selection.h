#pragma once

#include <type_traits>
#include <utility>

namespace reactive {

// A projection of a holder's value: watching or listening to it reacts only when the projected
// part changes (by ==). Made by holder.select(projection) and used in the same expression, e.g.
// ref.watch(patchProvider.select([](const Patch& p) { return p.mode; })).
template <typename Handle, typename Projection>
struct Selection {
    using SourceValue = typename Handle::Value;
    using Value = std::decay_t<std::invoke_result_t<const Projection&, const SourceValue&>>;

    // Definitions are not copyable (their address is their identity); family members are.
    std::conditional_t<std::is_copy_constructible_v<Handle>, Handle, const Handle&> source;
    Projection project;
};

template <typename Derived>
class Selectable {
public:
    template <typename Projection>
    [[nodiscard]] Selection<Derived, Projection> select(Projection project) const
    {
        return {static_cast<const Derived&>(*this), std::move(project)};
    }
};

namespace detail {
template <typename T>
inline constexpr bool isSelection = false;
template <typename Handle, typename Projection>
inline constexpr bool isSelection<Selection<Handle, Projection>> = true;
} // namespace detail

} // namespace reactive
