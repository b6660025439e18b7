#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::developer {

// The developer page: the switch that turns developer mode off again, and the test and
// maintenance rows (sample banners, a flood of log lines, a core crash outside stable
// environments, the update download test where the installation updates itself, clearing all
// data and pruning files nothing refers to). Destructive rows ask first.
class DeveloperView final : public toolkit::StatefulComponent {
public:
    explicit DeveloperView(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::developer
