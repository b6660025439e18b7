#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <memory>

namespace providers {
class ThemeAction;
}
namespace reactive {
class Container;
}

namespace manager {

// Binds the view's text measurer (the kit root's, renewed when the text scale or the theme
// changes) for code without a view (GlobalState::measure()), reports the space every layout gives
// the pages to the theme action, provides the view scope (size and narrow-layout flag, from the
// state) as AppViewScope, and passes the media facts on with a top inset above 0.3 of the
// view's height taken as 20: such an inset is a platform's mistake, not a status bar.
class ThemeManager final : public toolkit::StatefulComponent {
public:
    static constexpr double kLargestTopInsetShare = 0.3;
    static constexpr double kReplacedTopInset = 20;

    ThemeManager(reactive::Container& container, providers::ThemeAction& theme,
                 toolkit::ComponentPtr child)
        : m_container(container), m_theme(theme), m_child(std::move(child))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] providers::ThemeAction& theme() const { return m_theme; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    providers::ThemeAction& m_theme;
    toolkit::ComponentPtr m_child;
};

// Provides the kit's view scope from the view-size, narrow-layout and platform-version holders,
// rebuilding when they change.
class AppViewScope final : public toolkit::StatefulComponent {
public:
    AppViewScope(reactive::Container& container, toolkit::ComponentPtr child)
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
