/*
 * Builds the grouped rows for the account and the app, and runs the sign-out. The section itself
 * keeps no state: its options choose the groups, and a guest gets account rows that lead nowhere.
 * The rebate badge and the about row are stateful because they watch providers of their own, which
 * spares the section from watching them. A sign-out passes from the confirmation to a progress
 * dialog and the auth notifier, with a shared handle through which the coroutine and the dialog
 * agree on when the dialog goes.
 */
#include "app/xboard/shell/tabs/mine/mine_settings_section.h"

#include "app/ui/screen_state.h"
#include "app/xboard/pages/about/xb_about_page.h"
#include "app/xboard/pages/invite/commission_records_page.h"
#include "app/xboard/pages/invite/invite_commission_page.h"
#include "app/xboard/pages/invite/invite_glyphs.h"
#include "app/xboard/pages/orders/order_list_page.h"
#include "app/xboard/pages/settings/xb_settings_page.h"
#include "app/xboard/pages/tutorials/tutorial_list_page.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/support_chat_provider.h"
#include "app/xboard/providers/xb_update_providers.h"
#include "app/xboard/services/support_chat/crisp_support_service.h"
#include "app/xboard/shell/chrome/xb_shell_glyphs.h"
#include "app/xboard/shell/tabs/mine/mine_glyphs.h"
#include "app/xboard/shell/tabs/mine/mine_support_row.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_confirm_dialog.h"
#include "app/xboard/widgets/xb_dialog.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_list_row.h"
#include "app/xboard/widgets/xb_page_push.h"
#include "app/xboard/widgets/xb_panel_glyphs.h"
#include "app/xboard/widgets/xb_spinner.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tag.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

// Stands between the two groups, and so is used only when both are shown.
constexpr double kGroupGap = 12;
constexpr toolkit::Color kUpdateGreen{0xFF2E8B57};

// Turns the route's task into one without a result, which is what gets spawned here. The task is
// taken by value, so this coroutine owns it until the page or dialog closes.
QCoro::Task<void> pageClosed(QCoro::Task<toolkit::RouteResult> closed)
{
    (void)co_await closed;
}

// The push itself happens during the call, while the context is at hand; only the wait for the
// page to close is spawned, so a tap handler returns without waiting.
void pushPage(toolkit::BuildContext& context, ComponentPtr page)
{
    QCoro::Task<toolkit::RouteResult> pushed =
        pushXbPage(context, std::move(page), xbBrandColor(context));
    reactive::spawn(pageClosed(std::move(pushed)), "mine tab page");
}

ComponentPtr chevron(toolkit::BuildContext& context)
{
    return std::make_shared<lumiq::GlyphIcon>(
        xbChevronRightGlyph(),
        lumiq::GlyphIconOptions{.size = 20, .color = XbTokens::of(context).textMuted});
}

// "返佣 20%" before the chevron while the invitation's last load gave a rate above 0.
class XbRebateBadge final : public toolkit::StatefulComponent {
public:
    explicit XbRebateBadge(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

class XbRebateBadgeState final : public ui::ScreenState<XbRebateBadge> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const reactive::AsyncValue<XbInviteInfo> invite = watch(inviteInfoProvider);
        std::vector<ComponentPtr> parts;
        // Data alone is not enough, since it may come together with an error; then the rate is
        // left out. A rate of 20 gives "返佣 20%", and a rate of 0 gives no text.
        if (invite.data() && !invite.hasError() && invite.data()->commissionRatePercent > 0) {
            parts.push_back(std::make_shared<toolkit::Text>(
                QStringLiteral("返佣 %1%").arg(invite.data()->commissionRatePercent),
                xbTextStyle(12.5, 600, toolkit::Color(lumiq::colorSchemeOf(context).primary))));
            parts.push_back(toolkit::ConstrainedBox::sized(6, std::nullopt));
        }
        // Added whatever the load gave, so the row keeps its chevron while the invitation is
        // loading or has failed.
        parts.push_back(chevron(context));
        toolkit::FlexOptions row;
        // Takes no more width than its contents, as it sits at the end of a list row beside the
        // title.
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        return toolkit::Flex::row(std::move(parts), row);
    }
};

std::unique_ptr<toolkit::State> XbRebateBadge::createState() const
{
    return std::make_unique<XbRebateBadgeState>();
}

