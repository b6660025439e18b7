/*
 * Builds the table cells of a connection. trackerCellBuilders maps column ids to functions that
 * turn a TrackerInfo into a cell, and each of them ends in keptCell, directly or through textCell
 * and trafficCell. The composite cells copy the strings they need out of the record, and those
 * same strings serve as the key that decides whether a cell is built again.
 */
#include "app/features/connection/views/tracker_cells.h"

#include "app/features/connection/record_texts.h"
#include "app/features/connection/views/tracker_menu.h"
#include "app/models/common/ascii_case.h"
#include "app/widgets/records/record_label.h"

#include "lumiq_ui/kit/builder.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/toggles/chip.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace features::connection {

using widgets::Muted;
using widgets::RecordCellText;

namespace {

QString cellText(const std::string& text)
{
    return QString::fromStdString(text);
}

// A cell that keeps its built subtree while what it shows stays the same. A poll hands every
// connection in anew, and most of a row's cells show what they showed a second before.
toolkit::ComponentPtr keptCell(std::vector<QVariant> shown, toolkit::ComponentPtr cell)
{
    // The values in `shown` are the key of the memo, so they must cover everything the cell
    // displays; a value missing from them could change while the old subtree stays on screen.
    return std::make_shared<lumiq::MemoBuilder>(
        std::move(shown), [cell = std::move(cell)](toolkit::BuildContext&) { return cell; });
}

toolkit::ComponentPtr textCell(const QString& text, Muted muted = Muted::No)
{
    // Muted is part of the key beside the text, because it changes the look of a cell whose text
    // may stay the same.
    return keptCell({text, muted == Muted::Yes}, std::make_shared<RecordCellText>(text, muted));
}

toolkit::TextOptions oneLineCell()
{
    toolkit::TextOptions options;
    // A long host or rule is cut with an ellipsis instead of running on to a second line.
    options.maxLines = 1;
    options.softWrap = false;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    return options;
}

} // namespace

// Converts what the cell needs at once and keeps no reference to `info`, so the component can
// outlive the record it was made from.
TrackerTargetText::TrackerTargetText(const models::TrackerInfo& info, toolkit::Key key)
    : StatelessComponent(std::move(key)), m_target(cellText(info.hostOrIp())),
      m_port(cellText(info.metadata.destinationPort)), m_mitm(info.metadata.mitm)
{}

toolkit::ComponentPtr TrackerTargetText::build(toolkit::BuildContext& context) const
{
    toolkit::TextSpan span{m_target, {}, {}};
    // The colon belongs to the port's span: "example.com" with port "443" gives "example.com:443"
    // with ":443" muted, while an empty port leaves no stray colon.
    if (!m_port.isEmpty()) {
        toolkit::TextStyle muted;
        muted.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
        span.children.push_back({QStringLiteral(":") + m_port, muted, {}});
    }
    toolkit::ComponentPtr text = std::make_shared<toolkit::Text>(std::move(span), oneLineCell());
    if (!m_mitm)
        return text;
    // Only the text is flexible, so a long host gives way and is cut while the label keeps its
    // width.
    toolkit::FlexOptions row;
    row.spacing = 6;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    return toolkit::Flex::row({std::make_shared<toolkit::Flexible>(std::move(text)),
                               std::make_shared<widgets::RecordLabel>(QStringLiteral("MITM"))},
                              row);
}

TrackerRuleText::TrackerRuleText(const models::TrackerInfo& info, toolkit::Key key)
    : StatelessComponent(std::move(key)), m_rule(cellText(info.rule)),
      m_payload(cellText(info.rulePayload))
{}

toolkit::ComponentPtr TrackerRuleText::build(toolkit::BuildContext& context) const
{
    toolkit::TextStyle muted;
    muted.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
    // The outer span has no text or style of its own. The muted style therefore sits on the rule's
    // child alone, and the payload added next to it does not take it over.
    toolkit::TextSpan span{{}, {}, {{m_rule, muted, {}}}};
    if (!m_payload.isEmpty())
        span.children.push_back({QStringLiteral(" ") + m_payload, {}, {}});
    return std::make_shared<toolkit::Text>(std::move(span), oneLineCell());
}

