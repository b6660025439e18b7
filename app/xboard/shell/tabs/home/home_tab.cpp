/*
 * Lays out the Home tab around the connect orb, for a guest or a signed-in user, in a narrow or a
 * wide arrangement. The state's build watches the sign-in state and the latency, and the layout
 * builder beneath it picks the arrangement from the width the tab is given. Both arrangements are
 * put together from largely the same cards, which are handed the container, while the guest flag
 * decides which of them appear. Login, the jump to the nodes and the orb's adapters come from the
 * HomeTabParts kept by the component.
 */
#include "app/xboard/shell/tabs/home/home_tab.h"

#include "app/ui/screen_state.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/home_latency.h"
#include "app/xboard/shell/adapters/xb_connect_guard.h"
#include "app/xboard/shell/adapters/xb_mode_adapter.h"
#include "app/xboard/shell/chrome/xb_content_header.h"
#include "app/xboard/shell/notices/xb_notice_pill.h"
#include "app/xboard/shell/tabs/home/home_arrangement.h"
#include "app/xboard/shell/tabs/home/home_glyphs.h"
#include "app/xboard/shell/tabs/home/home_guest_banner.h"
#include "app/xboard/shell/tabs/home/home_hero_card.h"
#include "app/xboard/shell/tabs/home/home_info_card.h"
#include "app/xboard/shell/tabs/home/home_info_sheets.h"
#include "app/xboard/shell/tabs/home/home_plan_notices.h"
#include "app/xboard/shell/tabs/home/home_takeover_options.h"
#include "app/xboard/shell/tabs/home/home_text.h"
#include "app/xboard/shell/tabs/home/home_update_pill.h"
#include "app/xboard/shell/tabs/home/xb_connect_orb.h"
#include "app/xboard/shell/tabs/home/xb_ip_card.h"
#include "app/xboard/shell/tabs/home/xb_line_card.h"
#include "app/xboard/shell/tabs/home/xb_mode_segment.h"
#include "app/xboard/shell/tabs/home/xb_soft_glow.h"
#include "app/xboard/shell/tabs/home/xb_speed_card.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_plan_notice_card.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"

#include "toolkit/painting/gradient.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/safe_area.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"

#include <QPainterPath>

#include <vector>

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

constexpr double kMobileOrb = 177;
constexpr double kDesktopOrb = 196;
// Applies to the wide arrangement only, and comes off the width before the two columns share the
// rest.
constexpr double kColumnGap = 22;

ComponentPtr gap(double height)
{
    return toolkit::ConstrainedBox::sized(std::nullopt, height);
}

// Children get the full width and the column stays as high as they are. Min matters because these
// columns end up in scroll views, which set no height to fill.
ComponentPtr stretchedColumn(std::vector<ComponentPtr> children)
{
    toolkit::FlexOptions column;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    return toolkit::Flex::column(std::move(children), column);
}

// The narrow arrangement's first row: the brand and the notice pill.
class HomeHeader final : public toolkit::StatelessComponent {
public:
    explicit HomeHeader(reactive::Container& container) : m_container(container) {}

    ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // The config is read and not watched, so a new brand name shows when the header is next
        // built, not at the moment it changes.
        const QString brand =
            QString::fromStdString(m_container.read(panelConfigProvider).brandName);
        toolkit::FlexOptions row;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        // The brand is flexible, so a long name gives way instead of pushing the pills out of the
        // row. The empty expanded box takes up free space and sends the update pill to the far
        // end.
        return toolkit::Flex::row(
            {std::make_shared<toolkit::Flexible>(std::make_shared<toolkit::Text>(
                 brand, XbTypeRamp::of(context).titleLarge, oneLine())),
             toolkit::ConstrainedBox::sized(8, std::nullopt),
             std::make_shared<XbNoticePill>(m_container, XbNoticePillForm::Compact),
             toolkit::Flexible::expanded(toolkit::ConstrainedBox::sized(std::nullopt, 0)),
             std::make_shared<HomeUpdatePill>(m_container, HomePillSize::Small)},
            row);
    }

private:
    reactive::Container& m_container;
};

// Keeps no fields of its own: what varies comes from the watched providers and the component's
// parts. Callbacks that can run after a build check that the state is still mounted before they
// use its context.
class HomeTabState final : public ui::ScreenState<HomeTab> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        // Everything except Authenticated counts as a guest, so a state in between, such as a
        // sign-in not yet settled, shows the guest's view too.
        const bool guest = watch(authStateProvider) != AuthState::Authenticated;
        // A guest sees no latency, even one measured before signing out.
        const std::optional<std::int64_t> measured = watch(homeLatencyProvider).delay;
        const std::optional<std::int64_t> latency = guest ? std::nullopt : measured;
        return std::make_shared<toolkit::SafeArea>(std::make_shared<toolkit::LayoutBuilder>(
            [this, guest, latency](toolkit::BuildContext& context,
                                   const toolkit::BoxConstraints& constraints) {
                // The choice is made during layout because the tab's width is known only there.
                // SafeArea lies outside the builder, so its insets are already taken off this
                // width.
                return homeArrangementFor(constraints.maxWidth) == HomeArrangement::Desktop
                           ? desktop(context, constraints.maxWidth, guest, latency)
                           : mobile(context, guest, latency);
            }));
    }

