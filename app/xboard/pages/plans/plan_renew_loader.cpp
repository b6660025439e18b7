#include "app/xboard/pages/plans/plan_renew_loader.h"

#include "app/xboard/models/xb_domain_subscription.h"
#include "app/xboard/pages/plans/plan_detail_page.h"
#include "app/xboard/pages/plans/plan_list_load.h"
#include "app/xboard/pages/plans/plan_list_page.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/widgets/xb_async_view.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_scaffold.h"
#include "app/xboard/widgets/xb_page_push.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include "toolkit/widgets/layout_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

namespace {

class PlanRenewLoaderState final : public PlanListLoadState<PlanRenewLoader> {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext&) override
    {
        reactive::Container& container = component().container();
        if (plans() && !isRefreshing()) {
            for (const PlanItem& plan : *plans())
                if (plan.id == component().planId())
                    return std::make_shared<PlanDetailPage>(container, plan, XbPlanPurpose::Renew);
            return std::make_shared<PlanListPage>(container);
        }
        XbAsyncViewOptions body;
        body.loading = isLoading();
        body.retrying = isRefreshing();
        body.loadError = loadError();
        body.errorText = QStringLiteral("加载套餐失败");
        body.onRetry = [this] { reactive::spawn(reload(), "PlanRenewLoader::retry"); };
        body.builder = [](toolkit::BuildContext&) { return toolkit::ConstrainedBox::sized(0, 0); };
        return std::make_shared<XbBrandScaffold>(
            XbBrandScaffoldOptions{.title = QStringLiteral("续费当前套餐"),
                                   .body = std::make_shared<XbAsyncView>(std::move(body))});
    }
};

} // namespace

std::unique_ptr<toolkit::State> PlanRenewLoader::createState() const
{
    return std::make_unique<PlanRenewLoaderState>();
}

void openPlanRenewal(toolkit::BuildContext& context, reactive::Container& container)
{
    if (container.read(authStateProvider) != AuthState::Authenticated)
        return;
    const auto profile = container.read(userProfileProvider);
    if (profile.isLoading() || profile.hasError() || !profile.data())
        return;
    const std::optional<long long> planId = profile.data()->planId;
    const ComponentPtr page =
        planId ? ComponentPtr(std::make_shared<PlanRenewLoader>(container, *planId))
               : ComponentPtr(std::make_shared<PlanListPage>(container));
    (void)pushXbPage(context, page, xbBrandColor(context));
}

} // namespace xbpanel
