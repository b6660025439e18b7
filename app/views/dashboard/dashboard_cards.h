#pragma once

#include "app/enum/app_setting_enums.h"

#include "lumiq_ui/icons/glyph.h"
#include "toolkit/widgets/component.h"

#include <QString>

#include <optional>

namespace l10n {
class AppLocalizations;
}

namespace reactive {
class Container;
}

namespace views::dashboard {

// Every card the page can place: the kinds of the user's list, then those only the wide grid
// uses.
enum class DashboardCardKind {
    CurrentOutbound,
    NetworkSpeed,
    OutboundMode,
    VpnButton,
    NetworkTakeover,
    ServiceStatus,
    Profiles,
    ProxyGroups,
    ConnectionStats,
    IntranetIp,
    MemoryInfo,
    UploadSpeed,
    DownloadSpeed,
    OutboundModeBar,
    SystemProxyTile,
    TunTile,
    VpnTile,
    // The service status card with one inner column, for a narrow grid cell.
    ServiceStatusOneColumn,
    ProxyGroupsSummary,
    ConnectionsTable,
};

[[nodiscard]] DashboardCardKind cardKindOf(models::DashboardWidget widget);

// What the editor calls a kind, and what it says of it when there is more to say.
[[nodiscard]] QString dashboardWidgetName(const l10n::AppLocalizations& words,
                                          models::DashboardWidget widget);
[[nodiscard]] std::optional<QString> dashboardWidgetDescription(const l10n::AppLocalizations& words,
                                                                models::DashboardWidget widget);
// The glyph of a kind's header or badge.
[[nodiscard]] const lumiq::GlyphPtr& dashboardCardGlyph(DashboardCardKind kind);

// The card of a kind, from the one table every slot of the page is built through.
[[nodiscard]] toolkit::ComponentPtr buildDashboardCard(reactive::Container& container,
                                                       DashboardCardKind kind);

} // namespace views::dashboard
