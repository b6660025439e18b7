/*
 * Shows the VPN switch in two forms, a card with a shape badge and a tile made of a switch row,
 * over one stored setting. Both states watch the enable flag through a shared base, build from it,
 * and hand taps and switch changes to setVpnEnabled. Neither keeps a local copy of the flag: the
 * write goes to the provider, and the watched change brings the rebuild that shows it.
 */
#include "app/views/dashboard/cards/vpn_card.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/settings_holders.h"
#include "app/ui/screen_state.h"
#include "app/views/dashboard/cards/dashboard_card.h"
#include "app/views/dashboard/cards/dashboard_switch_row.h"
#include "app/views/dashboard/cards/switch_row_metrics.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_style.h"
#include "app/views/dashboard/dashboard_switch.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/shape_badge.h"
#include "lumiq_ui/shapes/material_shapes.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "reactive/container.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

// The VPN's name is not translated.
const QString kVpnTitle = QStringLiteral("VPN");

// The card's second line and the tile's subtitle both take their words from here, so the two forms
// name the state alike.
QString stateText(const Words& words, bool on)
{
    return QString::fromStdString(on ? words.enabled() : words.disabled());
}

// The state shows in the outline as well as the colour: a six-sided cookie in the primary colour
// while on, a plain circle in the neutral block colour while off. The glyph's colour switches
// along with the fill to stay the matching pair.
ComponentPtr vpnBadge(toolkit::BuildContext& context, bool on)
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    lumiq::ShapeBadgeOptions look;
    look.color = on ? toolkit::Color(scheme.primary) : DashboardColors::of(context).block;
    look.size = 48;
    return std::make_shared<lumiq::ShapeBadge>(
        on ? lumiq::shapes::material_shapes::cookie6Sided()
           : lumiq::shapes::material_shapes::circle(),
        look,
        std::make_shared<lumiq::GlyphIcon>(
            shieldGlyph(),
            lumiq::GlyphIconOptions{
                .size = 22,
                .color = toolkit::Color(on ? scheme.onPrimary : scheme.onSurfaceVariant)}));
}

// Rebuilds when the VPN switch changes, nothing else of its record.
template <typename Shown>
class VpnState : public ui::ScreenState<Shown> {
protected:
    // Read in build.
    [[nodiscard]] bool enabled()
    {
        // The selector narrows the record to one bool, so a change to another VPN setting gives
        // the same value and no rebuild. The this-> is required because the base class depends on
        // the template parameter.
        return this->watch(providers::vpnSettingProvider.select(
            [](const models::VpnProps& vpn) { return vpn.enable; }));
    }
};

class VpnCardState final : public VpnState<VpnCard> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        reactive::Container& container = component().container();
        const bool on = enabled();
        // The left and right padding follow the density, so the content lines up with other cards;
        // top and bottom are fixed at 16 for this row.
        toolkit::EdgeInsets padding = cardPaddingOf(DashboardDensityScope::of(context));
        padding.top = 16;
        padding.bottom = 16;
        toolkit::TextStyle note = lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
        note.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
        toolkit::FlexOptions texts;
        texts.direction = toolkit::Axis::Vertical;
        // Min keeps the column as tall as its two lines, so the row can centre it against the 48
        // badge.
        texts.mainAxisSize = toolkit::MainAxisSize::Min;
        texts.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        toolkit::FlexOptions row;
        row.spacing = 14;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        // The card's tap and the switch reach the same setter by different routes: the tap writes
        // the opposite of the flag this build saw, the switch the value it reports. A write
        // rebuilds the card, which gives the tap a fresh flag.
        return std::make_shared<DashboardCard>(
            DashboardCardOptions{.padding = padding,
                                 .onTap = [&container, on] { setVpnEnabled(container, !on); },
                                 .semanticLabel = kVpnTitle},
            toolkit::Flex::row(
                {vpnBadge(context, on),
                 toolkit::Flexible::expanded(toolkit::Flex::column(
                     {std::make_shared<toolkit::Text>(
                          toolkit::TextSpan{
                              kVpnTitle,
                              lumiq::resolveTextStyle(lumiq::AppTextStyle::Callout, context, true),
                              {}},
                          oneEllipsizedLine()),
                      std::make_shared<toolkit::Text>(
                          toolkit::TextSpan{stateText(Words::of(context), on), note, {}},
                          oneEllipsizedLine())},
                     texts)),
                 std::make_shared<dashboard::DashboardSwitch>(
                     on, [&container](bool value) { setVpnEnabled(container, value); }, kVpnTitle)},
                row));
    }
};

// Takes its measures from switchRowMetricsOf, so the density decides the badge size, the padding
// and whether the state is spelled out.
class VpnTileState final : public VpnState<VpnTile> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        reactive::Container& container = component().container();
        const bool on = enabled();
        const SwitchRowMetrics metrics = switchRowMetricsOf(DashboardDensityScope::of(context));
        // Left empty in Compact, where the row has no second line and the switch alone shows the
        // state.
        std::optional<QString> subtitle;
        if (metrics.subtitle)
            subtitle = stateText(Words::of(context), on);
        // The card's padding is zero because the row brings its own and should reach the card's
        // edges with its touch area. The row's zero colour leaves the surface to the card behind
        // it.
        return std::make_shared<DashboardCard>(
            DashboardCardOptions{.padding = toolkit::EdgeInsets{}, .semanticLabel = kVpnTitle},
            std::make_shared<DashboardSwitchRow>(DashboardSwitchRowOptions{
                .icon = shieldGlyph(),
                .title = kVpnTitle,
                .subtitle = subtitle,
                .value = on,
                .onChanged = [&container](bool value) { setVpnEnabled(container, value); },
                .badgeSize = metrics.icon,
                .padding = metrics.padding,
                .radius = metrics.radius,
                .color = toolkit::Color(0),
                .onTap = [&container, on] { setVpnEnabled(container, !on); }}));
    }
};

} // namespace

void setVpnEnabled(reactive::Container& container, bool on)
{
    // The updater gets the record by value, changes one field and returns it, so the other
    // settings are carried over from the value current at the time of the write rather than from
    // what a screen last showed.
    container.notifier(providers::vpnSettingProvider)->update([on](models::VpnProps vpn) {
        vpn.enable = on;
        return vpn;
    });
}

std::unique_ptr<toolkit::State> VpnCard::createState() const
{
    return std::make_unique<VpnCardState>();
}

std::unique_ptr<toolkit::State> VpnTile::createState() const
{
    return std::make_unique<VpnTileState>();
}

} // namespace views::dashboard
