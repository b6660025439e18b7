/*
 * Lays out a title with its chips and decides from measured text widths whether the expiry chip
 * has room. Without an expiry, build goes straight to chipTitleRow; otherwise a LayoutBuilder
 * supplies the width at hand, chipTitleExpiryFits judges it and chipTitleRow gets the verdict. The
 * measuring must use the same styles, padding and spacing as the row, or the chip would go too
 * early or too late.
 */
#include "app/ui/chip_title.h"

#include "app/ui/expire_chip.h"

#include "lumiq_ui/kit/measure_text_width.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/toggles/chip.h"

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>

namespace ui {
namespace {

toolkit::TextOptions chipTitleLine()
{
    toolkit::TextOptions options;
    options.maxLines = 1;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    return options;
}

// The tonal chip's own padding, both sides together.
constexpr double kChipTitleLabelPadding = 12;

bool chipTitleExpiryFits(toolkit::BuildContext& context, const QString& title,
                         const ChipTitleOptions& options, double width)
{
    const toolkit::TextStyle titleStyle = toolkit::DefaultTextStyle::of(context).style.merge(
        options.style.value_or(toolkit::TextStyle{}));
    const double titleWidth = lumiq::measureTextWidth(context, title, titleStyle);
    // The expiry must be set here; build sees to that by returning early without one.
    double chips = expireChipWidth(context, *options.expiry);
    if (options.label) {
        const toolkit::TextStyle& chipStyle =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Caption1, context, true);
        // The label brings a gap of its own: title, label and expiry are three children with two
        // gaps between them.
        chips += lumiq::measureTextWidth(context, *options.label, chipStyle) +
                 kChipTitleLabelPadding + ChipTitle::kSpacing;
    }
    // A title of 300 in a width of 400 must keep min(300, 200) = 200; chips of 100 and the gap of
    // 8 leave 292, so the expiry shows. In a width of 200 it must keep 100 but would get 92, so
    // the expiry goes.
    return width - (chips + ChipTitle::kSpacing) >= std::min(titleWidth, width / 2);
}

toolkit::ComponentPtr chipTitleRow(toolkit::BuildContext& context, const QString& title,
                                   const ChipTitleOptions& options, bool withExpiry)
{
    auto text = std::make_shared<toolkit::Text>(title, options.style.value_or(toolkit::TextStyle{}),
                                                chipTitleLine());
    if (!options.label && !withExpiry)
        return text;
    // Only the title is flexible, so it is the part that shrinks and ends in an ellipsis while the
    // chips keep their width.
    std::vector<toolkit::ComponentPtr> children{std::make_shared<toolkit::Flexible>(text)};
    if (options.label) {
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        children.push_back(std::make_shared<lumiq::TonalChip>(lumiq::TonalChipOptions{
            .label = *options.label,
            // One level above its surroundings: on the level itself the tag would not show.
            .color = toolkit::Color(lumiq::colorIn(lumiq::raisedSurfaceLevelOf(context), scheme)),
            .foregroundColor = toolkit::Color(scheme.onSurfaceVariant)}));
    }
    if (withExpiry)
        children.push_back(std::make_shared<ExpireChip>(*options.expiry));
    toolkit::FlexOptions flex;
    flex.spacing = ChipTitle::kSpacing;
    flex.mainAxisSize = toolkit::MainAxisSize::Min;
    return toolkit::Flex::row(std::move(children), flex);
}

} // namespace

toolkit::ComponentPtr ChipTitle::build(toolkit::BuildContext& context) const
{
    // Without an expiry nothing depends on the width, so nothing is measured.
    if (!m_options.expiry)
        return chipTitleRow(context, m_title, m_options, false);
    // The lambda holds copies of the title and options, so it does not depend on this component
    // still being there at layout.
    return std::make_shared<toolkit::LayoutBuilder>(
        [title = m_title, options = m_options](toolkit::BuildContext& inner,
                                               const toolkit::BoxConstraints& constraints) {
            return chipTitleRow(inner, title, options,
                                chipTitleExpiryFits(inner, title, options, constraints.maxWidth));
        });
}

} // namespace ui
