#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::resources {

// Every resource the program keeps up to date (the geo data, and the icon sets, rule providers
// and scripts that download from a URL) with the size and age of its file; updates one or all
// of them and edits the automatic update.
class ResourcesView final : public toolkit::StatefulComponent {
public:
    explicit ResourcesView(reactive::Container& container, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    static constexpr int kIntervalMaxLength = 6;

private:
    reactive::Container& m_container;
};

} // namespace views::resources
