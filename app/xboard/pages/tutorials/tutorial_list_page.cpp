/*
 * Shows the list of guides, or what stands in its place. The page watches the sign-in state and
 * then the catalogue, and picks a body for a guest, loading, a failure, an empty list or a filled
 * one. Failures and the empty list are first turned into a plain look, which one status widget
 * draws. A refresh, by pull or by button, invalidates the catalogue provider, and the page redraws
 * through its watch on it. Tapping a row pushes the detail page.
 */
#include "app/xboard/pages/tutorials/tutorial_list_page.h"

#include "app/models/record/failure_as.h"
#include "app/ui/screen_state.h"
#include "app/xboard/models/xb_domain_error.h"
#include "app/xboard/pages/invite/invite_glyphs.h"
#include "app/xboard/pages/tutorials/tutorial_detail_page.h"
#include "app/xboard/pages/tutorials/tutorial_glyphs.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/widgets/panel_text.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_scaffold.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_empty_state.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_icon_badge.h"
#include "app/xboard/widgets/xb_page_push.h"
#include "app/xboard/widgets/xb_panel_glyphs.h"
#include "app/xboard/widgets/xb_primary_button.h"
#include "app/xboard/widgets/xb_refresh_indicator.h"
#include "app/xboard/widgets/xb_skeleton.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"

#include "reactive/container.h"
#include "reactive/settled_future.h"
#include "reactive/spawn.h"

#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/standard_scroll_physics.h"
#include "toolkit/widgets/text_components.h"

#include <cmath>

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

// Used for the icon of an error badge and, thinned into the card colour, for its background.
constexpr toolkit::Color kStatusRed{0xFFDC3B2C};

ComponentPtr listGap(double height)
{
    return toolkit::ConstrainedBox::sized(std::nullopt, height);
}

// Content shorter than the viewport can still be dragged with these physics. The refresh indicator
// depends on that: a list of one row or a status message could not be pulled otherwise.
ComponentPtr alwaysScrolling(ComponentPtr content, toolkit::EdgeInsets padding)
{
    toolkit::ScrollableOptions options;
    options.physics = std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
    return std::make_shared<toolkit::SingleChildScrollView>(std::move(options), std::move(content),
                                                            padding);
}

// Drops the route's result so that the wait can be spawned as a task without a value. The task is
// taken by value and so lives in this coroutine until the route is done.
QCoro::Task<void> tutorialPageClosed(QCoro::Task<toolkit::RouteResult> closed)
{
    (void)co_await closed;
}

class TutorialListPageState final : public ui::ScreenState<TutorialListPage> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<XbBrandScaffold>(
            XbBrandScaffoldOptions{.title = QStringLiteral("使用教程"), .body = body()});
    }

