#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>

namespace reactive {
class Container;
}

namespace views::config {

// One stored icon set's icons in a grid, searchable by their labels. It follows the stored set:
// a rename or sync shows at once, and once the set is deleted the page is titled "Icon sets"
// over the empty state.
class IconSetPreviewView final : public toolkit::StatefulComponent {
public:
    IconSetPreviewView(reactive::Container& container, std::int64_t iconSetId,
                       toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_iconSetId(iconSetId)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::int64_t iconSetId() const { return m_iconSetId; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    static constexpr double kBottomSpace = 20;

private:
    reactive::Container& m_container;
    std::int64_t m_iconSetId;
};

} // namespace views::config
