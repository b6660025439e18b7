/*
 * Maps each dashboard card kind to its glyph, name and builder through one table, which the
 * lookups for glyphs, names and cards index by the enum's number. A stored widget is first turned
 * into a card kind by that same number. The small functions in front of the table exist to give
 * the different card constructors one signature, so they fit in a row. Adding or moving a kind
 * therefore means changing the enum and the table together.
 */
#include "app/views/dashboard/dashboard_cards.h"

#include "app/l10n/app_localizations.h"
#include "app/views/dashboard/cards/connection_stats.h"
#include "app/views/dashboard/cards/connections_table.h"
#include "app/views/dashboard/cards/current_outbound.h"
#include "app/views/dashboard/cards/intranet_ip.h"
#include "app/views/dashboard/cards/memory_info.h"
#include "app/views/dashboard/cards/network_takeover.h"
#include "app/views/dashboard/cards/outbound_mode.h"
#include "app/views/dashboard/cards/profiles.h"
#include "app/views/dashboard/cards/proxy_groups.h"
#include "app/views/dashboard/cards/service_status_card.h"
#include "app/views/dashboard/cards/speed_cards.h"
#include "app/views/dashboard/cards/vpn_card.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_glyphs.h"

#include "toolkit/widgets/layout_builder.h"

#include <array>
#include <functional>

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

// A row holds plain pointers, so the table creates no card or glyph itself; these are obtained
// when a lookup calls through the row.
struct CardRow {
    const lumiq::GlyphPtr& (*glyph)();
    // A pointer to a member of the translations, called on the current words, so a name follows
    // the language. Null means the name is not translated, and rowName then uses vpnName.
    std::string (Words::*name)() const;
    ComponentPtr (*build)(reactive::Container&);
};

ComponentPtr networkSpeedCard(reactive::Container& container)
{
    return std::make_shared<NetworkSpeedCard>(container);
}

ComponentPtr uploadSpeedCard(reactive::Container& container)
{
    // Upload and download share one class and differ in the direction passed here.
    return std::make_shared<SpeedCard>(container, TrafficDirection::Upload);
}

ComponentPtr downloadSpeedCard(reactive::Container& container)
{
    return std::make_shared<SpeedCard>(container, TrafficDirection::Download);
}

ComponentPtr outboundModeCard(reactive::Container& container)
{
    return std::make_shared<OutboundModeCard>(container);
}

ComponentPtr outboundModeBar(reactive::Container& container)
{
    return std::make_shared<OutboundModeBar>(container);
}

ComponentPtr currentOutboundCard(reactive::Container& container)
{
    return std::make_shared<CurrentOutboundCard>(container);
}

ComponentPtr vpnCard(reactive::Container& container)
{
    return std::make_shared<VpnCard>(container);
}

ComponentPtr vpnTile(reactive::Container& container)
{
    return std::make_shared<VpnTile>(container);
}

ComponentPtr networkTakeoverCard(reactive::Container& container)
{
    return std::make_shared<NetworkTakeoverCard>(container);
}

ComponentPtr systemProxyTile(reactive::Container& container)
{
    // The system proxy and TUN tiles are one class too, told apart by the switch they are given.
    return std::make_shared<NetworkTakeoverTile>(container, TakeoverSwitch::SystemProxy);
}

ComponentPtr tunTile(reactive::Container& container)
{
    return std::make_shared<NetworkTakeoverTile>(container, TakeoverSwitch::Tun);
}

ComponentPtr connectionStatsCard(reactive::Container& container)
{
    return std::make_shared<ConnectionStatsCard>(container);
}

ComponentPtr connectionsTableCard(reactive::Container& container)
{
    return std::make_shared<ConnectionsTableCard>(container);
}

ComponentPtr proxyGroupsCard(reactive::Container& container)
{
    return std::make_shared<ProxyGroupsCard>(container);
}

ComponentPtr proxyGroupsSummaryCard(reactive::Container& container)
{
    return std::make_shared<ProxyGroupsSummaryCard>(container);
}

ComponentPtr intranetIpCard(reactive::Container& container)
{
    return std::make_shared<IntranetIpCard>(container);
}

// Two cells a row, one where a wide grid's column is too narrow for two.
ComponentPtr serviceStatusCard(reactive::Container& container)
{
    // The width is known only during layout, so the choice of columns is made in the builder. It
    // runs after this function returns and keeps a reference to the container, which must outlive
    // the card.
    return std::make_shared<toolkit::LayoutBuilder>(
        [&container](toolkit::BuildContext& context,
                     const toolkit::BoxConstraints& constraints) -> ComponentPtr {
            // The limit grows with the density's scale: at scale 1 a width of 289 gives one column
            // and 290 two, while at 1.1 the limit is about 319, so 300 gives one. Mobile keeps two
            // at any width.
            const bool narrow =
                DashboardDensityScope::of(context) != DashboardDensity::Mobile &&
                constraints.maxWidth < 290 * DashboardDensityScope::scaleOf(context);
            return std::make_shared<ServiceStatusCard>(container, narrow ? 1 : 2);
        });
}