toolkit::ComponentPtr ExitChip::build(toolkit::BuildContext& context) const
{
    // Without a name there is nothing to filter by, so the cell is plain text and cannot be
    // tapped.
    if (m_name.isEmpty())
        return std::make_shared<RecordCellText>(QString());
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    // Align lets the chip keep its own width at the left of the cell instead of filling it.
    return std::make_shared<toolkit::Align>(
        std::make_shared<lumiq::TonalChip>(lumiq::TonalChipOptions{
            .label = m_name,
            .color = toolkit::Color(lumiq::colorIn(lumiq::raisedSurfaceLevelOf(context), scheme)),
            .foregroundColor = toolkit::Color(scheme.onSurfaceVariant),
            .onPressed =
                [&context, name = m_name.toStdString()] {
                    // The name is copied into the callback, but the context is held by reference
                    // and has to be alive when the chip is tapped.
                    addRecordFilter(context, {models::RecordFacetKind::Proxy, name});
                }}),
        toolkit::Alignment::centerLeft);
}

// Only a rate is muted at zero: trafficCell(0, true) is muted and ends in "/s", while
// trafficCell(0) is a total and keeps the plain colour.
toolkit::ComponentPtr trafficCell(std::int64_t bytes, bool perSecond)
{
    std::string text = trafficText(bytes);
    if (perSecond)
        text += "/s";
    return textCell(cellText(text), perSecond && bytes == 0 ? Muted::Yes : Muted::No);
}

// The builders capture `now` by value, so every duration made from one result is measured to the
// same moment and stands still until the function is called again with a later time.
widgets::RecordCellBuilders<models::TrackerInfo> trackerCellBuilders(models::DateTime now)
{
    using Info = models::TrackerInfo;
    using Context = toolkit::BuildContext;
    return {
        {"time",
         [](Context&, const Info& info) {
             return textCell(cellText(recordTimeText(info.start)).trimmed(), Muted::Yes);
         }},
        {"process",
         [](Context&, const Info& info) { return textCell(cellText(info.processText())); }},
        {"target",
         [](Context&, const Info& info) {
             // The key repeats the three values that TrackerTargetText copies; a further value
             // shown there has to be added here too.
             return keptCell({cellText(info.hostOrIp()), cellText(info.metadata.destinationPort),
                              info.metadata.mitm},
                             std::make_shared<TrackerTargetText>(info));
         }},
        {"protocol",
         [](Context&, const Info& info) {
             return textCell(cellText(models::upperAscii(info.metadata.network)), Muted::Yes);
         }},
        {"rule",
         [](Context&, const Info& info) {
             return keptCell({cellText(info.rule), cellText(info.rulePayload)},
                             std::make_shared<TrackerRuleText>(info));
         }},
        {"exit",
         [](Context&, const Info& info) {
             QString exit = cellText(info.exit());
             return keptCell({exit}, std::make_shared<ExitChip>(exit));
         }},
        {"downloadSpeed",
         [](Context&, const Info& info) {
             // A rate that is not known counts as 0 and is therefore shown muted, like an idle
             // connection.
             return trafficCell(info.downloadSpeed.value_or(0), true);
         }},
        {"uploadSpeed",
         [](Context&, const Info& info) {
             return trafficCell(info.uploadSpeed.value_or(0), true);
         }},
        {"download", [](Context&, const Info& info) { return trafficCell(info.download); }},
        {"upload", [](Context&, const Info& info) { return trafficCell(info.upload); }},
        {"traffic",
         [](Context&, const Info& info) { return trafficCell(info.upload + info.download); }},
        {"duration",
         [now](Context&, const Info& info) {
             // Dividing nanoseconds by 1000 gives microseconds, rounded toward zero: a span of
             // 2,500,000,000 is passed on as 2,500,000.
             return textCell(
                 cellText(durationText((now.nanoseconds - info.start.nanoseconds) / 1000)),
                 Muted::Yes);
         }},
    };
}

} // namespace features::connection
