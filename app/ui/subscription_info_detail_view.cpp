/*
 * Lays out two titled sections, traffic and expiry, inside one selection area. The figures come
 * through the same helpers as the compact usage row, so both views word a subscription alike.
 * Labels come from the localizations, converted from std::string on the way.
 */
#include "app/ui/subscription_info_detail_view.h"

#include "app/l10n/app_localizations.h"
#include "app/ui/list_item_styles.h"
#include "app/ui/list_section.h"
#include "app/ui/subscription_info_view.h"

#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/inputs/selectable_text.h"
#include "lumiq_ui/lists/list.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/text_components.h"

namespace ui {
namespace {

QString detailText(const std::string& text)
{
    return QString::fromStdString(text);
}

// Puts the label on the left as the title and the value at the trailing edge, in the smaller
// secondary style.
toolkit::ComponentPtr labelledDetailRow(toolkit::BuildContext& context, const QString& label,
                                        const QString& value)
{
    return std::make_shared<lumiq::DecorationListItem>(
        std::make_shared<toolkit::Text>(label, listItemTitleStyle(context)),
        lumiq::DecorationListItemOptions{.trailing = std::make_shared<lumiq::TooltipLabel>(
                                             value, secondaryFootnoteStyle(context), 2)});
}

} // namespace

toolkit::ComponentPtr SubscriptionInfoDetailView::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    // Both figures go to trafficText as doubles. No quota check is made here, so the total row is
    // built even for a total of zero.
    std::vector<toolkit::ComponentPtr> traffic{
        labelledDetailRow(context, detailText(words.usedTraffic()), trafficText(usedBytes(m_info))),
        labelledDetailRow(context, detailText(words.totalTraffic()),
                          trafficText(double(m_info.total))),
    };
    // The expiry has no label of its own: the section's heading names it, and the text is either a
    // date or the words for no expiry.
    std::vector<toolkit::ComponentPtr> expiry{
        std::make_shared<lumiq::DecorationListItem>(std::make_shared<toolkit::Text>(
            subscriptionExpiryText(context, m_info), listItemTitleStyle(context)))};
    // Min keeps the column as tall as its two sections, and Stretch gives both the full width.
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return std::make_shared<lumiq::SelectionArea>(toolkit::Flex::column(
        {buildListSection(std::move(traffic), detailText(words.trafficUsage())),
         buildListSection(std::move(expiry), detailText(words.expireTime()))},
        column));
}

} // namespace ui
