/*
 * Lays out one DNS query as a scrollable column of sections and opens it in a sheet.
 * showDnsQueryDetail passes the query to a DnsQueryDetailView inside a scaffold, and the view's
 * build turns it into facts, error and answers, the last two just when the query has them. The
 * rows are given the text to copy when they are built, so a tap does not go back to the query. The
 * dialogs pointer travels along the whole way for the notice after a copy.
 */
#include "app/views/dns_queries/dns_query_detail.h"

#include "app/features/connection/record_texts.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/value_labels.h"
#include "app/presentation/clipboard.h"
#include "app/presentation/dialogs.h"
#include "app/ui/list_section.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/widgets/records/detail_row.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/spawn.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::dns_queries {

namespace {

QString detailText(const std::string& value)
{
    return QString::fromStdString(value);
}

} // namespace

toolkit::ComponentPtr DnsQueryDetailView::build(toolkit::BuildContext& context) const
{
    const models::DnsQuery& query = *m_query;
    const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
    presentation::Dialogs* dialogs = m_dialogs;
    // Only the value goes into copyText: tapping the domain row copies "example.com" without its
    // label.
    auto copyRow = [dialogs](const std::string& label, const std::string& value) {
        return std::make_shared<widgets::DetailRow>(
            detailText(label),
            widgets::DetailRowOptions{.value = std::make_shared<toolkit::Text>(detailText(value)),
                                      .copyText = value,
                                      .dialogs = dialogs});
    };
    std::vector<toolkit::ComponentPtr> basic;
    // A query without an initiator gets an empty text, which the loop below drops like any other
    // empty fact.
    const std::string initiator =
        query.initiator ? l10n::dnsTagText(messages, models::labelKeyOf(*query.initiator)) : "";
    const std::pair<std::string, std::string> facts[] = {
        {messages.time(), features::connection::formatTimestamp(query.time)},
        {messages.domain(), query.domain},
        {messages.recordType(), query.type},
        {messages.initiator(), initiator},
        {messages.source(), query.upstream},
        {messages.cache(), query.cached ? messages.yes() : messages.no()},
        {messages.responseCode(), query.rcode},
        {messages.delay(), std::to_string(query.delay) + " ms"}};
    // The array's order is the order on screen, and a fact without a value gets no row. The delay
    // always carries its unit, so a delay of 0 still shows, as "0 ms".
    for (const auto& [label, value] : facts) {
        if (!value.empty())
            basic.push_back(copyRow(label, value));
    }
    std::vector<toolkit::ComponentPtr> sections{
        ui::buildListSection(std::move(basic), detailText(messages.basicInfo()))};

    if (!query.error.empty()) {
        toolkit::TextStyle style =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
        style.color = toolkit::Color(lumiq::colorSchemeOf(context).error);
        // Copied so that the tap handler owns its text; `query` is a reference into an object that
        // the handler does not keep.
        const std::string error = query.error;
        sections.push_back(ui::buildListSection(
            {std::make_shared<lumiq::DecorationListItem>(
                std::make_shared<toolkit::Text>(detailText(error), style),
                lumiq::DecorationListItemOptions{.onTap =
                                                     [dialogs, error] {
                                                         // The notice needs dialogs to show it, so without
                                                         // them the tap copies nothing.
                                                         if (dialogs)
                                                             presentation::copyTextWithNotice(
                                                                 error, *dialogs);
                                                     }})},
            detailText(messages.error())));
    }
    if (!query.answers.empty()) {
        std::vector<toolkit::ComponentPtr> answers;
        // The answer takes the label's place and there is no separate value, so what is read is
        // also what a tap copies. Repeated answers each get a row, in the query's order.
        for (const std::string& answer : query.answers)
            answers.push_back(std::make_shared<widgets::DetailRow>(
                detailText(answer),
                widgets::DetailRowOptions{.copyText = answer, .dialogs = dialogs}));
        sections.push_back(
            ui::buildListSection(std::move(answers), detailText(messages.answers())));
    }

    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    // The top padding equals the header's extent, so the first section starts below the scaffold's
    // header and can scroll beneath it. The bottom adds 20 to the clearance to keep the last
    // section off the edge. The whole column is one box in the scroll view, so all sections are
    // built at once.
    return std::make_shared<toolkit::CustomScrollView>(
        toolkit::ScrollViewOptions{},
        std::vector<toolkit::ComponentPtr>{std::make_shared<toolkit::SliverPadding>(
            toolkit::EdgeInsets{16, lumiq::headerExtentOf(context), 16,
                                lumiq::bottomClearanceOf(context) + 20},
            std::make_shared<toolkit::SliverToBoxAdapter>(
                std::make_shared<toolkit::Flex>(column, std::move(sections))))});
}

void showDnsQueryDetail(toolkit::BuildContext& context, models::DnsQueryPtr query,
                        presentation::Dialogs* dialogs)
{
    // Resolved from the caller's context and captured as text, since the sheet's builder ignores
    // the context it is given.
    const QString title = detailText(l10n::AppLocalizations::of(context).details("DNS"));
    lumiq::SheetProps props;
    // Alpha is zero, so the sheet adds no fill of its own behind the scaffold.
    props.backgroundColor = toolkit::Color(0x00000000);
    // The builder keeps its own query pointer and copies it into each view, so it can run more
    // than once. The task is spawned, so this function returns without waiting for the sheet to
    // close.
    reactive::spawn(
        lumiq::showSheet(
            [query = std::move(query), dialogs,
             title](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                return std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
                    .body = std::make_shared<DnsQueryDetailView>(query, dialogs), .title = title});
            },
            context, props),
        "dns query detail");
}

} // namespace views::dns_queries
