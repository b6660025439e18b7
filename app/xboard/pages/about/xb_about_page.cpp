/*
 * Builds the about page and runs its manual update check. XbAboutPageState turns the watched panel
 * config, the watched update offer and its own m_checking flag into an XbAboutLook, and hands it
 * with the tap callbacks to the stateless XbAboutView, which lays them out. A tap on the check
 * button goes through checkForUpdate into the coroutine runCheck, which asks ContainerUpdateChecks
 * and answers with a dialog or a toast. The update badge does not come from that answer directly:
 * it follows availableUpdateProvider, so it can show before a check is made here.
 */
#include "app/xboard/pages/about/xb_about_page.h"

#include "app/ui/screen_state.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/pages/about/about_glyphs.h"
#include "app/xboard/pages/legal/disclaimer_page.h"
#include "app/xboard/pages/legal/legal_glyphs.h"
#include "app/xboard/pages/legal/privacy_page.h"
#include "app/xboard/pages/legal/terms_page.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/xb_update_providers.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_scaffold.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_list_row.h"
#include "app/xboard/widgets/xb_page_push.h"
#include "app/xboard/widgets/xb_spinner.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"
#include "app/xboard/widgets/xb_update_dialog.h"

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

#include <variant>

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

constexpr toolkit::Color kAboutBadgeGreen{0xFF2E8B57};
constexpr double kAboutButtonWidth = 300;
constexpr double kAboutRowsWidth = 340;

ComponentPtr aboutGap(double height)
{
    return toolkit::ConstrainedBox::sized(std::nullopt, height);
}

// Sets only an upper bound, so the child may be narrower; ConstrainedBox::sized, used for the
// check button, asks for the width itself.
ComponentPtr aboutLimited(double width, ComponentPtr child)
{
    toolkit::BoxConstraints limit;
    limit.maxWidth = width;
    return std::make_shared<toolkit::ConstrainedBox>(limit, std::move(child));
}

// One white capital on a brand-coloured tile: the display name's first letter.
ComponentPtr aboutLogo(toolkit::Color brand, const QString& name)
{
    // An empty name falls back to "P", so the tile is not blank before the panel has a brand name;
    // a name such as "nova" gives "N".
    const QString letter = name.isEmpty() ? QStringLiteral("P") : name.left(1).toUpper();
    toolkit::TextStyle style = xbTextStyle(34, 900, toolkit::Color(0xFFFFFFFF));
    return xbSurface(
        {.fill = brand,
         .gradient = toolkit::Gradient(toolkit::LinearGradient{toolkit::Alignment::topLeft,
                                                               toolkit::Alignment::bottomRight,
                                                               {brand.withAlpha(0.85), brand},
                                                               {}}),
         .radius = 20,
         .shadows = {toolkit::BoxShadow{brand.withAlpha(0.25), QPointF(0, 8), 24}}},
        toolkit::EdgeInsets{},
        toolkit::ConstrainedBox::sized(
            76, 76,
            std::make_shared<toolkit::Align>(std::make_shared<toolkit::Text>(letter, style))));
}

ComponentPtr aboutUpdateBadge()
{
    XbEmojiTextOptions text;
    text.style = xbTextStyle(12, 600, kAboutBadgeGreen);
    // A radius far above half the badge's height rounds both ends fully, however tall the text
    // makes it.
    return xbSurface({.fill = kAboutBadgeGreen.withAlpha(0.12),
                      .border = kAboutBadgeGreen.withAlpha(0.3),
                      .radius = 999},
                     toolkit::EdgeInsets::symmetric(12, 5),
                     std::make_shared<XbEmojiText>(QStringLiteral("🎉 有新版本啦"), text));
}

// Drops the route result, which nothing here uses, so that a push can be spawned as a plain
// Task<void>. The task is taken by value and so lives in this coroutine's frame while it is
// awaited.
QCoro::Task<void> aboutPageClosed(QCoro::Task<toolkit::RouteResult> pushed)
{
    (void)co_await std::move(pushed);
}

