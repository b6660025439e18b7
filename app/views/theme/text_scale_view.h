#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::theme {

// The theme page's text scaling section: follow the system or a custom factor, a sample drawn
// at the factor shown and a slider whose own row never scales. A drag moves only the sample and
// the percentage; the release writes the factor once.
class TextScaleView final : public toolkit::StatefulComponent {
public:
    explicit TextScaleView(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::theme
