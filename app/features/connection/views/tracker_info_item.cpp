/*
 * Draws a connection either as a list item or as a table row, and opens its detail sheet.
 * trackerRow chooses the form and keys it by the connection's id. Both forms offer the same
 * context menu and lead to showTrackerInfoDetail when pressed. The feed travels with them: it
 * decides how the header looks and supplies the menu's actions and the title of the sheet.
 */
#include "app/features/connection/views/tracker_info_item.h"

#include "app/features/connection/record_texts.h"
#include "app/features/connection/views/connection_glyphs.h"
#include "app/features/connection/views/record_text_styles.h"
#include "app/features/connection/views/tracker_cells.h"
#include "app/features/connection/views/tracker_info_detail_view.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/ascii_case.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/widgets/records/record_header.h"
#include "app/widgets/records/record_label.h"
#include "app/widgets/records/record_list_item.h"
#include "app/widgets/records/record_table_row.h"
#include "app/widgets/records/relative_time_text.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/popup/context_menu_region.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/sheet/paged_sheet.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/toggles/chip.h"

#include "reactive/spawn.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/wrap.h"

namespace features::connection {

namespace {

QString itemText(const std::string& text)
{
    return QString::fromStdString(text);
}

toolkit::ComponentPtr networkText(toolkit::BuildContext& context, const models::TrackerInfo& info)
{
    toolkit::TextStyle style =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Caption1, context, true);
    style.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
    return std::make_shared<toolkit::Text>(itemText(models::upperAscii(info.metadata.network)),
                                           style);
}

// A live header shows the age, measured when it is built, so the age moves on only with a rebuild.
// Otherwise it shows the full start time, which does not depend on the current time.
toolkit::ComponentPtr itemHeader(toolkit::BuildContext& context, const models::TrackerInfo& info,
                                 bool live)
{
    const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
    std::vector<toolkit::ComponentPtr> chips;
    chips.push_back(std::make_shared<widgets::RecordTimestamp>(
        live ? itemText(widgets::relativeTimeText(messages, info.start, models::DateTime::now(),
                                                  widgets::TimeTextForm::Compact))
             : itemText(formatTimestamp(info.start))));
    chips.push_back(networkText(context, info));
    if (info.metadata.mitm)
        chips.push_back(std::make_shared<widgets::RecordLabel>(QStringLiteral("MITM")));
    // Rates belong to the live feed alone; the other one passes null in their place. A rate that
    // is not known is shown as 0.
    return std::make_shared<widgets::RecordHeader>(
        std::move(chips),
        live ? speedLine(context, info.uploadSpeed.value_or(0), info.downloadSpeed.value_or(0))
             : nullptr);
}

// Puts the arrow and its chip in one row, so that the Wrap around the route moves them together
// and no line ends in a lone arrow. The first entry of a route is made without an arrow.
toolkit::ComponentPtr chainStep(toolkit::BuildContext& context, const std::string& name, bool arrow)
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    // The press handler copies the name but refers to the context, which has to be alive when the
    // chip is pressed.
    toolkit::ComponentPtr chip = std::make_shared<lumiq::TonalChip>(lumiq::TonalChipOptions{
        .label = itemText(name),
        .color = toolkit::Color(lumiq::colorIn(lumiq::raisedSurfaceLevelOf(context), scheme)),
        .foregroundColor = toolkit::Color(scheme.onSurfaceVariant),
        .onPressed = [&context, name] {
            addRecordFilter(context, {models::RecordFacetKind::Proxy, name});
        }});
    if (!arrow)
        return chip;
    toolkit::FlexOptions row;
    row.spacing = 6;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    return toolkit::Flex::row({std::make_shared<RecordArrow>(), std::move(chip)}, row);
}

} // namespace

// The row sets no spacing, so the gaps come from the spaces inside the texts: one after each arrow
// and three between the upload and the download.
toolkit::ComponentPtr speedLine(toolkit::BuildContext& context, std::int64_t upload,
                                std::int64_t download)
{
    const toolkit::Color muted(lumiq::colorSchemeOf(context).onSurfaceVariant);
    const lumiq::GlyphIconOptions icon{.size = 12, .color = muted};
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    toolkit::TextOptions oneLine;
    oneLine.maxLines = 1;
    oneLine.softWrap = false;
    return toolkit::Flex::row(
        {std::make_shared<lumiq::GlyphIcon>(uploadGlyph(), icon),
         std::make_shared<toolkit::Text>(itemText(" " + trafficText(upload) + "/s   "),
                                         toolkit::TextStyle{}, oneLine),
         std::make_shared<lumiq::GlyphIcon>(downloadGlyph(), icon),
         std::make_shared<toolkit::Text>(itemText(" " + trafficText(download) + "/s"),
                                         toolkit::TextStyle{}, oneLine)},
        row);
}