// Keeps one thing of its own, whether a check is out. The name and the offer are watched in build,
// so a change in either brings a new look without any call from here.
class XbAboutPageState final : public ui::ScreenState<XbAboutPage> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        XbAboutLook look;
        look.displayName = QString::fromStdString(watch(panelConfigProvider).brandName);
        look.checking = m_checking;
        look.updateOffered = watch(availableUpdateProvider).has_value();
        // Wraps a page factory in a tap handler. The factory runs at the tap, not during build, so
        // each tap pushes a newly made page. The mounted check comes first because both the push
        // and its brand colour need context().
        const auto open = [this](std::function<ComponentPtr()> page) {
            return [this, page = std::move(page)] {
                if (!isMounted())
                    return;
                reactive::spawn(
                    aboutPageClosed(pushXbPage(context(), page(), xbBrandColor(context()))),
                    "about legal page");
            };
        };
        return std::make_shared<XbBrandScaffold>(XbBrandScaffoldOptions{
            .title = QStringLiteral("关于"),
            .body = std::make_shared<XbAboutView>(
                std::move(look),
                XbAboutActions{.check = [this] { checkForUpdate(); },
                               .disclaimer =
                                   open([] { return std::make_shared<DisclaimerPage>(); }),
                               .terms = open([] { return std::make_shared<TermsPage>(); }),
                               .privacy = open([] { return std::make_shared<PrivacyPage>(); })})});
    }

private:
    // The button loses its callback only once the view has been rebuilt, so the flag is tested
    // here as well: a second tap that lands before the rebuild returns without starting another
    // check.
    void checkForUpdate()
    {
        if (m_checking)
            return;
        setState([this] { m_checking = true; });
        reactive::spawn(runCheck(), "about page update check");
    }

    QCoro::Task<void> runCheck()
    {
        // Taken before the await, because afterwards this state may be gone and its own members
        // can no longer be asked.
        const reactive::LifetimeToken::Watch alive = this->alive();
        // The shared pointer stays in the coroutine frame, so the service lives until checkNow has
        // finished even if the container lets go of it meanwhile.
        const std::shared_ptr<ContainerUpdateChecks> checks =
            container().read(manualUpdateChecksProvider);
        // With no checks service or no panel SDK there is nothing to ask. The flag is cleared on
        // this path too, else the button would go on spinning and refuse further taps.
        if (!checks || container().read(xboardSdkProvider) == nullptr) {
            XbCenterToast::show(context(), QStringLiteral("服务未就绪，请稍后再试"));
            setState([this] { m_checking = false; });
            co_return;
        }
        QCoro::Task<std::optional<UpdateCheckResult>> checking = checks->checkNow();
        const std::optional<UpdateCheckResult> checked = co_await std::move(checking);
        // The order matters: isMounted() reads this state, so it may run only after the watch has
        // said that the state still exists. Nothing below awaits again, so the one test covers the
        // rest of the coroutine.
        if (!alive.isAlive() || !isMounted())
            co_return;
        setState([this] { m_checking = false; });
        // The checks publish what they found; the page only says it.
        if (const auto* found = checked ? std::get_if<UpdateAvailable>(&*checked) : nullptr) {
            showXbUpdateDialog(context(), container(), found->update);
        } else if (checked && std::holds_alternative<UpdateNotAvailable>(*checked)) {
            XbCenterToast::show(context(), QStringLiteral("已是最新版本 ✓"),
                                {.icon = xbAboutUpToDateGlyph(), .tone = XbToastTone::Success});
        } else {
            // Reached both when checkNow gives no result at all and when the result is neither of
            // the two kinds above, so an empty optional also counts as a failed check.
            XbCenterToast::show(context(), QStringLiteral("检查失败，请稍后重试"),
                                {.icon = xbAboutCheckFailedGlyph(), .tone = XbToastTone::Error});
        }
    }

    bool m_checking = false;
};

} // namespace

