#include "app/views/dashboard/cards/network_takeover.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/settings_holders.h"
#include "app/ui/screen_state.h"
#include "app/views/dashboard/cards/dashboard_card.h"
#include "app/views/dashboard/cards/dashboard_switch_row.h"
#include "app/views/dashboard/cards/switch_row_metrics.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_style.h"

#include "reactive/container.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"

#include <QStringList>

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

struct TakeoverValues {
    bool systemProxy = false;
    bool tun = false;
    std::int64_t mixedPort = 0;
};

// The card's own rows: a little inset from its edge, in the block colour.
const SwitchRowMetrics kCardRowMetrics{
    .icon = 38, .padding = {10, 10, 12, 10}, .radius = 20, .subtitle = true, .titleStart = 14};

QString switchTitle(const Words& words, TakeoverSwitch which)
{
    return QString::fromStdString(which == TakeoverSwitch::SystemProxy ? words.systemProxy()
                                                                       : words.tun());
}

QStringList bothTitles(const Words& words)
{
    return {switchTitle(words, TakeoverSwitch::SystemProxy),
            switchTitle(words, TakeoverSwitch::Tun)};
}

ComponentPtr takeoverRow(toolkit::BuildContext& context, reactive::Container& container,
                         TakeoverSwitch which, const TakeoverValues& values,
                         const SwitchRowMetrics& metrics, bool labelsFit,
                         std::optional<toolkit::Color> color)
{
    const Words& words = Words::of(context);
    const bool on = which == TakeoverSwitch::SystemProxy ? values.systemProxy : values.tun;
    std::optional<QString> subtitle;
    if (metrics.subtitle) {
        if (!on)
            subtitle = QString::fromStdString(words.disabled());
        else if (which == TakeoverSwitch::SystemProxy)
            subtitle = QString::fromStdString(words.portValue(values.mixedPort));
        else
            subtitle = QString::fromStdString(words.enabled());
    }
    toolkit::EdgeInsets padding = metrics.padding;
    if (!labelsFit)
        padding.left = metrics.titleStart;
    return std::make_shared<DashboardSwitchRow>(DashboardSwitchRowOptions{
        .icon = which == TakeoverSwitch::SystemProxy ? takeoverGlyph() : shieldGlyph(),
        .title = switchTitle(words, which),
        .subtitle = subtitle,
        .value = on,
        .onChanged = [&container,
                      which](bool value) { setTakeoverSwitch(container, which, value); },
        .badgeSize = metrics.icon,
        .padding = padding,
        .radius = metrics.radius,
        .color = color,
        .onTap = [&container, which, on] { setTakeoverSwitch(container, which, !on); },
        .showBadge = labelsFit});
}

// Rebuilds when a switch or the shown port changes, nothing else of their records.
template <typename Shown>
class TakeoverState : public ui::ScreenState<Shown> {
protected:
    // Read in build.
    [[nodiscard]] TakeoverValues values()
    {
        return {this->watch(providers::networkSettingProvider.select(
                    [](const models::NetworkProps& network) { return network.systemProxy; })),
                this->watch(providers::patchQueltConfigProvider.select(
                    [](const models::PatchQueltConfig& overlay) { return overlay.tun.enable; })),
                this->watch(providers::patchQueltConfigProvider.select(
                    [](const models::PatchQueltConfig& overlay) { return overlay.mixedPort; }))};
    }
};

class NetworkTakeoverCardState final : public TakeoverState<NetworkTakeoverCard> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const QString title = QString::fromStdString(Words::of(context).networkTakeover());
        reactive::Container& container = component().container();
        const TakeoverValues shown = values();
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        ComponentPtr rows = std::make_shared<toolkit::LayoutBuilder>(
            [&container, shown, column](toolkit::BuildContext& inner,
                                        const toolkit::BoxConstraints& constraints) {
                const bool fit =
                    dashboardLabelsFit(inner, kCardRowMetrics.padding, bothTitles(Words::of(inner)),
                                       kCardRowMetrics.icon, constraints.maxWidth);
                toolkit::FlexOptions spaced = column;
                spaced.spacing = 8;
                return toolkit::Flex::column(
                    {takeoverRow(inner, container, TakeoverSwitch::SystemProxy, shown,
                                 kCardRowMetrics, fit, std::nullopt),
                     takeoverRow(inner, container, TakeoverSwitch::Tun, shown, kCardRowMetrics, fit,
                                 std::nullopt)},
                    spaced);
            });
        toolkit::FlexOptions outer = column;
        outer.spacing = 12;
        return std::make_shared<DashboardCard>(
            DashboardCardOptions{.semanticLabel = title},
            toolkit::Flex::column({std::make_shared<DashboardCardHeader>(DashboardCardHeaderOptions{
                                       .icon = takeoverGlyph(), .title = title}),
                                   std::move(rows)},
                                  outer));
    }
};

class NetworkTakeoverTileState final : public TakeoverState<NetworkTakeoverTile> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        reactive::Container& container = component().container();
        const TakeoverSwitch which = component().which();
        const TakeoverValues shown = values();
        const SwitchRowMetrics metrics = switchRowMetricsOf(DashboardDensityScope::of(context));
        return std::make_shared<DashboardCard>(
            DashboardCardOptions{.padding = toolkit::EdgeInsets{},
                                 .semanticLabel = switchTitle(Words::of(context), which)},
            std::make_shared<toolkit::LayoutBuilder>(
                [&container, which, shown, metrics](toolkit::BuildContext& inner,
                                                    const toolkit::BoxConstraints& constraints) {
                    const bool fit =
                        dashboardLabelsFit(inner, metrics.padding, bothTitles(Words::of(inner)),
                                           metrics.icon, constraints.maxWidth);
                    return takeoverRow(inner, container, which, shown, metrics, fit,
                                       toolkit::Color(0));
                }));
    }
};

} // namespace

void setTakeoverSwitch(reactive::Container& container, TakeoverSwitch which, bool on)
{
    if (which == TakeoverSwitch::SystemProxy) {
        container.notifier(providers::networkSettingProvider)
            ->update([on](models::NetworkProps props) {
                props.systemProxy = on;
                return props;
            });
        return;
    }
    container.notifier(providers::patchQueltConfigProvider)
        ->updatePatchQueltConfig([on](const models::PatchQueltConfig& current) {
            models::PatchQueltConfig overlay = current;
            overlay.tun.enable = on;
            return overlay;
        });
}

std::unique_ptr<toolkit::State> NetworkTakeoverCard::createState() const
{
    return std::make_unique<NetworkTakeoverCardState>();
}

std::unique_ptr<toolkit::State> NetworkTakeoverTile::createState() const
{
    return std::make_unique<NetworkTakeoverTileState>();
}

} // namespace views::dashboard
