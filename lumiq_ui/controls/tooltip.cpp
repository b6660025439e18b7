#include "lumiq_ui/controls/tooltip.h"

#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/raw_tooltip.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/transitions.h"

namespace lumiq {
namespace {

class TooltipBox final : public toolkit::StatelessComponent {
public:
    explicit TooltipBox(QString message) : m_message(std::move(message)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const bool dark = Theme::of(context).colorScheme().isDark();
        toolkit::TextStyle style = resolveTextStyle(AppTextStyle::Subheadline, context);
        style.fontSize = 12;
        style.color = dark ? toolkit::Color(0xFF000000) : toolkit::Color(0xFFFFFFFF);
        const toolkit::Color background(dark ? 0xE6FFFFFF : 0xE6616161);
        auto text = std::make_shared<toolkit::DefaultTextStyle>(
            toolkit::DefaultTextStyle::Data::withStyle(style),
            std::make_shared<toolkit::Align>(std::make_shared<toolkit::Text>(m_message, style),
                                             toolkit::Alignment::center, 1.0, 1.0));
        return std::make_shared<toolkit::ConstrainedBox>(
            toolkit::BoxConstraints{0, toolkit::kInfinity, 24, toolkit::kInfinity},
            std::make_shared<toolkit::DecoratedBox>(
                toolkit::ShapeDecoration{background,
                                         {},
                                         std::make_shared<toolkit::RoundedSuperellipseBorder>(
                                             toolkit::BorderRadius::circular(4)),
                                         {}},
                std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::symmetric(8, 4),
                                                   std::move(text))));
    }

private:
    QString m_message;
};

} // namespace

toolkit::ComponentPtr Tooltip::build(toolkit::BuildContext&) const
{
    if (m_message.isEmpty())
        return m_child;
    toolkit::TooltipPlacement placement;
    placement.verticalOffset = kVerticalOffset;
    placement.margin = kMargin;
    placement.preferBelow = m_placeBelow;
    return std::make_shared<toolkit::RawTooltip>(
        m_semanticsExcluded ? std::nullopt : std::optional<QString>(m_message),
        [message = m_message](toolkit::BuildContext&, toolkit::Animation<double>& fade) {
            return std::make_shared<toolkit::PointerBarrier>(
                toolkit::PointerPolicy::Ignore, std::make_shared<toolkit::FadeTransition>(
                                                    fade, std::make_shared<TooltipBox>(message)));
        },
        placement, m_child);
}

toolkit::ComponentPtr TooltipLabel::build(toolkit::BuildContext& context) const
{
    toolkit::TextStyle style = toolkit::DefaultTextStyle::of(context).style;
    if (m_style)
        style = style.merge(*m_style);
    toolkit::TextOptions options;
    options.maxLines = m_maxLines;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    return std::make_shared<TooltipText>(std::make_shared<toolkit::Text>(m_text, style, options));
}

} // namespace lumiq
