#include "app/xboard/widgets/xb_surface.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

namespace xbpanel {

toolkit::ComponentPtr xbSurface(const XbSurfaceLook& look, toolkit::EdgeInsets padding,
                                toolkit::ComponentPtr child)
{
    toolkit::BorderSide side = toolkit::BorderSide::none();
    double inset = 0;
    if (look.border) {
        side.color = *look.border;
        side.width = look.borderWidth;
        side.style = toolkit::BorderStyle::Solid;
        inset = look.borderWidth;
    }
    toolkit::ShapeDecoration decoration;
    decoration.color = look.fill;
    decoration.gradient = look.gradient;
    decoration.shape = std::make_shared<toolkit::RoundedRectangleBorder>(
        toolkit::BorderRadius::circular(look.radius), side);
    decoration.shadows = look.shadows;
    const toolkit::EdgeInsets inner{padding.left + inset, padding.top + inset,
                                    padding.right + inset, padding.bottom + inset};
    return std::make_shared<toolkit::DecoratedBox>(
        std::move(decoration), std::make_shared<toolkit::Padding>(inner, std::move(child)));
}

toolkit::Color xbTint(toolkit::Color color, double opacity, toolkit::Color base)
{
    return toolkit::Color::alphaBlend(color.withAlpha(opacity), base);
}

toolkit::TextStyle xbTextStyle(double size, int weight, toolkit::Color color,
                               std::optional<double> height)
{
    toolkit::TextStyle style;
    style.fontSize = size;
    style.fontWeight = weight;
    style.color = color;
    style.height = height;
    return style;
}

} // namespace xbpanel