private:
    // The catalogue is watched only while signed in, so a guest's page asks the panel nothing.
    ComponentPtr body()
    {
        if (watch(authStateProvider) != AuthState::Authenticated)
            return std::make_shared<XbEmptyState>(xbLockGlyph(), QStringLiteral("请先登录"),
                                                  QStringLiteral("登录后查看使用教程。"));
        const reactive::AsyncValue<std::vector<XbTutorial>> tutorials = watch(tutorialsProvider);
        // The order of the checks matters: `data()` is dereferenced only once loading and failure
        // are both ruled out.
        if (tutorials.isLoading())
            return std::make_shared<XbSkeletonView>(XbSkeletonKind::List, 5);
        ComponentPtr content;
        if (tutorials.hasError())
            content = std::make_shared<TutorialListStatus>(tutorialListStatusOf(tutorials.error()),
                                                           [this] { refreshLater(); });
        else if (tutorials.data()->empty())
            content = std::make_shared<TutorialListStatus>(emptyTutorialListStatus(),
                                                           [this] { refreshLater(); });
        else
            content = catalogue(*tutorials.data());
        // The status messages are wrapped as well as the list, so a failed or empty page can be
        // pulled to try again.
        return std::make_shared<XbRefreshIndicator>([this] { return refresh(); },
                                                    std::move(content));
    }

    ComponentPtr catalogue(const std::vector<XbTutorial>& tutorials)
    {
        std::vector<ComponentPtr> rows;
        for (const XbTutorial& tutorial : tutorials) {
            // A divider goes before every row but the first, so three guides make five children
            // and no line touches the card's edge.
            if (!rows.empty())
                rows.push_back(std::make_shared<TutorialDivider>());
            // Only the number is captured. The loop's reference points into the list `body` holds,
            // which is gone by the time a row is tapped.
            const long long id = tutorial.id;
            rows.push_back(std::make_shared<TutorialRow>(tutorial, [this, id] { open(id); }));
        }
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        toolkit::BoxConstraints limit;
        // On a wide window the card stops growing at this width and stays centred at the top.
        limit.maxWidth = TutorialListPage::kMaxWidth;
        return alwaysScrolling(
            std::make_shared<toolkit::Align>(
                std::make_shared<toolkit::ConstrainedBox>(
                    limit, std::make_shared<XbCard>(toolkit::Flex::column(std::move(rows), column),
                                                    toolkit::EdgeInsets{16, 4, 16, 4})),
                toolkit::Alignment::topCenter),
            toolkit::EdgeInsets{16, 16, 16, 28});
    }

    // The pushed task lasts as long as the route, so it is spawned and not awaited; the tap
    // handler returns at once. The detail page shares this page's container and with it the same
    // providers.
    void open(long long id)
    {
        QCoro::Task<toolkit::RouteResult> pushed =
            pushXbPage(context(), std::make_shared<TutorialDetailPage>(container(), id),
                       xbBrandColor(context()));
        reactive::spawn(tutorialPageClosed(std::move(pushed)), "tutorial page");
    }

    // For the status button, whose callback cannot wait. The refresh indicator calls `refresh`
    // itself and gets the task, so it knows when the loading is over.
    void refreshLater() { reactive::spawn(refresh(), "tutorial list refresh"); }

    QCoro::Task<void> refresh()
    {
        // Kept in a local because the page may close during the wait below; nothing after the
        // suspension touches this state.
        reactive::Container& container = this->container();
        // A request already under way is left alone, so repeated presses do not start it over.
        if (container.read(tutorialsProvider).isLoading())
            co_return;
        // Invalidating has to come before the wait, which could otherwise settle on the value
        // already loaded.
        container.invalidate(tutorialsProvider);
        // The page shows a failure through the catalogue's state.
        auto loading = reactive::settledFuture(container, tutorialsProvider);
        (void)co_await std::move(loading);
    }

    // Looks up its colour in its own build, which gives it a context that `catalogue` does not
    // have to pass along.
    class TutorialDivider final : public toolkit::StatelessComponent {
    public:
        ComponentPtr build(toolkit::BuildContext& context) const override
        {
            return toolkit::ConstrainedBox::sized(
                std::nullopt, 1,
                toolkit::DecoratedBox::colored(XbTokens::of(context).divider, nullptr));
        }
    };
};

} // namespace

std::unique_ptr<toolkit::State> TutorialListPage::createState() const
{
    return std::make_unique<TutorialListPageState>();
}

// Turns a failure into text, icon and action without touching any widget. An expired sign-in is
// not styled as an error and has no action label, since loading again would not sign the user in;
// the other looks offer a retry.
TutorialListStatusLook tutorialListStatusOf(const std::exception_ptr& error)
{
    // Every other failure gets the general sentence below.
    if (const std::optional<XbDomainError> failure = records::failureAs<XbDomainError>(error)) {
        if (failure->is<xboard::UnauthorizedError>())
            return {xbLockGlyph(), QStringLiteral("登录已过期，请重新登录"),
                    QStringLiteral("登录后查看使用教程。"), std::nullopt, false};
        // The kind may be read only after the type is confirmed. A network failure other than a
        // timeout falls through to the general message.
        if (failure->is<xboard::NetworkError>() &&
            failure->as<xboard::NetworkError>().kind == xboard::NetworkErrorKind::Timeout)
            return {xbCloudOffGlyph(), QStringLiteral("加载超时"),
                    QStringLiteral("等待时间较长，请重试。"), QStringLiteral("重试"), true};
    }
    return {xbCloudOffGlyph(), QStringLiteral("教程加载失败"),
            QStringLiteral("暂时无法加载，请稍后重试。"), QStringLiteral("重试"), true};
}

// Not an error, so the badge stays neutral, but it keeps a button because guides may have been
// added since.
TutorialListStatusLook emptyTutorialListStatus()
{
    return {xbBookGlyph(), QStringLiteral("暂无使用教程"),
            QStringLiteral("教程正在准备中，请稍后再来看看。"), QStringLiteral("刷新"), false};
}

