#include "app/views/hotkey/key_caps.h"

#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/wrap.h"

namespace views::hotkey {

toolkit::ComponentPtr KeyCaps::build(toolkit::BuildContext& context) const
{
    const bool large = m_size == KeyCapSize::Large;
    const double side = large ? 44 : 26;
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    toolkit::TextStyle style = lumiq::resolveTextStyle(
        large ? lumiq::AppTextStyle::Headline : lumiq::AppTextStyle::Caption1, context, !large);
    style.color = toolkit::Color(m_error ? scheme.onErrorContainer : scheme.onSurface);
    const toolkit::Color fill(m_error
                                  ? scheme.errorContainer
                                  : lumiq::colorIn(lumiq::raisedSurfaceLevelOf(context), scheme));

    std::vector<toolkit::ComponentPtr> caps;
    for (const std::string& label : m_labels) {
        const bool ghost = label == kGhostLabel;
        // Shrink-wrapped, so that a cap is as wide as its label (and at least square), not
        // as wide as the row it is in.
        toolkit::ComponentPtr text = std::make_shared<toolkit::Align>(
            std::make_shared<toolkit::Text>(QString::fromStdString(label), style),
            toolkit::Alignment::center, 1.0, 1.0);
        toolkit::ComponentPtr padded = std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::symmetric(large ? 12 : 7, 0), std::move(text));
        toolkit::ComponentPtr cap = std::make_shared<toolkit::ConstrainedBox>(
            toolkit::BoxConstraints{side, toolkit::kInfinity, side, toolkit::kInfinity},
            std::move(padded));
        if (!ghost)
            cap = std::make_shared<toolkit::DecoratedBox>(
                toolkit::ShapeDecoration{fill,
                                         {},
                                         std::make_shared<toolkit::RoundedSuperellipseBorder>(
                                             toolkit::BorderRadius::circular(large ? 10 : 6)),
                                         {}},
                std::move(cap));
        caps.push_back(std::move(cap));
    }
    toolkit::WrapOptions wrap;
    wrap.alignment = toolkit::WrapAlignment::Center;
    wrap.runAlignment = toolkit::WrapAlignment::Center;
    wrap.crossAxisAlignment = toolkit::WrapCrossAlignment::Center;
    wrap.spacing = large ? 8 : 4;
    wrap.runSpacing = large ? 8 : 4;
    return std::make_shared<toolkit::Wrap>(wrap, std::move(caps));
}

} // namespace views::hotkey
