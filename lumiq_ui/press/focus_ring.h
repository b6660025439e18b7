#pragma once

#include "lumiq_ui/press/focus_border_side.h"

#include "toolkit/painting/shape_border.h"
#include "toolkit/widgets/stateful_component.h"

#include <memory>

namespace lumiq {

// Draws the kit's focus ring over `shape` while the keyboard focus is anywhere in the child.
// Focus moving between two controls inside does not rebuild it.
class FocusRing final : public toolkit::StatefulComponent {
public:
    FocusRing(std::shared_ptr<const toolkit::ShapeBorder> shape, RingStandsOff standsOff,
              toolkit::ComponentPtr child)
        : m_shape(std::move(shape)), m_standsOff(standsOff), m_child(std::move(child))
    {}

    [[nodiscard]] const std::shared_ptr<const toolkit::ShapeBorder>& shape() const
    {
        return m_shape;
    }
    [[nodiscard]] RingStandsOff standsOff() const { return m_standsOff; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::shared_ptr<const toolkit::ShapeBorder> m_shape;
    RingStandsOff m_standsOff;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