// Draws the look centred in the space available, and scrollable when it does not fit.
ComponentPtr TutorialListStatus::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    toolkit::TextOptions centred;
    centred.align = toolkit::TextAlign::Center;
    std::vector<ComponentPtr> parts{
        std::make_shared<XbIconBadge>(
            m_look.icon,
            XbIconBadgeLook{.size = 80,
                            .radius = 22,
                            .background = m_look.isError ? xbTint(kStatusRed, 0.09, tokens.card)
                                                         : tokens.fill,
                            .iconColor = m_look.isError ? kStatusRed : tokens.textMuted,
                            .iconSize = 36}),
        listGap(16),
        std::make_shared<toolkit::Text>(m_look.title, xbTextStyle(17, 700, tokens.text), centred),
        listGap(8),
        std::make_shared<toolkit::Text>(m_look.message, xbTextStyle(14, 400, tokens.textMuted, 1.6),
                                        centred)};
    // Without a label both the button and the gap above it are left out: an expired sign-in has
    // five parts, a timeout seven.
    if (m_look.actionLabel) {
        parts.push_back(listGap(20));
        parts.push_back(toolkit::ConstrainedBox::sized(
            160, std::nullopt,
            std::make_shared<XbPrimaryButton>(*m_look.actionLabel, xbRefreshGlyph(), m_onAction)));
    }
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    // Built once here and captured by value below, because the layout callback runs after this
    // method has returned and may run again for new constraints.
    ComponentPtr block = toolkit::Flex::column(std::move(parts), column);
    toolkit::BoxConstraints limit;
    limit.maxWidth = TutorialListPage::kMaxWidth;
    return std::make_shared<toolkit::LayoutBuilder>(
        [block, limit](toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) {
            toolkit::BoxConstraints room;
            // The content is made at least as tall as the viewport, so that centring works inside
            // a scroll view: in a height of 700, a block of 300 sits in the middle, while one of
            // 900 scrolls. An unbounded height cannot serve as a minimum and becomes 0.
            room.minHeight = std::isfinite(constraints.maxHeight) ? constraints.maxHeight : 0;
            return alwaysScrolling(
                std::make_shared<toolkit::ConstrainedBox>(
                    room, std::make_shared<toolkit::Align>(std::make_shared<toolkit::Padding>(
                              toolkit::EdgeInsets::all(24),
                              std::make_shared<toolkit::ConstrainedBox>(limit, block)))),
                toolkit::EdgeInsets{});
        });
}

// Lays out badge, texts and chevron in a row. The texts take the width the fixed parts leave, so a
// long title wraps and does not push the chevron out.
ComponentPtr TutorialRow::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    toolkit::TextOptions title;
    // A longer title ends in an ellipsis after the fourth line, which bounds the height of a row.
    title.maxLines = 4;
    title.overflow = toolkit::TextOverflow::Ellipsis;
    toolkit::FlexOptions texts;
    texts.mainAxisSize = toolkit::MainAxisSize::Min;
    texts.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    toolkit::GestureCallbacks tap;
    tap.onTap = m_onTap;
    // The detector encloses the padding and is opaque to hit tests, so a tap on the gaps between
    // the parts opens the guide too.
    return std::make_shared<toolkit::GestureDetector>(
        std::move(tap),
        std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::symmetric(0, 12),
            toolkit::Flex::row({
                std::make_shared<XbIconBadge>(xbArticleGlyph(),
                                              XbIconBadgeLook{.size = 38,
                                                              .radius = 11,
                                                              .background = tokens.fill,
                                                              .iconColor = tokens.textMuted,
                                                              .iconSize = 19}),
                toolkit::ConstrainedBox::sized(12, std::nullopt),
                toolkit::Flexible::expanded(toolkit::Flex::column(
                    {std::make_shared<toolkit::Text>(QString::fromStdString(m_tutorial.title),
                                                     xbTextStyle(14, 600, tokens.text), title),
                     listGap(3),
                     std::make_shared<toolkit::Text>(
                         QStringLiteral("更新于 ") +
                             QString::fromStdString(formatXbDate(m_tutorial.updatedAt)),
                         xbTextStyle(11.5, 400, tokens.textMuted))},
                    texts)),
                std::make_shared<lumiq::GlyphIcon>(
                    xbChevronRightGlyph(),
                    lumiq::GlyphIconOptions{.size = 20, .color = tokens.textMuted}),
            })),
        toolkit::HitTestBehavior::Opaque);
}

} // namespace xbpanel
