#pragma once

#include "app/xboard/widgets/xb_brand_theme_data.h"

#include "toolkit/painting/color.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <memory>

namespace xbpanel {

// Draws `child` in the brand theme of `color`, at the brightness of the ambient kit theme: the
// kit theme, button and input themes of xbBrandThemeData, and the scope that carries the tokens,
// the type ramp and the brand colour itself.
class XbBrandTheme final : public toolkit::StatelessComponent {
public:
    XbBrandTheme(toolkit::Color color, toolkit::ComponentPtr child)
        : m_color(color), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::Color m_color;
    toolkit::ComponentPtr m_child;
};

// The brand theme's own values. Routes and overlays opened below copy it, so a dialog or toast
// shown from a panel page reads the same tokens.
class XbBrandThemeScope final : public toolkit::InheritedComponent {
public:
    XbBrandThemeScope(std::shared_ptr<const XbBrandThemeData> data, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_data(std::move(data))
    {}

    [[nodiscard]] const std::shared_ptr<const XbBrandThemeData>& data() const { return m_data; }
    // The nearest brand theme's data, or none; the context becomes its dependant.
    [[nodiscard]] static const XbBrandThemeData* maybeOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const toolkit::InheritedComponent& old) const override
    {
        return static_cast<const XbBrandThemeScope&>(old).m_data != m_data;
    }
    [[nodiscard]] toolkit::ComponentPtr wrap(toolkit::ComponentPtr child) const override
    {
        return std::make_shared<XbBrandThemeScope>(m_data, std::move(child));
    }

private:
    std::shared_ptr<const XbBrandThemeData> m_data;
};

} // namespace xbpanel
