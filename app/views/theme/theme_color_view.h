#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::theme {

// The theme colour section: the follow-system entry, the user's colours and the add button in a
// card, the colour style row below, and a reset while anything differs from the defaults.
class ThemeColorView final : public toolkit::StatefulComponent {
public:
    explicit ThemeColorView(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::theme
