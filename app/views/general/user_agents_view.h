#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::general {

// The user's user-agent texts and the one the program sends, "Default" clearing the choice.
// What the page shows is the stored list without its repeats, then the chosen text when the
// list lacks it; every change stores that list, so the chosen text joins it and the repeats
// go. A dialog answered after the page closed changes nothing.
class UserAgentsView final : public toolkit::StatefulComponent {
public:
    explicit UserAgentsView(reactive::Container& container, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::general
