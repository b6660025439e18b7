#pragma once

#include "lumiq_ui/tonal/tonal_button_size.h"

#include "toolkit/widgets/stateful_component.h"

#include <vector>

namespace lumiq {

// A row of tonal buttons on one shared pill that swells elastically as a whole. With two or
// more buttons a soft mark follows the mouse from button to button; inside a goo surface the
// pill is a pane of the body.
class TonalButtonGroup final : public toolkit::StatefulComponent {
public:
    TonalButtonGroup(TonalButtonSize size, std::vector<toolkit::ComponentPtr> children)
        : m_size(size), m_children(std::move(children))
    {}

    [[nodiscard]] TonalButtonSize size() const { return m_size; }
    [[nodiscard]] const std::vector<toolkit::ComponentPtr>& children() const { return m_children; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    TonalButtonSize m_size;
    std::vector<toolkit::ComponentPtr> m_children;
};

} // namespace lumiq