protected:
    void initState() override
    {
        // The panel offers no direct mode: an overlay left in it is moved to rule once, after
        // the first frame shows the tab.
        toolkit::FrameScheduler& frames = context().scheduler();
        // The callback can run after this state is destroyed. The captured token is therefore
        // asked first; isMounted() alone would already touch the dead object.
        frames.addPostFrameCallback([this, alive = this->alive()](toolkit::FrameTime) {
            if (alive.isAlive() && isMounted())
                container().read(xbModeAdapterProvider).normalize(container());
        });
        // Requests a frame, so that the callback doesn't wait for some other change to cause one.
        frames.scheduleFrame();
    }

private:
    // Both arrangements get their orb here, so the adapters, the viewer and the connect check are
    // wired alike in each; only the size and the place of the labels differ.
    [[nodiscard]] ComponentPtr orb(double size, bool guest, XbOrbLabels labels)
    {
        const HomeTabParts& parts = component().parts();
        // The orb presses, pops and changes its captions while the tab around it stays: it
        // repaints on its own.
        return std::make_shared<toolkit::RepaintBoundary>(std::make_shared<XbConnectOrb>(
            parts.container, parts.connect, parts.nodes,
            XbConnectOrbOptions{.size = size,
                                .viewer = guest ? XbOrbViewer::Guest : XbOrbViewer::SignedIn,
                                .labels = labels,
                                .checkConnectBlock = [this] { return connectBlock(); }}));
    }

    // The decision is left to checkConnectBlock and returned unchanged to the orb. A toast it asks
    // for is shown only while the tab is mounted, since context() needs a place in the tree;
    // otherwise the toast is dropped and the result still counts.
    std::optional<XbConnectBlock> connectBlock()
    {
        return checkConnectBlock(container(), [this](const XbToastRequest& request) {
            if (isMounted())
                XbCenterToast::show(context(), request);
        });
    }

    // One scrolling column from header to exit address. A guest gets the login banner and a line
    // of text under the orb, and no line card. Each of these optional parts brings its own gap in
    // front, so leaving one out doesn't leave two gaps in a row.
    ComponentPtr mobile(toolkit::BuildContext& context, bool guest,
                        std::optional<std::int64_t> latency)
    {
        const XbTokens& tokens = XbTokens::of(context);
        const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
        std::vector<ComponentPtr> children{std::make_shared<HomeHeader>(container())};
        if (guest) {
            children.push_back(gap(14));
            children.push_back(std::make_shared<HomeGuestBanner>(component().parts().onLogin,
                                                                 HomeBannerWidth::Fill));
        }
        // The gaps allow for the 14 that the notice cards add below themselves. Without a warning
        // the orb's block starts 14 + 0 + 10 = 24 below what comes before; with one, it starts 14
        // + 10 = 24 below the last card.
        children.push_back(gap(14));
        children.push_back(std::make_shared<HomePlanNoticeCards>(container(), XbNoticeWidth::Full));
        children.push_back(gap(10));
        // Align lets the stack keep its own size; directly in the stretched column it would be
        // forced to the full width. The glow comes first in the stack so that it is painted
        // beneath the orb.
        children.push_back(std::make_shared<toolkit::Align>(
            std::make_shared<toolkit::Stack>(
                std::vector<ComponentPtr>{std::make_shared<XbSoftGlow>(255, primary, 0.2),
                                          orb(kMobileOrb, guest, XbOrbLabels::Inside)},
                toolkit::Alignment::center),
            toolkit::Alignment::center));
        if (guest) {
            children.push_back(gap(14));
            children.push_back(std::make_shared<toolkit::Text>(
                QStringLiteral("登录后开启加密保护"), xbTextStyle(13, 400, tokens.textMuted),
                centredText()));
        }
        children.push_back(gap(24));
        children.push_back(std::make_shared<XbSpeedCard>(container(), latency, XbSpeedForm::Pills));
        if (!guest) {
            children.push_back(gap(12));
            children.push_back(std::make_shared<XbLineCard>(container(), XbLineForm::Mobile,
                                                            component().parts().onTapToNodes));
        }
        children.push_back(gap(16));
        // Here the segment shows its own header and so takes the help callback itself. The
        // callback asks the state for its context when tapped, instead of holding on to the one
        // passed to this build.
        children.push_back(std::make_shared<XbCard>(
            std::make_shared<XbModeSegment>(container(), XbModeHeader::Shown, guest,
                                            [this] { showProxyModeSheet(this->context()); })));
        children.push_back(std::make_shared<XbIpCard>(container(), XbIpFrame::Card));
        return std::make_shared<toolkit::SingleChildScrollView>(
            toolkit::ScrollableOptions{}, stretchedColumn(std::move(children)),
            toolkit::EdgeInsets{16, 12, 16, 24});
    }

    ComponentPtr desktop(toolkit::BuildContext&, double width, bool guest,
                         std::optional<std::int64_t> latency)
    {
        std::vector<ComponentPtr> content;
        if (guest) {
            content.push_back(std::make_shared<HomeGuestBanner>(component().parts().onLogin,
                                                                HomeBannerWidth::Inline));
            content.push_back(gap(16));
        }
        // No gap follows, because the notice cards add their own 14 when they show and take no
        // height when they don't.
        content.push_back(
            std::make_shared<HomePlanNoticeCards>(container(), XbNoticeWidth::Compact));
        // Start leaves each column its own height. Stretch would need a limited height, and the
        // scroll view gives none.
        toolkit::FlexOptions row;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        // The columns share what the gap leaves at 56 to 44: with 1000 of content width, 978
        // remains, about 548 for the left and 430 for the right.
        content.push_back(toolkit::Flex::row(
            {toolkit::Flexible::expanded(
                 stretchedColumn(
                     {std::make_shared<HomeHeroCard>(orb(kDesktopOrb, guest, XbOrbLabels::Below)),
                      gap(16),
                      std::make_shared<XbSpeedCard>(container(), latency, XbSpeedForm::Tiles)}),
                 56),
             toolkit::ConstrainedBox::sized(kColumnGap, std::nullopt),
             toolkit::Flexible::expanded(stretchedColumn(rightColumn(guest)), 44)},
            row));
        // The cap is chosen from the tab's full width, before the padding of 24 on each side.
        // Align loosens the width so that the cap can take hold, and centres what is narrower:
        // under a cap of 1000, a tab 1100 wide has 1052 inside the padding and leaves 26 on each
        // side.
        const double maxWidth = homeContentMaxWidthFor(width);
        const ComponentPtr body = std::make_shared<toolkit::SingleChildScrollView>(
            toolkit::ScrollableOptions{},
            std::make_shared<toolkit::Align>(
                std::make_shared<toolkit::ConstrainedBox>(
                    toolkit::BoxConstraints{0, maxWidth, 0, toolkit::kInfinity},
                    stretchedColumn(std::move(content))),
                toolkit::Alignment::topCenter),
            toolkit::EdgeInsets{24, 20, 24, 28});
        // Only the body scrolls. The header stays above it, and the expanded slot gives the scroll
        // view the remaining height as its viewport.
        return toolkit::Flex::column(
            {std::make_shared<XbContentHeader>(XbContentHeaderOptions{
                 .title = QStringLiteral("首页"),
                 .notice = std::make_shared<XbNoticePill>(container(), XbNoticePillForm::Large),
                 .trailing = std::make_shared<HomeUpdatePill>(container(), HomePillSize::Large)}),
             toolkit::Flexible::expanded(body)},
            toolkit::FlexOptions{.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch});
    }

    // For a guest the line card goes together with the gap after it, so the column still starts
    // level with the hero card beside it.
    std::vector<ComponentPtr> rightColumn(bool guest)
    {
        std::vector<ComponentPtr> cards;
        if (!guest) {
            cards.push_back(std::make_shared<HomeInfoCard>(
                homeLanGlyph(), QStringLiteral("当前线路"),
                std::make_shared<XbLineCard>(container(), XbLineForm::Desktop,
                                             component().parts().onTapToNodes)));
            cards.push_back(gap(14));
        }
        // The info card draws the title and the help button here, so the segment hides its header
        // and gets no help callback; in the narrow arrangement the segment does both.
        cards.push_back(std::make_shared<HomeInfoCard>(
            homeTuneGlyph(), QStringLiteral("代理模式"),
            std::make_shared<XbModeSegment>(container(), XbModeHeader::Hidden, guest, nullptr),
            [this] { showProxyModeSheet(this->context()); }));
        cards.push_back(gap(14));
        cards.push_back(std::make_shared<HomeInfoCard>(
            homeGlobeGlyph(), QStringLiteral("出口信息"),
            std::make_shared<XbIpCard>(container(), XbIpFrame::Bare)));
        cards.push_back(gap(14));
        // The takeover switches appear only in this arrangement; the narrow column has no
        // counterpart.
        cards.push_back(
            std::make_shared<HomeInfoCard>(homeLanGlyph(), QStringLiteral("网络接管方式"),
                                           std::make_shared<HomeTakeoverOptions>(container()),
                                           [this] { showTakeoverSheet(this->context()); }));
        return cards;
    }
};

} // namespace

std::unique_ptr<toolkit::State> HomeTab::createState() const
{
    return std::make_unique<HomeTabState>();
}

} // namespace xbpanel
