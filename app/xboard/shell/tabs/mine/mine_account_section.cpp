/*
 * Picks what stands for the account on each build from the watched profile and a local retry flag,
 * and runs the retry behind the error card. The flag outranks the profile, and profile data
 * outranks a profile error. A retry raises the flag, waits for the subscription fetch, invalidates
 * the profile and lowers the flag again, so the next build goes by the reloaded profile.
 */
#include "app/xboard/shell/tabs/mine/mine_account_section.h"

#include "app/ui/screen_state.h"
#include "app/xboard/client/xboard_service.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/shell/chrome/xb_wall_clock.h"
#include "app/xboard/shell/tabs/mine/mine_account_card.h"
#include "app/xboard/shell/tabs/mine/mine_account_placeholders.h"
#include "app/xboard/shell/tabs/mine/mine_plan_actions.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

class XbMineAccountSectionState final : public ui::ScreenState<XbMineAccountSection> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        // Watched while the retry runs as well, so that the watch outlasts the skeleton.
        const reactive::AsyncValue<XbDomainSubscription> profile = watch(userProfileProvider);
        if (m_retrying)
            return std::make_shared<XbMineAccountSkeleton>();
        reactive::Container& container = component().container();
        // Data is asked for before the error, so a profile that carries both keeps its card on
        // screen instead of giving way to the error card.
        if (const XbDomainSubscription* shown = profile.data()) {
            const bool wide = component().wide();
            toolkit::FlexOptions column;
            column.mainAxisSize = toolkit::MainAxisSize::Min;
            column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
            return toolkit::Flex::column(
                {std::make_shared<XbMineAccountCard>(*shown, component().active(), wide,
                                                     container.read(xbWallClockProvider).now(),
                                                     component().writeClipboard()),
                 toolkit::ConstrainedBox::sized(std::nullopt, wide ? 13 : 12),
                 std::make_shared<XbMinePlanActions>(container, *shown, wide)},
                column);
        }
        if (profile.hasError())
            return std::make_shared<XbMineAccountErrorCard>([this] { retry(); });
        return std::make_shared<XbMineAccountSkeleton>();
    }

private:
    void retry()
    {
        if (m_retrying)
            return;
        // The flag goes up before the coroutine starts, so a second press finds it set and returns
        // without another fetch.
        setState([this] { m_retrying = true; });
        reactive::spawn(reload(), "mine tab account retry");
    }

    QCoro::Task<void> reload()
    {
        // Taken before the first suspension, because this state may be destroyed while the fetch
        // runs. The check afterwards asks the token first: isMounted() reads this object and may
        // be called only if it still exists.
        const reactive::LifetimeToken::Watch alive = this->alive();
        reactive::Container& container = component().container();
        const std::shared_ptr<client::XboardService> service =
            container.read(xboardServiceProvider);
        // What the fetch brings is read again through the profile; its failure shows there.
        auto fetching = service->getSubscription();
        (void)co_await fetching;
        if (!alive.isAlive() || !isMounted())
            co_return;
        // Invalidated before the flag falls, so that the build requested by setState looks at the
        // profile after the reload was asked for and not at the earlier error.
        container.invalidate(userProfileProvider);
        setState([this] { m_retrying = false; });
    }

    bool m_retrying = false;
};

} // namespace

std::unique_ptr<toolkit::State> XbMineAccountSection::createState() const
{
    return std::make_unique<XbMineAccountSectionState>();
}

} // namespace xbpanel
