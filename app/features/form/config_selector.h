#pragma once

#include "app/ui/holder_watches.h"

#include "reactive/container.h"
#include "reactive/provider.h"
#include "reactive/selection.h"
#include "reactive/subscription.h"

#include <functional>
#include <utility>

namespace features::form {

// One value selected from a state holder, with the holder's type forgotten, so that rows over
// different holders are one component type. Made from a selection such as
// networkSettingProvider.select([](const NetworkProps& p) { return p.systemProxy; }); the
// holder it names must outlive the selector (holders are program-wide definitions).
template <typename T>
class ConfigSelector final {
public:
    // Not explicit: rows are given a selection where a selector is expected.
    template <typename Handle, typename Projection>
    ConfigSelector(reactive::Selection<Handle, Projection> selection)
        : m_read(
              [selection](reactive::Container& container) { return T(container.read(selection)); }),
          m_watch([selection](ui::HolderWatches& watches, reactive::Container& container) {
              return T(watches.watch(container, selection));
          }),
          m_listen([selection](reactive::Container& container, std::function<void()> changed) {
              return container.listen(selection, [changed = std::move(changed)](
                                                     const auto*, const auto&) { changed(); });
          })
    {}

    // A whole holder: its own change test is the only one, and no copy of its value is kept to
    // compare with: for a list of many thousand items that saves two copies and a compare on
    // every change.
    template <typename Value>
    ConfigSelector(const reactive::Provider<Value>& holder)
        : m_read([&holder](reactive::Container& container) { return T(container.read(holder)); }),
          m_watch([&holder](ui::HolderWatches& watches, reactive::Container& container) {
              return T(watches.watch(container, holder));
          }),
          m_listen([&holder](reactive::Container& container, std::function<void()> changed) {
              return container.listen(
                  holder, [changed = std::move(changed)](const auto*, const auto&) { changed(); });
          })
    {}

    [[nodiscard]] T read(reactive::Container& container) const { return m_read(container); }
    // What a screen's watch(selector) calls: the value now, watched by the screen's build.
    [[nodiscard]] T watchIn(ui::HolderWatches& watches, reactive::Container& container) const
    {
        return m_watch(watches, container);
    }
    // `changed` runs after each settled change of the selected value, never for a change of
    // another part of the holder.
    [[nodiscard]] reactive::Subscription listen(reactive::Container& container,
                                                std::function<void()> changed) const
    {
        return m_listen(container, std::move(changed));
    }

private:
    std::function<T(reactive::Container&)> m_read;
    std::function<T(ui::HolderWatches&, reactive::Container&)> m_watch;
    std::function<reactive::Subscription(reactive::Container&, std::function<void()>)> m_listen;
};

} // namespace features::form
