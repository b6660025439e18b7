#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace manager {

// Publishes in loadedLocaleProvider the locale the view's localizations resolved, after the
// frame that brought it and only while it is still the latest one, so that state code reading
// messages follows what the screens show. Passes its child through.
class LocaleManager final : public toolkit::StatefulComponent {
public:
    LocaleManager(reactive::Container& container, toolkit::ComponentPtr child)
        : m_container(container), m_child(std::move(child))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    toolkit::ComponentPtr m_child;
};

} // namespace manager