// "关于" with the version, "可更新" while an update is offered, and the chevron.
class XbAboutRow final : public toolkit::StatefulComponent {
public:
    XbAboutRow(reactive::Container& container, bool large) : m_container(container), m_large(large)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] bool large() const { return m_large; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    bool m_large;
};

class XbAboutRowState final : public ui::ScreenState<XbAboutRow> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        reactive::Container& container = component().container();
        std::vector<ComponentPtr> parts{std::make_shared<toolkit::Text>(
            QString::fromUtf8(kXbAboutVersion),
            xbTextStyle(12.5, 600, XbTokens::of(context).textMuted))};
        // The gap of 6 comes with the tag, so without an update the version is followed directly
        // by the gap of 4 and the chevron.
        if (watch(availableUpdateProvider)) {
            parts.push_back(toolkit::ConstrainedBox::sized(6, std::nullopt));
            parts.push_back(std::make_shared<XbTag>(QStringLiteral("可更新"), kUpdateGreen));
        }
        parts.push_back(toolkit::ConstrainedBox::sized(4, std::nullopt));
        parts.push_back(chevron(context));
        toolkit::FlexOptions row;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        // The tap handler asks for the state's context when it runs instead of keeping the one
        // passed to build. It captures this, so it may run only while the row's state exists.
        return std::make_shared<XbListRow>(
            xbInfoGlyph(), QStringLiteral("关于"),
            XbListRowOptions{.trailing = toolkit::Flex::row(std::move(parts), row),
                             .onTap =
                                 [this, &container] {
                                     pushPage(this->context(),
                                              std::make_shared<XbAboutPage>(container));
                                 },
                             .spacious = component().large()});
    }
};

std::unique_ptr<toolkit::State> XbAboutRow::createState() const
{
    return std::make_unique<XbAboutRowState>();
}

// The progress dialog of a sign-out and the way to take it down: whichever comes last of the
// dialog's first build and the end of the sign-out removes it.
struct LogoutProgressHandle {
    // Not owned. The dialog's state fills it in when it starts and clears it when it is disposed;
    // null means there is no dialog to remove, either not yet or no longer.
    toolkit::Route* route = nullptr;
    // Set together with the route and used only while the route is not null, so it needs no
    // clearing of its own.
    toolkit::NavigatorState* navigator = nullptr;
    // Stays true once the sign-out has ended, whether it succeeded or failed, so that a dialog
    // starting later learns that it is no longer needed.
    bool finished = false;

    // May run twice. If the dialog is up, the first call removes it. If it is not, that call finds
    // no route and leaves just the flag; the dialog's initState sees the flag and arranges the
    // second call, which has a route to remove.
    void finish()
    {
        finished = true;
        // A route that has already left its navigator must not be removed again, hence the
        // question whether it is still active.
        if (route && navigator && route->isActive())
            navigator->removeRoute(*route);
        // Cleared so that a further call finds nothing to remove.
        route = nullptr;
    }
};

// Brings the handle into the dialog's tree, because the route can be looked up only from a context
// inside it.
class XbLogoutProgress final : public toolkit::StatefulComponent {
public:
    explicit XbLogoutProgress(std::shared_ptr<LogoutProgressHandle> handle)
        : m_handle(std::move(handle))
    {}

    [[nodiscard]] const std::shared_ptr<LogoutProgressHandle>& handle() const { return m_handle; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::shared_ptr<LogoutProgressHandle> m_handle;
};

class XbLogoutProgressState final : public toolkit::StateOf<XbLogoutProgress> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
        return std::make_shared<toolkit::Align>(
            xbSurface({.fill = XbTokens::of(context).card, .radius = 18},
                      toolkit::EdgeInsets::all(22), std::make_shared<XbSpinner>(primary, 30, 3)));
    }

protected:
    // Completes the handle from inside the dialog. The root navigator is looked up because the
    // route has to be removed from the navigator that holds it, so this must agree with where
    // showXbDialog pushes.
    void initState() override
    {
        const std::shared_ptr<LogoutProgressHandle>& handle = component().handle();
        handle->route = toolkit::ModalRoute::enclosing(context());
        handle->navigator = toolkit::Navigator::of(context(), toolkit::NavigatorLookup::Root);
        if (!handle->finished)
            return;
        // The sign-out ended before the dialog came up: it goes again after its first frame.
        toolkit::FrameScheduler& frames = scheduler();
        // The callback copies the shared pointer, so the handle lasts until then even if the
        // dialog goes first. Removing the route right here would change the navigator while it is
        // still building this dialog.
        frames.addPostFrameCallback([handle](toolkit::FrameTime) { handle->finish(); });
        // Requests the frame explicitly, so that the callback does not have to wait for some other
        // change to cause one.
        frames.scheduleFrame();
    }
    // The handle can outlive the dialog, since the sign-out coroutine holds it too. Clearing the
    // route keeps a later finish() from following a pointer to a route that is gone.
    void dispose() override { component().handle()->route = nullptr; }
};

