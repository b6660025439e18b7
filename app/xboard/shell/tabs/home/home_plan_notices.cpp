/*
 * Works out the plan's warnings from the sign-in state, the profile and the clock, and shows them
 * as cards. The provider is computed again when something it watched changes, and the cards watch
 * the provider. A tap on the expiry card opens the renewal, and a tap on the traffic card reads
 * the provider once more before it pushes the reset page.
 */
#include "app/xboard/shell/tabs/home/home_plan_notices.h"

#include "app/ui/watch.h"
#include "app/xboard/models/xb_domain_subscription.h"
#include "app/xboard/pages/plans/plan_renew_loader.h"
#include "app/xboard/pages/plans/reset_traffic_page.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/shell/chrome/xb_wall_clock.h"
#include "app/xboard/shell/tabs/home/home_glyphs.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_page_push.h"
#include "app/xboard/widgets/xb_plan_notice_card.h"

#include "reactive/container.h"
#include "reactive/ref.h"
#include "reactive/spawn.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"

namespace xbpanel {

const reactive::Provider<HomePlanNotices> homePlanNoticesProvider{[](reactive::Ref& ref) {
    HomePlanNotices notices;
    // Leaving before the profile is watched makes a guest's result depend on the sign-in state
    // alone, and keeps warnings about an account off the screen once it is signed out.
    if (ref.watch(authStateProvider) != AuthState::Authenticated)
        return notices;
    const auto profile = ref.watch(userProfileProvider);
    const XbDomainSubscription* plan = profile.data();
    // A profile in error gives no warnings, even if it still carries data from an earlier load.
    if (!plan || profile.hasError())
        return notices;
    // The clock is watched only for a plan with an expiry date, so without one a clock change
    // causes no new computation.
    if (plan->expiredAt)
        notices.expiry = expiryNoticeOf(*plan->expiredAt, ref.watch(xbWallClockProvider).now());
    if (!profile.isLoading() && plan->planId) {
        // The id is set along with the warning: whenever traffic holds a value, planId is the
        // plan's own id and not the default 0.
        notices.traffic = trafficNoticeOf(*plan);
        notices.planId = *plan->planId;
        notices.planName = plan->planName;
    }
    return notices;
}};

namespace {

using toolkit::ComponentPtr;

ComponentPtr noticeCard(const XbPlanNotice& notice, lumiq::GlyphPtr icon,
                        std::function<void()> onTap, XbNoticeWidth width)
{
    return std::make_shared<XbPlanNoticeCard>(
        XbPlanNoticeCard::Content{QString::fromStdString(notice.title),
                                  QString::fromStdString(notice.subtitle),
                                  QString::fromStdString(notice.actionLabel), std::move(icon)},
        std::move(onTap), notice.urgent ? XbNoticeUrgency::Urgent : XbNoticeUrgency::Pending,
        width);
}

} // namespace

ComponentPtr HomePlanNoticeCards::build(toolkit::BuildContext&) const
{
    // The builder captures these locals and not this, so it doesn't need this component object to
    // exist when the Watch rebuilds. The container is held by reference and must outlive it.
    reactive::Container& container = m_container;
    const XbNoticeWidth width = m_width;
    return std::make_shared<ui::Watch<HomePlanNotices>>(
        container, homePlanNoticesProvider,
        [&container, width](toolkit::BuildContext& context,
                            const HomePlanNotices& notices) -> ComponentPtr {
            std::vector<ComponentPtr> cards;
            if (notices.expiry)
                cards.push_back(noticeCard(
                    *notices.expiry, notices.expiry->expired ? homeErrorGlyph() : homeClockGlyph(),
                    [&container, &context] { openPlanRenewal(context, container); }, width));
            if (notices.traffic) {
                if (!cards.empty())
                    cards.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 10));
                // Copied because the tap comes after this build, when the notices reference may no
                // longer be valid.
                const long long planId = notices.planId;
                const auto planName = notices.planName;
                cards.push_back(noticeCard(
                    *notices.traffic, homeDataUsageGlyph(),
                    [&container, &context, planId, planName] {
                        // Checked again at the tap: the profile may have moved on since.
                        const HomePlanNotices now = container.read(homePlanNoticesProvider);
                        if (!now.traffic)
                            return;
                        auto pushed = pushXbPage(
                            context,
                            std::make_shared<ResetTrafficPage>(container, planId, planName),
                            xbBrandColor(context));
                        reactive::spawn(std::move(pushed), "home traffic reset");
                    },
                    width));
            }
            if (cards.empty())
                return toolkit::ConstrainedBox::sized(std::nullopt, 0);
            // The space below belongs to the cards, so the caller needn't know whether any are
            // shown: two warnings give card, 10, card, 14, one gives card, 14, and none gives a
            // box of zero height.
            cards.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 14));
            toolkit::FlexOptions column;
            column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
            column.mainAxisSize = toolkit::MainAxisSize::Min;
            return toolkit::Flex::column(std::move(cards), column);
        });
}

} // namespace xbpanel
