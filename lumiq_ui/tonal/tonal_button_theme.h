#pragma once

#include "lumiq_ui/tonal/tonal_button_size.h"

#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

// Whether an enclosing component paints the buttons' background, so they stay transparent.
enum class TonalBackground { Own, Bare };
// Whether the buttons are painted as glass, where nothing else paints them.
enum class TonalMaterial { Surface, Glass };

// Turns the kit icon buttons and filled buttons of its subtree into tonal buttons of one size:
// round, in the on-surface colour, on the raised surface colour of their context; as panes of
// the body inside a goo surface; transparent when bare. Under a hover mark their hover moves
// the mark, else it swells the enclosing elastic press.
class TonalButtonTheme final : public toolkit::StatelessComponent {
public:
    TonalButtonTheme(TonalBackground background, TonalMaterial material, TonalButtonSize size,
                     toolkit::ComponentPtr child)
        : m_background(background), m_material(material), m_size(size), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    TonalBackground m_background;
    TonalMaterial m_material;
    TonalButtonSize m_size;
    toolkit::ComponentPtr m_child;
};

// Tells the buttons below whether their group is glass.
class GlassButtons final : public toolkit::InheritedComponent {
public:
    GlassButtons(bool isGlass, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_isGlass(isGlass)
    {}

    // The flag of the nearest scope, whose dependant the context becomes; false without one.
    [[nodiscard]] static bool isGlassOf(toolkit::BuildContext& context);
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const GlassButtons&>(old).m_isGlass != m_isGlass;
    }

private:
    bool m_isGlass;
};

} // namespace lumiq