std::unique_ptr<toolkit::State> XbLogoutProgress::createState() const
{
    return std::make_unique<XbLogoutProgressState>();
}

class XbLogoutRow final : public toolkit::StatefulComponent {
public:
    XbLogoutRow(reactive::Container& container, bool large) : m_container(container), m_large(large)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] bool large() const { return m_large; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    bool m_large;
};

class XbLogoutRowState final : public ui::ScreenState<XbLogoutRow> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        // Each tap starts its own logout(), which asks first, so the tap alone signs nobody out.
        return std::make_shared<XbListRow>(
            xbLogoutGlyph(), QStringLiteral("退出登录"),
            XbListRowOptions{.onTap = [this] { reactive::spawn(logout(), "mine tab logout"); },
                             .destructive = true,
                             .spacious = component().large()});
    }

private:
    // Asks, shows the progress dialog, signs out and takes the dialog down, in that order. A
    // refusal, or a row that has gone while the question stood, ends it before anything is
    // changed. From the sign-out on it works with locals alone, which the coroutine keeps alive by
    // itself.
    QCoro::Task<void> logout()
    {
        // Taken before the question is awaited, as the row may be destroyed meanwhile. After the
        // wait the token has to be asked before isMounted(), which reads this object.
        const reactive::LifetimeToken::Watch alive = this->alive();
        XbConfirmDialogOptions question;
        question.title = QStringLiteral("退出登录");
        question.message = QStringLiteral("退出后需重新登录才能连接和管理套餐，确定退出吗？");
        question.confirmLabel = QStringLiteral("退出登录");
        question.destructive = true;
        QCoro::Task<bool> asking = showXbConfirmDialog(context(), std::move(question));
        const bool confirmed = co_await asking;
        if (!confirmed || !alive.isAlive() || !isMounted())
            co_return;
        // The signed-out tab drops this row: nothing below touches it once the sign-out runs.
        const std::shared_ptr<AuthStateNotifier> auth =
            component().container().notifier(authStateProvider);
        // Shared by this coroutine, the dialog's builder and the dialog's component, so it lasts
        // as long as the last of them, whichever ends first.
        auto handle = std::make_shared<LogoutProgressHandle>();
        // The builder captures the handle by value and not this, because it may run after the row
        // has been dropped.
        QCoro::Task<toolkit::RouteResult> shown = showXbDialog(
            context(), xbBrandColor(context()),
            [handle](toolkit::BuildContext&) -> ComponentPtr {
                return std::make_shared<XbLogoutProgress>(handle);
            },
            XbBarrier::Holds);
        // The wait for the dialog's end is spawned apart. Awaiting it here would stall the
        // sign-out, and it is the end of the sign-out that takes the dialog down.
        reactive::spawn(pageClosed(std::move(shown)), "mine tab logout progress");
        // Holds an exception back until the dialog has been removed, so a failed sign-out does not
        // leave the progress dialog standing.
        std::exception_ptr failure;
        try {
            QCoro::Task<void> signingOut = auth->logout();
            co_await signingOut;
        } catch (...) {
            failure = std::current_exception();
        }
        // Reached on success and failure alike. If the dialog has not started yet, this merely
        // sets the flag and leaves the removal to its initState.
        handle->finish();
        // Passed on after the clean-up, so the spawned task still ends with the failure instead of
        // looking like a success.
        if (failure)
            std::rethrow_exception(failure);
    }
};

std::unique_ptr<toolkit::State> XbLogoutRow::createState() const
{
    return std::make_unique<XbLogoutRowState>();
}

} // namespace

