#pragma once

#include "reactive/container.h"
#include "reactive/selection.h"
#include "reactive/subscription.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace ui {

// The holders one state's build watched, each listened to once. What a build watches is what
// the state depends on: a holder that the last finished build did not watch is let go after it,
// so a watch under a condition, or of another family member, follows the build. A selection is
// known by its holder and the type of its projection; one whose projection captures values
// (which may differ from build to build) is listened to again at each build.
class HolderWatches final {
public:
    // `changed` runs after each settled change of a watched value.
    explicit HolderWatches(std::function<void()> changed) : m_changed(std::move(changed)) {}
    HolderWatches(const HolderWatches&) = delete;
    HolderWatches& operator=(const HolderWatches&) = delete;

    // The value now; listens to the holder from its first watch on.
    template <typename Handle>
    [[nodiscard]] auto watch(reactive::Container& from, const Handle& handle);

    void buildFinished()
    {
        std::erase_if(m_watched, [](const Watched& watched) { return !watched.inLastBuild; });
        for (Watched& watched : m_watched)
            watched.inLastBuild = false;
    }
    // Ends every listener, the latest first.
    void clear()
    {
        while (!m_watched.empty())
            m_watched.pop_back();
    }

private:
    struct Watched {
        const void* element;
        std::type_index handle;
        reactive::Subscription subscription;
        bool inLastBuild;
    };

    std::function<void()> m_changed;
    std::vector<Watched> m_watched;
};

template <typename Handle>
auto HolderWatches::watch(reactive::Container& from, const Handle& handle)
{
    // One operation around finding and listening, so that an auto-dispose holder found here is
    // still the one the listener keeps.
    reactive::detail::Graph::Operation operation(from.graph());
    const void* element = nullptr;
    if constexpr (reactive::detail::isSelection<Handle>)
        element = &handle.source.elementIn(from);
    else
        element = &handle.elementIn(from);
    const std::type_index kind(typeid(Handle));
    // A projection with captures may differ from the last build's, and one build may watch the
    // same holder through several of them: each gets an entry of its own, listened to anew.
    constexpr bool capturing = [] {
        if constexpr (reactive::detail::isSelection<Handle>)
            return !std::is_empty_v<decltype(Handle::project)>;
        else
            return false;
    }();
    auto found = std::find_if(m_watched.begin(), m_watched.end(), [&](const Watched& watched) {
        return watched.element == element && watched.handle == kind &&
               !(capturing && watched.inLastBuild);
    });
    auto listen = [&] {
        return from.listen(handle, [this](const auto*, const auto&) { m_changed(); });
    };
    if (found == m_watched.end()) {
        m_watched.push_back({element, kind, listen(), true});
    } else {
        found->inLastBuild = true;
        if constexpr (capturing)
            found->subscription = listen();
    }
    return from.read(handle);
}

} // namespace ui