ComponentPtr XbAboutView::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color brand = xbBrandColor(context);
    toolkit::TextOptions centred;
    centred.align = toolkit::TextAlign::Center;

    lumiq::ButtonStyle style;
    // The height is 46 with the label and with the spinner alike, so starting a check does not
    // move the rows below. The infinite width is bounded by the box put around the button.
    style.fixedSize = QSizeF(toolkit::kInfinity, 46);
    style.minimumSize = QSizeF(0, 46);
    style.shape =
        std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(16));
    // Both arms are converted to ComponentPtr because shared pointers to two unrelated component
    // classes have no common type for the conditional operator.
    const ComponentPtr label =
        m_look.checking
            ? ComponentPtr(std::make_shared<XbSpinner>(toolkit::Color(0xFFFFFFFF), 18, 2))
            : ComponentPtr(std::make_shared<toolkit::Text>(QStringLiteral("检查更新")));
    // As wide as it may be up to its limit, whatever its label.
    const ComponentPtr check = toolkit::ConstrainedBox::sized(
        kAboutButtonWidth, std::nullopt,
        std::make_shared<lumiq::FilledButton>(
            lumiq::LabelButtonOptions{.onPressed = m_look.checking ? std::function<void()>()
                                                                   : m_actions.check,
                                      .style = std::make_shared<const lumiq::ButtonStyle>(style)},
            label));

    const ComponentPtr rows =
        aboutLimited(kAboutRowsWidth,
                     std::make_shared<XbListCard>(std::vector<ComponentPtr>{
                         std::make_shared<XbListRow>(
                             xbGavelGlyph(), QStringLiteral("免责声明"),
                             XbListRowOptions{.onTap = m_actions.disclaimer, .showChevron = true}),
                         std::make_shared<XbListRow>(
                             xbDocumentGlyph(), QStringLiteral("用户协议"),
                             XbListRowOptions{.onTap = m_actions.terms, .showChevron = true}),
                         std::make_shared<XbListRow>(
                             xbShieldGlyph(), QStringLiteral("隐私政策"),
                             XbListRowOptions{.onTap = m_actions.privacy, .showChevron = true})}));

    std::vector<ComponentPtr> column{
        aboutGap(12),
        aboutLogo(brand, m_look.displayName),
        aboutGap(18),
        std::make_shared<toolkit::Text>(m_look.displayName, xbTextStyle(19, 700, tokens.text),
                                        centred),
        aboutGap(6),
        std::make_shared<toolkit::Text>(QString::fromUtf8(kXbAboutVersion),
                                        xbTextStyle(13, 400, tokens.textMuted), centred),
        aboutGap(4),
        std::make_shared<toolkit::Text>(QString::fromUtf8(kXbAboutCoreLine),
                                        xbTextStyle(11, 400, tokens.textMuted), centred),
        aboutGap(24),
        check};
    // The badge brings its own gap, so nothing is left behind without an offer: the button and the
    // rows are then 28 apart, and with one the column runs 14, badge, 28.
    if (m_look.updateOffered) {
        column.push_back(aboutGap(14));
        column.push_back(aboutUpdateBadge());
    }
    column.push_back(aboutGap(28));
    column.push_back(rows);

    toolkit::FlexOptions options;
    options.direction = toolkit::Axis::Vertical;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    options.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    // The 480 limit applies inside the side padding. A view 600 wide leaves 560 after 20 on each
    // side, so the column stops at 480 and is centred; a view 360 wide leaves 320, and the limit
    // has no effect.
    return std::make_shared<toolkit::SingleChildScrollView>(
        toolkit::ScrollableOptions{},
        std::make_shared<toolkit::Align>(
            aboutLimited(kMaxWidth, toolkit::Flex::column(std::move(column), options)),
            toolkit::Alignment::topCenter),
        toolkit::EdgeInsets{20, 16, 20, 32});
}

std::unique_ptr<toolkit::State> XbAboutPage::createState() const
{
    return std::make_unique<XbAboutPageState>();
}

} // namespace xbpanel