// The two row helpers live only for this call, but the tap handlers they make live on in the rows.
// Those handlers therefore copy the page factory and refer to the context and container, which
// must outlive the rows. A page is created on the tap, not while the list is built.
ComponentPtr XbMineSettingsSection::build(toolkit::BuildContext& context) const
{
    reactive::Container& container = m_container;
    const XbMineSettingsOptions options = m_options;
    const bool large = options.large;
    // For a guest the page and the trailing part are ignored: the row shows "登录后可见" and gets no
    // tap handler. Signed in, an empty page factory would also leave the row without one.
    const auto accountRow = [&context, options](lumiq::GlyphPtr icon, QString title,
                                                std::function<ComponentPtr()> page,
                                                ComponentPtr trailing) {
        XbListRowOptions row;
        row.spacious = options.large;
        if (options.guest) {
            row.trailingText = QStringLiteral("登录后可见");
        } else {
            row.trailing = std::move(trailing);
            row.showChevron = true;
            if (page)
                row.onTap = [&context, page] { pushPage(context, page()); };
        }
        return std::make_shared<XbListRow>(std::move(icon), std::move(title), std::move(row));
    };
    // Has no guest case, so these rows open their pages whether or not anyone is signed in.
    const auto appRow = [&context, large](lumiq::GlyphPtr icon, QString title,
                                          std::function<ComponentPtr()> page) {
        return std::make_shared<XbListRow>(
            std::move(icon), std::move(title),
            XbListRowOptions{.onTap = [&context, page] { pushPage(context, page()); },
                             .showChevron = true,
                             .spacious = large});
    };

    std::vector<ComponentPtr> parts;
    // The groups are chosen by exclusion: everything but App shows the account card, everything
    // but Account shows the app card. Both passes the two tests and the one for the gap between
    // them.
    if (options.groups != XbMineGroups::App) {
        std::vector<ComponentPtr> rows{
            accountRow(xbReceiptGlyph(), QStringLiteral("我的订单"),
                       [&container] { return std::make_shared<OrderListPage>(container); }, {}),
            accountRow(
                xbRedeemGlyph(), QStringLiteral("邀请返佣"),
                [&container] { return std::make_shared<InviteCommissionPage>(container); },
                options.guest ? nullptr : std::make_shared<XbRebateBadge>(container)),
            accountRow(xbMenuBookGlyph(), QStringLiteral("使用教程"),
                       [&container] { return std::make_shared<TutorialListPage>(container); }, {}),
        };
        // Read once per build and not watched, so a change of the chat service alone does not add
        // or remove the row; it shows when the section is next built.
        const std::shared_ptr<CrispSupportService> chat = container.read(supportChatProvider);
        // The service is tested for null before its id is asked for. An empty website id leaves
        // the support row out, for guests and signed-in users alike.
        if (chat && !chat->websiteId().empty())
            rows.push_back(std::make_shared<XbSupportRow>(container, chat, options.guest,
                                                          options.large, options.openLink));
        parts.push_back(std::make_shared<XbGroupLabel>(QStringLiteral("账户")));
        parts.push_back(std::make_shared<XbListCard>(std::move(rows)));
    }
    if (options.groups == XbMineGroups::Both)
        parts.push_back(toolkit::ConstrainedBox::sized(std::nullopt, kGroupGap));
    // The share and about rows go in unconditionally, so the card has at least two rows even for a
    // guest with the settings hidden.
    if (options.groups != XbMineGroups::Account) {
        std::vector<ComponentPtr> rows;
        if (!options.hideSettings)
            rows.push_back(appRow(xbSettingsGlyph(), QStringLiteral("设置"), [&container] {
                return std::make_shared<XbSettingsPage>(container, XbSettingsForm::Pushed);
            }));
        rows.push_back(appRow(xbShareGlyph(), QStringLiteral("分享好友"), [&container] {
            return std::make_shared<ShareFriendPage>(container);
        }));
        rows.push_back(std::make_shared<XbAboutRow>(container, large));
        // The sign-out row exists only for a signed-in user, so it disappears once the section is
        // built for a guest, which can happen while its own coroutine is still running.
        if (!options.guest)
            rows.push_back(std::make_shared<XbLogoutRow>(container, large));
        parts.push_back(std::make_shared<XbGroupLabel>(QStringLiteral("应用")));
        parts.push_back(std::make_shared<XbListCard>(std::move(rows)));
    }
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    // Stretches the labels and cards to the full width of the section, while the minimal main size
    // keeps its height to what the groups need.
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return toolkit::Flex::column(std::move(parts), column);
}

} // namespace xbpanel
