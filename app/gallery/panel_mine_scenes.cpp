/*
 * Shows the panel's Mine tab to the gallery as a guest, signed in, with a failed profile and with
 * one still loading. Each scene puts the same state into a wide and a narrow window, and each
 * window has a host with a container of its own. The host picks the overrides for its state in
 * initState, before the first build reads the container. Loading rests on an answer that stays
 * open until the host is disposed, which then fails it before dropping the container.
 */
#include "app/gallery/panel_mine_scenes.h"

#include "app/gallery/panel_scene_look.h"
#include "app/gallery/scene_window.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/record_codes.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/xb_update_providers.h"
#include "app/xboard/shell/chrome/xb_wall_clock.h"
#include "app/xboard/shell/tabs/mine/mine_tab.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "reactive/container.h"
#include "reactive/shared_completer.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stateful_component.h"

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;
using xbpanel::XbDomainSubscription;

// A fixed time, so the days left that minePlan's dates give do not change from run to run.
QDateTime mineSceneNow()
{
    return QDateTime(QDate(2026, 11, 12), QTime(10, 0));
}

// Against the scene's clock this plan has 23 days and 2 hours left and resets in 18 days and 14
// hours, with 86 of 200 used, or 43 %. resetDay and the day of nextResetAt both say the 1st; keep
// them in step.
XbDomainSubscription minePlan()
{
    XbDomainSubscription plan;
    plan.email = "user@example.com";
    plan.planName = "高级套餐 🚀";
    plan.totalBytes = 200LL * 1024 * 1024 * 1024;
    plan.usedBytes = 86LL * 1024 * 1024 * 1024;
    plan.expiredAt = QDateTime(QDate(2026, 12, 5), QTime(12, 0));
    plan.nextResetAt = QDateTime(QDate(2026, 12, 1), QTime(0, 0));
    plan.resetDay = 1;
    plan.planId = 3;
    return plan;
}

xbpanel::XbInviteInfo mineInvite()
{
    xbpanel::XbInviteInfo invite;
    invite.commissionRatePercent = 20;
    return invite;
}

enum class MineSceneState { Guest, SignedIn, Failed, Loading };

QCoro::Task<XbDomainSubscription> failedProfile(reactive::Ref)
{
    throw records::CodedFailure(records::codes::kFileUnreadable,
                                "the scene's panel did not answer");
    // Never reached, but it makes this function a coroutine. Without it the exception would leave
    // the call itself instead of being kept in the task for whoever awaits it.
    co_return XbDomainSubscription{};
}

// A free function that takes the completer by value, so the coroutine's frame holds its own copy
// for as long as it waits. A lambda that was itself the coroutine would lose its captures once the
// closure was gone.
QCoro::Task<XbDomainSubscription>
pendingProfile(reactive::SharedCompleter<XbDomainSubscription> answer)
{
    co_return co_await answer.future();
}

// The tab over a container of its own on the view's clock, in the state the scene shows.
class MineSceneHost final : public toolkit::StatefulComponent {
public:
    explicit MineSceneHost(MineSceneState state) : m_state(state) {}

    [[nodiscard]] MineSceneState state() const { return m_state; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    MineSceneState m_state;
};

class MineSceneHostState final : public toolkit::StateOf<MineSceneHost> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<xbpanel::XbBrandTheme>(
            xbpanel::xbBrandColorFromArgb(kSceneBrand),
            std::make_shared<MineGround>(std::make_shared<xbpanel::MineTab>(
                *m_container, xbpanel::MineTabOptions{.onLogin = [] {}})));
    }