// Collects up to three lines and leaves out the route or the source when there is nothing to show,
// so the column's spacing makes no gap for a missing line.
toolkit::ComponentPtr TrackerInfoBody::build(toolkit::BuildContext& context) const
{
    const models::TrackerInfo& info = *m_info;
    const RecordTextStyles styles = RecordTextStyles::of(context);
    std::vector<toolkit::ComponentPtr> lines;

    toolkit::TextSpan target{
        itemText(addressText(info.hostOrIp(), info.metadata.destinationPort)), styles.primary, {}};
    // The destination IP is added in the muted style only when a host is known as well; a record
    // without a host gets no such addition.
    if (!info.metadata.host.empty() && !info.metadata.destinationIP.empty())
        target.children.push_back(
            {QStringLiteral("  ") + itemText(info.metadata.destinationIP), styles.tertiary, {}});
    lines.push_back(std::make_shared<toolkit::Text>(std::move(target), toolkit::TextOptions{}));

    std::vector<toolkit::ComponentPtr> route;
    const std::string rule = info.ruleText();
    if (!rule.empty())
        route.push_back(std::make_shared<toolkit::Text>(itemText(rule), styles.tertiary));
    // The chain is stored from the exit to the entry, hence the reverse walk. The arrow depends on
    // whether the route already has an entry: rule "Match" with chain {"Exit", "Relay"} gives
    // Match → Relay → Exit, and without a rule the line starts at Relay with no arrow before it.
    for (auto step = info.chains.rbegin(); step != info.chains.rend(); ++step)
        route.push_back(chainStep(context, *step, !route.empty()));
    if (!route.empty()) {
        toolkit::WrapOptions wrap;
        wrap.spacing = 6;
        wrap.runSpacing = 4;
        wrap.crossAxisAlignment = toolkit::WrapCrossAlignment::Center;
        lines.push_back(std::make_shared<toolkit::Wrap>(wrap, std::move(route)));
    }

    // Joining a list puts the dot only between two known parts; a process or an address alone
    // stands without one.
    QStringList source;
    if (const std::string process = info.processText(); !process.empty())
        source.push_back(itemText(process));
    if (const std::string address = addressText(info.metadata.sourceIP, info.metadata.sourcePort);
        !address.empty())
        source.push_back(itemText(address));
    if (!source.isEmpty())
        lines.push_back(
            std::make_shared<toolkit::Text>(source.join(QStringLiteral("  ·  ")), styles.tertiary));

    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = 4;
    return std::make_shared<toolkit::Flex>(column, std::move(lines));
}

toolkit::ComponentPtr TrackerInfoItem::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
    // The latest record is asked for at the press, not when the item is built, so the detail opens
    // with newer data if there is any. Without a callback, or when it returns null, the record the
    // item was drawn from is used.
    auto open = [&context, info = m_info, feed = m_feed, latest = m_latest] {
        TrackerInfoPtr shown = latest ? latest() : nullptr;
        showTrackerInfoDetail(context, shown ? shown : info, feed);
    };
    // The menu is built from the record and the feed's actions right here, so neither pointer may
    // be null, even if the menu is never opened.
    return std::make_shared<lumiq::ContextMenuRegion>(
        trackerMenuItems(messages, *m_info, *m_feed.actions),
        std::make_shared<widgets::RecordListItem>(itemHeader(context, *m_info, m_feed.live),
                                                  std::make_shared<TrackerInfoBody>(m_info),
                                                  std::move(open)));
}

toolkit::ComponentPtr TrackerInfoTableRow::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
    // The builders are made anew for each build, so the duration column counts up to this moment.
    // They live only until the end of this call, after the cells have been built from them.
    const auto builders = trackerCellBuilders(models::DateTime::now());
    // The table pointer must be set here, which trackerRow ensures by making this row only when it
    // has a table. A press opens the record the row was drawn from, as no newer one is looked up.
    return std::make_shared<lumiq::ContextMenuRegion>(
        trackerMenuItems(messages, *m_info, *m_feed.actions),
        std::make_shared<widgets::RecordTableRow>(
            *m_table, widgets::buildCells(context, *m_table, builders, *m_info),
            m_odd ? widgets::Highlighted::Yes : widgets::Highlighted::No,
            [&context, info = m_info, feed = m_feed] {
                showTrackerInfoDetail(context, info, feed);
            }));
}

// `info` must not be null, since its id is read for the key. The id keeps a row's identity with
// its connection when others are added or removed around it. `odd` has an effect only in a table,
// and `latest` only on an item; the table row drops it.
toolkit::ComponentPtr trackerRow(const TrackerInfoPtr& info, const TrackerRowFeed& feed,
                                 const TrackerTable& table, bool odd, LatestTracker latest)
{
    toolkit::Key key = toolkit::Key::value(info->id);
    if (table)
        return std::make_shared<TrackerInfoTableRow>(info, table, odd, feed, std::move(key));
    return std::make_shared<TrackerInfoItem>(info, feed, std::move(latest), std::move(key));
}

void showTrackerInfoDetail(toolkit::BuildContext& context, TrackerInfoPtr info,
                           const TrackerRowFeed& feed)
{
    lumiq::SheetProps props;
    // A colour with zero alpha is fully transparent, so the sheet paints nothing of its own behind
    // the Scaffold.
    props.backgroundColor = toolkit::Color(0x00000000);
    // The sheet is started as a separate task, so the caller does not wait for it to close. The
    // builders capture the record and the feed by value because they can run after this function
    // has returned, when the caller's `feed` may be gone.
    reactive::spawn(
        lumiq::showSheet(
            [info = std::move(info), feed](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                // Its own stack of pages, so that what the detail opens stays in the sheet.
                return std::make_shared<lumiq::NestedPagedSheet>(
                    [info, feed](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                        return std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
                            .body = std::make_shared<TrackerInfoDetailView>(info, feed.actions),
                            .title = feed.detailTitle});
                    });
            },
            context, props),
        "connection detail");
}

} // namespace features::connection
