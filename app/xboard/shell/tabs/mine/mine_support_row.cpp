#include "app/xboard/shell/tabs/mine/mine_support_row.h"

#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/services/support_chat/crisp_support_service.h"
#include "app/xboard/shell/tabs/mine/crisp_recovery_dialog.h"
#include "app/xboard/shell/tabs/mine/mine_glyphs.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_list_row.h"
#include "app/xboard/widgets/xb_spinner.h"

#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/settled_future.h"
#include "reactive/spawn.h"
#include "reactive/with_timeout.h"

#include "toolkit/scheduler/frame_scheduler.h"

namespace xbpanel {
namespace {

constexpr reactive::Milliseconds kProfileWait{10'000};

class XbSupportRowState final : public toolkit::StateOf<XbSupportRow> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        XbListRowOptions row;
        row.spacious = component().large();
        if (m_opening) {
            row.trailing = std::make_shared<XbSpinner>(
                toolkit::Color(lumiq::colorSchemeOf(context).primary), 18, 2);
        } else {
            row.showChevron = true;
            row.onTap = [this] { reactive::spawn(open(), "support chat"); };
        }
        return std::make_shared<XbListRow>(
            xbSupportAgentGlyph(),
            m_opening ? QStringLiteral("正在打开客服…") : QStringLiteral("在线客服"), row);
    }

private:
    QCoro::Task<void> open()
    {
        if (m_opening)
            co_return;
        m_opening = true;
        setState();
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        try {
            co_await openLoop(alive);
        } catch (...) {
            if (alive.isAlive() && current())
                XbCenterToast::showShort(context(), QStringLiteral("客服暂时无法打开，请稍后再试"));
        }
        if (!alive.isAlive())
            co_return;
        m_opening = false;
        setState();
    }

    QCoro::Task<void> openLoop(reactive::LifetimeToken::Watch alive)
    {
        reactive::Container& container = component().container();
        const std::shared_ptr<AuthStateNotifier> auth = container.notifier(authStateProvider);
        m_revision = auth->sessionRevision();
        const std::function<bool()> isCurrent = [this, alive] {
            return alive.isAlive() && current();
        };
        std::optional<XbDomainSubscription> subscription;
        if (!component().guest()) {
            const reactive::AsyncValue<XbDomainSubscription> held =
                container.read(userProfileProvider);
            if (held.data() && !held.hasError()) {
                subscription = *held.data();
            } else {
                auto loading = reactive::withTimeout<std::optional<XbDomainSubscription>>(
                    reactive::settledFuture(container, userProfileProvider), scheduler().timers(),
                    kProfileWait, [] { return std::nullopt; });
                subscription = co_await loading;
                if (!isCurrent())
                    co_return;
                if (!subscription) {
                    XbCenterToast::showShort(
                        context(), QStringLiteral("账号资料暂时无法加载，请稍后再打开客服"));
                    co_return;
                }
            }
        }
        // The service outlives the row: a late answer lands in the service, not here.
        const std::shared_ptr<CrispSupportService> chat = component().chat();
        while (isCurrent()) {
            auto opening = chat->open(isCurrent, subscription);
            const CrispOpenResult result = co_await opening;
            if (!result.failure || !isCurrent())
                co_return;
            const CrispChatFailure failure = *result.failure;
            if (failure == CrispChatFailure::cancelled ||
                failure == CrispChatFailure::notConfigured ||
                failure == CrispChatFailure::windowClosed)
                co_return;
            auto asking = showCrispRecoveryDialog(context(), failure);
            const std::optional<CrispRecovery> choice = co_await asking;
            if (!choice || !isCurrent())
                co_return;
            if (*choice == CrispRecovery::retry)
                continue;
            if (*choice == CrispRecovery::browser &&
                !openCrispInBrowser(component().openLink(), chat->websiteId()))
                XbCenterToast::showShort(context(), QStringLiteral("浏览器无法打开，请稍后重试"));
            co_return;
        }
    }

    [[nodiscard]] bool current()
    {
        return isMounted() &&
               component().container().notifier(authStateProvider)->sessionRevision() == m_revision;
    }

    bool m_opening = false;
    long long m_revision = 0;
    reactive::LifetimeToken m_lifetime;
};

} // namespace

std::unique_ptr<toolkit::State> XbSupportRow::createState() const
{
    return std::make_unique<XbSupportRowState>();
}

} // namespace xbpanel
