#include "app/views/dashboard/cards/dashboard_icon_button.h"

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/tap_target_size.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/overflow_box.h"

namespace views::dashboard {

toolkit::ComponentPtr DashboardIconButton::build(toolkit::BuildContext& context) const
{
    constexpr double kGlyphSize = 18;
    auto style = std::make_shared<lumiq::ButtonStyle>();
    style->padding = lumiq::DirectionalInsets{};
    style->minimumSize = QSizeF(kExtent, kExtent);
    style->fixedSize = QSizeF(kExtent, kExtent);
    style->tapTargetSize = lumiq::TapTargetSize::ShrinkWrap;
    const toolkit::Color secondary(lumiq::colorSchemeOf(context).onSurfaceVariant);
    auto button = std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
        .onPressed = m_onPressed,
        .icon = std::make_shared<lumiq::GlyphIcon>(
            m_icon, lumiq::GlyphIconOptions{.size = kGlyphSize, .color = secondary}),
        .tooltip = m_tooltip,
        .iconSize = kGlyphSize,
        .style = std::move(style)});
    // The slot asks for the button's own height, so that within a lower row it takes the whole
    // row (and is hit there) rather than collapsing under the overflowing button.
    return toolkit::ConstrainedBox::sized(
        kExtent, kExtent,
        std::make_shared<toolkit::OverflowBox>(
            toolkit::ConstrainedBox::sized(kExtent, kExtent, button)));
}

} // namespace views::dashboard