protected:
    // Gathers the overrides first, since they are moved into the container, then changes the auth
    // state and the update through its notifiers. Each state but Guest is authenticated, so Failed
    // and Loading show an account whose profile is missing, not a guest. The update is offered in
    // SignedIn alone.
    void initState() override
    {
        xbpanel::XboardConfig config;
        config.enabled = true;
        config.brandName = "Ombrel加速";
        config.brandColor = kSceneBrand;
        std::vector<reactive::Override> overrides{
            xbpanel::panelConfigProvider.overrideWithValue(config),
            xbpanel::xbWallClockProvider.overrideWithValue(xbpanel::XbWallClock{&mineSceneNow}),
            xbpanel::inviteInfoProvider.overrideWithValue(mineInvite())};
        const MineSceneState state = component().state();
        if (state == MineSceneState::SignedIn)
            overrides.push_back(xbpanel::userProfileProvider.overrideWithValue(minePlan()));
        if (state == MineSceneState::Failed)
            overrides.push_back(xbpanel::userProfileProvider.overrideWithBuild(&failedProfile));
        // overrideWithBuild runs the load for real, so the tab goes through its waiting state. The
        // captured copy shares its answer with m_answer, through which dispose ends the wait.
        if (state == MineSceneState::Loading)
            overrides.push_back(xbpanel::userProfileProvider.overrideWithBuild(
                [answer = m_answer](reactive::Ref) { return pendingProfile(answer); }));
        m_container =
            std::make_unique<reactive::Container>(std::move(overrides), scheduler().timers());
        if (state != MineSceneState::Guest)
            m_container->notifier(xbpanel::authStateProvider)
                ->applyState(xbpanel::AuthState::Authenticated);
        if (state == MineSceneState::SignedIn) {
            xboard::AppUpdateModel update;
            update.versionCode = 2;
            update.versionName = "0.0.2";
            m_container->notifier(xbpanel::availableUpdateProvider)->set(update);
        }
    }
    // Runs the same way in each state, though only Loading has a load waiting on the answer.
    void dispose() override
    {
        // The load still waiting ends before its container does.
        m_answer.fail(std::make_exception_ptr(records::CodedFailure(
            records::codes::kFileUnreadable, "the scene closed before its panel answered")));
        m_container.reset();
    }

private:
    class MineGround final : public toolkit::StatelessComponent {
    public:
        explicit MineGround(ComponentPtr child) : m_child(std::move(child)) {}
        ComponentPtr build(toolkit::BuildContext& context) const override
        {
            return toolkit::DecoratedBox::colored(xbpanel::XbTokens::of(context).background,
                                                  m_child);
        }

    private:
        ComponentPtr m_child;
    };

    // Members are destroyed in reverse order, so left to themselves the container would go before
    // this answer; dispose sets the order explicitly.
    reactive::SharedCompleter<XbDomainSubscription> m_answer;
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> MineSceneHost::createState() const
{
    return std::make_unique<MineSceneHostState>();
}

// The locale is set for each window; mineWindows uses "en" for its pairs.
ComponentPtr mineWindow(MineSceneState state, QSizeF size, std::string locale)
{
    return std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
        .size = size, .home = std::make_shared<MineSceneHost>(state), .locale = std::move(locale)});
}

// Calls mineWindow once for each size, so the two windows load and close independently of each
// other.
ComponentPtr mineWindows(MineSceneState state)
{
    std::vector<ComponentPtr> windows;
    for (const QSizeF size : {kPanelMineWide, kPanelMineNarrow})
        windows.push_back(mineWindow(state, size, "en"));
    return sceneWindowRow(std::move(windows), kSceneGap);
}

} // namespace

ComponentPtr panelMineGuestScene()
{
    return mineWindows(MineSceneState::Guest);
}

ComponentPtr panelMineAccountScene()
{
    return mineWindows(MineSceneState::SignedIn);
}

ComponentPtr panelMineErrorScene()
{
    return mineWindows(MineSceneState::Failed);
}

ComponentPtr panelMineLoadingScene()
{
    return mineWindows(MineSceneState::Loading);
}

// One signed-in window on its own, for a caller that needs another size or language than the
// paired scenes offer.
ComponentPtr panelMineAccountWindow(QSizeF size, std::string locale)
{
    return mineWindow(MineSceneState::SignedIn, size, std::move(locale));
}

} // namespace ui::gallery
