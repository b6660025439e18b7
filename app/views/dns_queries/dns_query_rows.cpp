/*
 * Turns one DNS query into a list item or a table row. Both draw on the same helpers: tagsOf asks
 * the query for its filters with localised labels, toneOf picks their tone, and keyword makes each
 * a label whose tap adds that filter through the surrounding RecordFilterScope. The item stacks
 * header, domain, result and tags and leaves out lines with nothing to show. The row has to give
 * one cell for each column of its table, empty or not. In both, hasProblem() decides the colour of
 * the result text.
 */
#include "app/views/dns_queries/dns_query_rows.h"

#include "app/features/connection/record_texts.h"
#include "app/features/connection/views/record_text_styles.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/value_labels.h"
#include "app/widgets/records/record_cell_text.h"
#include "app/widgets/records/record_filter_scope.h"
#include "app/widgets/records/record_header.h"
#include "app/widgets/records/record_label.h"
#include "app/widgets/records/record_list_item.h"
#include "app/widgets/records/record_table_row.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/wrap.h"

namespace views::dns_queries {

namespace {

QString queryText(const std::string& value)
{
    return QString::fromStdString(value);
}

// A tag of the query; a tap filters the page by it.
toolkit::ComponentPtr keyword(toolkit::BuildContext& context, const models::RecordFilter& filter,
                              widgets::RecordTone tone)
{
    // The scope is looked up at the tap and not at build; where there is none, the tap does
    // nothing. The filter is captured by value because callers pass temporaries.
    return std::make_shared<widgets::RecordLabel>(
        queryText(filter.value), tone, [&context, filter] {
            if (const auto* add = widgets::RecordFilterScope::maybeAddOf(context))
                (*add)(filter);
        });
}

// Only a response code gets the error tone; type, initiator and any other kind stay neutral.
widgets::RecordTone toneOf(const models::RecordFilter& filter)
{
    return filter.kind == models::RecordFacetKind::Rcode ? widgets::RecordTone::Error
                                                         : widgets::RecordTone::Neutral;
}

// The label that comes back as a filter's value is both the text on the tag and what a tap filters
// by, so it has to be looked up in the language the page filters in.
std::vector<models::RecordFilter> tagsOf(const models::DnsQuery& query,
                                         const l10n::AppLocalizations& messages)
{
    return query.filters(
        [&messages](std::string_view key) { return l10n::dnsTagText(messages, key); });
}

// Used by the item's header and the table's delay cell, so both write it alike.
QString delayText(const models::DnsQuery& query)
{
    return QString::number(query.delay) + QStringLiteral(" ms");
}

// The tags but the initiator's, then the result in the error colour when the query failed.
toolkit::ComponentPtr resultCell(toolkit::BuildContext& context, const models::DnsQuery& query,
                                 const l10n::AppLocalizations& messages)
{
    std::vector<toolkit::ComponentPtr> parts;
    // The table has a column of its own for the initiator, so repeating it here would show it
    // twice in one row.
    for (const models::RecordFilter& tag : tagsOf(query, messages)) {
        if (tag.kind != models::RecordFacetKind::Initiator)
            parts.push_back(keyword(context, tag, toneOf(tag)));
    }
    if (const std::string result = query.resultText(); !result.empty()) {
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        toolkit::TextStyle style;
        style.color = toolkit::Color(query.hasProblem() ? scheme.error : scheme.onSurfaceVariant);
        // Table rows have one height from their table, so the result must not wrap. Inside the
        // Flexible it is the part that gives way: in a narrow cell the text is cut with an
        // ellipsis while the tags keep their width.
        toolkit::TextOptions oneLine;
        oneLine.maxLines = 1;
        oneLine.softWrap = false;
        oneLine.overflow = toolkit::TextOverflow::Ellipsis;
        parts.push_back(std::make_shared<toolkit::Flexible>(
            std::make_shared<toolkit::Text>(queryText(result), style, oneLine)));
    }
    toolkit::FlexOptions row;
    row.spacing = 6;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    return toolkit::Flex::row(std::move(parts), row);
}

} // namespace

toolkit::ComponentPtr DnsQueryItem::build(toolkit::BuildContext& context) const
{
    const models::DnsQuery& query = *m_query;
    const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
    const features::connection::RecordTextStyles styles =
        features::connection::RecordTextStyles::of(context);
    // Time and type lead the header and the delay closes it. The type's filter is built by hand
    // from query.type, so a tap on it filters like the tags further down.
    auto header = std::make_shared<widgets::RecordHeader>(
        std::vector<toolkit::ComponentPtr>{
            std::make_shared<widgets::RecordTimestamp>(
                queryText(features::connection::formatTimestamp(query.time))),
            keyword(context, {models::RecordFacetKind::Type, query.type},
                    widgets::RecordTone::Neutral)},
        std::make_shared<toolkit::Text>(delayText(query)));

    std::vector<toolkit::ComponentPtr> lines{
        std::make_shared<toolkit::Text>(queryText(query.domain), styles.primary)};
    // Without a result text no line is added at all, since an empty one would still take up the
    // column's spacing. An item may grow in height, so two lines are allowed here against one in
    // the table.
    if (const std::string result = query.resultText(); !result.empty()) {
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        toolkit::TextStyle style = styles.secondary;
        style.color = toolkit::Color(query.hasProblem() ? scheme.error : scheme.onSurfaceVariant);
        toolkit::TextOptions twoLines;
        twoLines.maxLines = 2;
        twoLines.overflow = toolkit::TextOverflow::Ellipsis;
        lines.push_back(std::make_shared<toolkit::Text>(queryText(result), style, twoLines));
    }
    // Unlike resultCell, this keeps the initiator's tag, because an item has no separate place for
    // it.
    std::vector<toolkit::ComponentPtr> tags;
    for (const models::RecordFilter& tag : tagsOf(query, messages))
        tags.push_back(keyword(context, tag, toneOf(tag)));
    // The upstream ends the group as plain text: it has no tap of its own and adds no filter.
    if (!query.upstream.empty())
        tags.push_back(
            std::make_shared<toolkit::Text>(queryText(query.upstream), styles.secondary));
    // An empty wrap would still cost the column a gap of 4, so it is left out.
    if (!tags.empty()) {
        toolkit::WrapOptions wrap;
        wrap.spacing = 6;
        wrap.runSpacing = 4;
        wrap.crossAxisAlignment = toolkit::WrapCrossAlignment::Center;
        lines.push_back(std::make_shared<toolkit::Wrap>(wrap, std::move(tags)));
    }
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = 4;
    return std::make_shared<widgets::RecordListItem>(
        std::move(header), std::make_shared<toolkit::Flex>(column, std::move(lines)), m_onTap);
}

toolkit::ComponentPtr DnsQueryTableRow::build(toolkit::BuildContext& context) const
{
    const models::DnsQuery& query = *m_query;
    const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
    // RecordTableRow gets the cells as a plain list, so they have to follow the order of the
    // specs, with exactly one for each. With the columns time, domain and type, leaving out the
    // domain cell would put the type under the domain's heading.
    std::vector<toolkit::ComponentPtr> cells;
    for (const lumiq::TableColumn& column : m_table->specs) {
        const std::string& id = column.id;
        // A query without an initiator still pushes an empty cell to hold its place. The last
        // branch has no test: an id not named before it shows the delay, so a new column needs its
        // own branch above that one.
        if (id == "time")
            cells.push_back(std::make_shared<widgets::RecordCellText>(
                queryText(features::connection::recordTimeText(query.time)).trimmed(),
                widgets::Muted::Yes));
        else if (id == "domain")
            cells.push_back(std::make_shared<widgets::RecordCellText>(queryText(query.domain)));
        else if (id == "type")
            cells.push_back(keyword(context, {models::RecordFacetKind::Type, query.type},
                                    widgets::RecordTone::Neutral));
        else if (id == "initiator")
            cells.push_back(
                query.initiator
                    ? keyword(context,
                              {models::RecordFacetKind::Initiator,
                               l10n::dnsTagText(messages, models::labelKeyOf(*query.initiator))},
                              widgets::RecordTone::Neutral)
                    : std::make_shared<widgets::RecordCellText>(QString()));
        else if (id == "result")
            cells.push_back(resultCell(context, query, messages));
        else if (id == "upstream")
            cells.push_back(std::make_shared<widgets::RecordCellText>(queryText(query.upstream),
                                                                      widgets::Muted::Yes));
        else
            cells.push_back(
                std::make_shared<widgets::RecordCellText>(delayText(query), widgets::Muted::Yes));
    }
    // The row gets the same table whose specs shaped the cells, so the two match in number and
    // order. `m_alternate` is used just for the striping.
    return std::make_shared<widgets::RecordTableRow>(
        *m_table, std::move(cells),
        m_alternate ? widgets::Highlighted::Yes : widgets::Highlighted::No, m_onTap);
}

} // namespace views::dns_queries
