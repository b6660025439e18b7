#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace proxies {

// The list layout of the proxies page: every group as a section that folds and unfolds, dealt
// over up to three lanes on a wide window. Which groups are unfolded belongs to the current
// profile, so a tap on a header stores the new set there and the section follows it back.
class ProxiesListView final : public toolkit::StatefulComponent {
public:
    explicit ProxiesListView(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace proxies