ComponentPtr profilesCard(reactive::Container& container)
{
    return std::make_shared<ProfilesCard>(container);
}

ComponentPtr memoryInfoCard(reactive::Container& container)
{
    return std::make_shared<MemoryInfo>(container);
}

std::string vpnName(const Words&)
{
    return "VPN";
}

// The rows follow DashboardCardKind. VPN names are not translated; its row names the card
// through vpnName.
const std::array<CardRow, 20>& cardTable()
{
    // Rows are found by position alone, so swapping two would compile and show the wrong card. The
    // size has to match as well: with fewer than 20 rows the last ones would hold null pointers.
    // The service status builder appears twice, at 5 and 17, because it adapts to the density
    // itself, whereas other kinds name a separate class for their second form.
    static const std::array<CardRow, 20> table{{
        {statusGlyph, &Words::status, currentOutboundCard},
        {speedGaugeGlyph, &Words::networkSpeed, networkSpeedCard},
        {outboundModeGlyph, &Words::outboundMode, outboundModeCard},
        {shieldGlyph, nullptr, vpnCard},
        {takeoverGlyph, &Words::networkTakeover, networkTakeoverCard},
        {serviceStatusGlyph, &Words::serviceStatus, serviceStatusCard},
        {profileGlyph, &Words::profile, profilesCard},
        {proxyGroupGlyph, &Words::proxyGroup, proxyGroupsCard},
        {linkedNodesGlyph, &Words::connectionStats, connectionStatsCard},
        {intranetGlyph, &Words::intranetIP, intranetIpCard},
        {memoryGlyph, &Words::memoryInfo, memoryInfoCard},
        {uploadGlyph, &Words::upload, uploadSpeedCard},
        {downloadGlyph, &Words::download, downloadSpeedCard},
        {outboundModeGlyph, &Words::outboundMode, outboundModeBar},
        {takeoverGlyph, &Words::systemProxy, systemProxyTile},
        {takeoverGlyph, &Words::tun, tunTile},
        {shieldGlyph, nullptr, vpnTile},
        {serviceStatusGlyph, &Words::serviceStatus, serviceStatusCard},
        {proxyGroupGlyph, &Words::proxyGroup, proxyGroupsSummaryCard},
        {tableGlyph, &Words::connections, connectionsTableCard},
    }};
    return table;
}

QString rowName(const Words& words, const CardRow& row)
{
    // The null check has to come before the call through the member pointer, as the two VPN rows
    // have no translated name.
    return QString::fromStdString(row.name ? (words.*row.name)() : vpnName(words));
}

} // namespace

// A cast by number, not a lookup: it holds as long as the widgets have the same values as their
// card kinds. Widget 3, for example, becomes kind 3 and so the VPN card's row.
DashboardCardKind cardKindOf(models::DashboardWidget widget)
{
    return DashboardCardKind(int(widget));
}

QString dashboardWidgetName(const Words& words, models::DashboardWidget widget)
{
    // Access through at throws std::out_of_range for a kind beyond the table instead of reading
    // past its end; the glyph and card lookups below do the same.
    return rowName(words, cardTable().at(std::size_t(cardKindOf(widget))));
}

std::optional<QString> dashboardWidgetDescription(const Words& words,
                                                  models::DashboardWidget widget)
{
    switch (widget) {
    case models::DashboardWidget::CurrentOutbound:
        return QString::fromStdString(words.currentOutboundDesc());
    case models::DashboardWidget::ConnectionStats:
        return QString::fromStdString(words.connectionStatsDesc());
    case models::DashboardWidget::MemoryInfo:
        return QString::fromStdString(words.memoryInfoDesc());
    // Widgets without a text of their own give no description, so a new widget compiles without
    // one and callers must handle the empty result.
    default:
        return std::nullopt;
    }
}

const lumiq::GlyphPtr& dashboardCardGlyph(DashboardCardKind kind)
{
    return cardTable().at(std::size_t(kind)).glyph();
}

// Each call makes a new component for the kind. The container is passed on by reference, so it
// must outlive the card.
ComponentPtr buildDashboardCard(reactive::Container& container, DashboardCardKind kind)
{
    return cardTable().at(std::size_t(kind)).build(container);
}

} // namespace views::dashboard
