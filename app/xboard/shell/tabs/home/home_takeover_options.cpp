/*
 * Shows a switch each for the system proxy and the TUN adapter, with a line on the helper service
 * beneath them when there is something to say. The rows are built from the HomeTakeover value that
 * a Watch delivers, and a flip goes out through the takeover adapter together with the container.
 * The rows keep no value of their own, so what a switch is given to show comes from the provider
 * and not from the tap.
 */
#include "app/xboard/shell/tabs/home/home_takeover_options.h"

#include "app/l10n/app_localizations.h"
#include "app/presentation/helper_service_text.h"
#include "app/ui/watch.h"
#include "app/xboard/shell/adapters/xb_takeover_adapter.h"
#include "app/xboard/shell/tabs/home/home_card_holders.h"
#include "app/xboard/shell/tabs/home/home_glyphs.h"
#include "app/xboard/shell/tabs/home/home_text.h"
#include "app/xboard/widgets/xb_icon_badge.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/toggles/switch.h"

#include "reactive/container.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

// One row for either switch: badge, label, switch. The caller supplies the current value and the
// action, so the row itself knows nothing of proxies or TUN.
ComponentPtr takeoverRow(toolkit::BuildContext& context, const lumiq::GlyphPtr& icon,
                         const QString& label, bool value, std::function<void(bool)> onChanged)
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
    lumiq::SwitchOptions options;
    options.value = value;
    options.onChanged = std::move(onChanged);
    // The same words name the switch for assistive technology, which would otherwise meet a switch
    // apart from its visible label.
    options.semanticLabel = label;
    // The badge and the padding make the row at least 8 + 34 + 8 = 50 high.
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{0, 8, 0, 8},
        toolkit::Flex::row({std::make_shared<XbIconBadge>(
                                icon, XbIconBadgeLook{.size = 34,
                                                      .radius = 10,
                                                      .background = primary.withAlpha(0.12),
                                                      .iconColor = primary,
                                                      .iconSize = 18}),
                            toolkit::ConstrainedBox::sized(12, std::nullopt),
                            toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                                label, xbTextStyle(14, 500, tokens.text), oneLine())),
                            std::make_shared<lumiq::Switch>(std::move(options))}));
}

// Under the TUN switch: whether the helper service it needs is installed and running, in the
// catalogs' words; nothing until the state is known or where no catalog is in scope.
std::optional<ComponentPtr> helperServiceLine(toolkit::BuildContext& context,
                                              const HomeTakeover& takeover)
{
    const l10n::AppLocalizations* words = l10n::AppLocalizations::maybeOf(context);
    // Returning no value instead of an empty component lets the caller add no row at all. The test
    // also covers both dereferences below, of the catalog and of the service state.
    if (!words || !takeover.helperService)
        return std::nullopt;
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::TextStyle style = xbTextStyle(12, 400, tokens.textMuted);
    // Lined up with the row's label, past the 34 wide badge and its 12 gap.
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{34 + 12, 0, 0, 8},
        std::make_shared<toolkit::Text>(QString::fromStdString(words->helperService()) +
                                            QStringLiteral(" · ") +
                                            QString::fromStdString(presentation::helperServiceText(
                                                *takeover.helperService, *words)),
                                        style));
}

} // namespace

ComponentPtr HomeTakeoverOptions::build(toolkit::BuildContext&) const
{
    // The builder and the switch callbacks capture this reference and not this, so they rely on
    // the container's lifetime and not on that of the component object.
    reactive::Container& container = m_container;
    return std::make_shared<ui::Watch<HomeTakeover>>(
        container, homeTakeoverProvider,
        [&container](toolkit::BuildContext& context, const HomeTakeover& takeover) {
            const XbTokens& tokens = XbTokens::of(context);
            // The adapter is a local of this build, while a switch can be flipped long after it.
            // Each callback therefore captures a copy of its own; capturing by reference would
            // leave it dangling.
            const XbTakeoverAdapter adapter = container.read(xbTakeoverAdapterProvider);
            toolkit::FlexOptions column;
            column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
            // Takes only the height of the rows, as the card around it sits in a scrolling column.
            column.mainAxisSize = toolkit::MainAxisSize::Min;
            // The divider sets a height of 1 and no width; it spans the card only because the
            // column stretches its children.
            std::vector<ComponentPtr> rows{
                takeoverRow(
                    context, homeShuffleGlyph(), QStringLiteral("系统代理"), takeover.systemProxy,
                    [&container, adapter](bool on) { adapter.setSystemProxy(container, on); }),
                toolkit::DecoratedBox::colored(tokens.divider,
                                               toolkit::ConstrainedBox::sized(std::nullopt, 1)),
                takeoverRow(context, homeLanGlyph(), QStringLiteral("虚拟网卡 (TUN)"), takeover.tun,
                            [&container, adapter](bool on) { adapter.setTun(container, on); })};
            // Added last so that it stands directly under the TUN row it belongs to.
            if (auto line = helperServiceLine(context, takeover))
                rows.push_back(std::move(*line));
            return toolkit::Flex::column(std::move(rows), column);
        });
}

} // namespace xbpanel
