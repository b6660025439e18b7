/*
 * Builds one row of a rule list: title over payload at the start, coloured target at the end.
 * Texts and status come from the ruleRow functions, while the split of the width waits for a
 * layout builder, since the available width is known only at layout. Every text is held to one
 * line, which lets extent give the row's height without building it.
 */
#include "app/features/form/rule_item.h"

#include "app/features/form/custom_issue_views.h"
#include "app/l10n/app_localizations.h"

#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/measure_text_width.h"
#include "lumiq_ui/lists/list_selected.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>

namespace features::form {
namespace {

toolkit::Color colourOf(RuleColourRole role, const lumiq::ColorScheme& scheme)
{
    switch (role) {
    case RuleColourRole::Success:
        return toolkit::Color(scheme.success());
    case RuleColourRole::Warning:
        return toolkit::Color(scheme.warning());
    case RuleColourRole::Tertiary:
        return toolkit::Color(scheme.tertiary);
    case RuleColourRole::Error:
        // Error shares the final return, so a value outside the enumerators also gets a colour.
        // Without a default label, a compiler can warn when a new role is not handled.
        break;
    }
    return toolkit::Color(scheme.error);
}

toolkit::TextOptions oneLine()
{
    toolkit::TextOptions line;
    line.maxLines = 1;
    line.overflow = toolkit::TextOverflow::Ellipsis;
    return line;
}

} // namespace

toolkit::ComponentPtr RuleItem::build(toolkit::BuildContext& context) const
{
    using namespace toolkit;
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const models::Rule& rule = m_options.rule;
    const RuleRowStatus status = ruleRowStatus(rule, m_options.matchTarget, m_options.issueCheck);
    const QString title = QString::fromStdString(ruleRowTitle(rule));

    FlexOptions column;
    column.mainAxisSize = MainAxisSize::Min;
    column.crossAxisAlignment = CrossAxisAlignment::Start;
    std::vector<ComponentPtr> label{std::make_shared<Text>(title, TextStyle{}, oneLine())};
    // A rule without payload leaves the title alone in the column, though extent still counts two
    // lines.
    if (const std::optional<std::string> payload = ruleRowPayload(rule)) {
        TextStyle faded = lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
        faded.color = Color(scheme.onSurface).withAlpha(0.6);
        label.push_back(std::make_shared<lumiq::TooltipText>(
            std::make_shared<Text>(QString::fromStdString(*payload), faded, oneLine())));
    }

    TextStyle targetStyle = lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
    targetStyle.color = colourOf(status.colour, scheme);
    FlexOptions end;
    end.mainAxisAlignment = MainAxisAlignment::End;
    std::vector<ComponentPtr> trailing;
    // The button needs dialogs to open its message, so a row built without them shows no button
    // even when there is an issue.
    if (status.hasIssue && m_options.dialogs)
        trailing.push_back(std::make_shared<InfoMessageButton>(
            QString::fromStdString(ruleRowTip(rule, status, words)), *m_options.dialogs));
    // Flexible lets a long target shrink to an ellipsis beside the button instead of overflowing
    // the row.
    trailing.push_back(
        std::make_shared<Flexible>(std::make_shared<lumiq::TooltipText>(std::make_shared<Text>(
            QString::fromStdString(ruleRowTarget(rule, m_options.matchTarget, words)), targetStyle,
            [] {
                TextOptions line = oneLine();
                line.align = TextAlign::End;
                return line;
            }()))));
    ComponentPtr labelColumn = Flex::column(std::move(label), column);
    ComponentPtr targetRow = Flex::row(std::move(trailing), end);
    // Measured with the same default TextStyle the title is drawn in; the two must change together
    // or the split below is off.
    const double titleWidth = lumiq::measureTextWidth(context, title, TextStyle{});
    auto content = std::make_shared<LayoutBuilder>(
        [labelColumn, targetRow, titleWidth](BuildContext&, const BoxConstraints& constraints) {
            const double width = constraints.maxWidth;
            // The target gets what the title leaves, kept between 30% and 50% of the width. At
            // width 400, a title of 250 leaves 400 - 16 - 250 = 134, which is used as is; a title
            // of 100 leaves 284, cut to 200; a title of 320 leaves 64, raised to 120, and the
            // title is then cut short. The width must be finite.
            const double box =
                std::clamp(width - kTargetGap - titleWidth, 0.3 * width, 0.5 * width);
            FlexOptions row;
            row.spacing = kTargetGap;
            return Flex::row({Flexible::expanded(labelColumn),
                              ConstrainedBox::sized(box, std::nullopt, targetRow)},
                             row);
        });
    lumiq::SelectedDecorationListItemOptions item;
    item.selected = m_options.selected;
    item.tapToggles = m_options.selectionMode;
    item.onToggle = m_options.onSelect;
    if (m_options.onTap)
        item.onTap = [onTap = m_options.onTap, rule] { onTap(rule); };
    // The tap handler inside item owns copies of the callback and the rule, so it does not depend
    // on this component staying alive.
    return std::make_shared<lumiq::SelectedDecorationListItem>(std::move(content), std::move(item));
}

// Must be kept in step with build. With line heights of 22 and 20, for example, a row is 22 + 20 +
// 14 = 56 tall.
double RuleItem::extent(lumiq::Measure& measure)
{
    return measure.lineHeight(lumiq::AppTextStyle::Body) +
           measure.lineHeight(lumiq::AppTextStyle::Subheadline) + kPadding;
}

} // namespace features::form
