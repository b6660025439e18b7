/*
 * Builds a small rounded label in three layers: a box of fixed height, a filled shape, and a
 * padded row holding an optional dot and the text. The tone picks one background and foreground
 * pair, and the dot and text share that foreground so they cannot drift apart. Nothing is kept
 * between builds, so a theme change shows as soon as the chip is built again.
 */
#include "app/views/dashboard/cards/dashboard_chip.h"

#include "app/views/dashboard/dashboard_style.h"

#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/painting/shape_decoration.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::dashboard {

toolkit::ComponentPtr DashboardChip::build(toolkit::BuildContext& context) const
{
    constexpr double kStadiumRadius = 1000;
    constexpr double kDotSize = 6;
    const DashboardColors colors = DashboardColors::of(context);
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    toolkit::Color background = colors.block;
    toolkit::Color foreground(scheme.onSurfaceVariant);
    // Idle has no branch: it keeps the block colour and the scheme's secondary text colour set
    // above. A new tone without a branch here would look idle too.
    if (m_tone == DashboardChipTone::Ok) {
        background = colors.successContainer;
        foreground = colors.onSuccessContainer;
    } else if (m_tone == DashboardChipTone::Warn) {
        background = colors.warningContainer;
        foreground = colors.onWarningContainer;
    }
    toolkit::TextStyle label =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Caption1, context, true);
    // The resolved style brings its own colour, so the tone's colour has to be set after it.
    label.color = foreground;
    std::vector<toolkit::ComponentPtr> parts;
    // The dot goes in first, since the order of the parts is their order in the row; without it
    // the text starts right at the padding.
    if (m_dot)
        parts.push_back(std::make_shared<toolkit::DecoratedBox>(
            toolkit::ShapeDecoration{.color = foreground,
                                     .gradient = {},
                                     .shape = lumiq::superellipseShape(kStadiumRadius),
                                     .shadows = {}},
            toolkit::ConstrainedBox::sized(kDotSize, kDotSize)));
    parts.push_back(std::make_shared<toolkit::Text>(m_label, label, oneEllipsizedLine()));
    toolkit::FlexOptions row;
    // The row takes only the width of its parts, so the fill can hug the label instead of
    // stretching over the free width.
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.spacing = 6;
    // The height comes only from this box, 28 or 24, which is why the padding is purely
    // horizontal. The width is left open.
    return toolkit::ConstrainedBox::sized(
        std::nullopt, m_large ? 28 : 24,
        std::make_shared<toolkit::DecoratedBox>(
            toolkit::ShapeDecoration{.color = background,
                                     .gradient = {},
                                     .shape = lumiq::superellipseShape(kStadiumRadius),
                                     .shadows = {}},
            std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::symmetric(m_large ? 12 : 10, 0),
                                               toolkit::Flex::row(std::move(parts), row))));
}

} // namespace views::dashboard
