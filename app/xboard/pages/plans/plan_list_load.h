#pragma once

#include "app/xboard/client/xboard_service.h"
#include "app/xboard/models/plan_item.h"
#include "app/xboard/models/xb_domain_error.h"
#include "app/xboard/providers/panel_service_providers.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include "toolkit/widgets/state.h"

#include <QCoroTask>

#include <memory>
#include <optional>
#include <vector>

namespace xbpanel {

// The state of a page that shows the plans on sale (the plan list, the renewal loader): it loads
// them once when it starts, and again on the user's retry, which shows the refresh banner until
// its own load has ended. Only the newest load is shown, and only the newest retry clears the
// banner. The page type gives the container.
template <typename Page>
class PlanListLoadState : public toolkit::StateOf<Page> {
protected:
    using PlanList = std::vector<PlanItem>;

    void initState() override { startLoad(); }

    // The plans of the newest load, none before it has ended or when it failed; a load that ends
    // with neither a success nor a failure counts as an empty list.
    [[nodiscard]] const std::optional<PlanList>& plans() const { return m_plans; }
    [[nodiscard]] const std::shared_ptr<const std::exception>& loadError() const { return m_error; }
    [[nodiscard]] bool isRefreshing() const { return m_refreshing; }
    [[nodiscard]] bool isLoading() const { return !m_plans && !m_error && !m_refreshing; }

    void startLoad() { reactive::spawn(load(++m_generation), "PlanListLoadState::load"); }

    // The user's retry: the refresh banner shows until this load ends, unless a newer one has
    // started meanwhile, which then clears it. Its failure shows in the page, never escapes.
    QCoro::Task<void> reload()
    {
        if (!this->isMounted())
            co_return;
        const long long generation = ++m_generation;
        this->setState([this] { m_refreshing = true; });
        const reactive::LifetimeToken::Watch watch = m_lifetime.watch();
        QCoro::Task<void> loading = load(generation);
        co_await std::move(loading);
        if (watch.isAlive() && this->isMounted() && generation == m_generation)
            this->setState([this] { m_refreshing = false; });
    }

private:
    QCoro::Task<void> load(long long generation)
    {
        const reactive::LifetimeToken::Watch watch = m_lifetime.watch();
        const std::shared_ptr<client::XboardService> service =
            this->component().container().read(xboardServiceProvider);
        QCoro::Task<XbResult<PlanList>> request = service->getPlans();
        const XbResult<PlanList> answer = co_await std::move(request);
        if (!watch.isAlive() || !this->isMounted() || generation != m_generation)
            co_return;
        this->setState([&] {
            if (answer.isSuccess()) {
                m_plans = answer.value();
                m_error.reset();
            } else {
                m_plans.reset();
                m_error = std::make_shared<XbDomainError>(answer.error());
            }
        });
    }

    std::optional<PlanList> m_plans;
    std::shared_ptr<const std::exception> m_error;
    bool m_refreshing = false;
    long long m_generation = 0;
    reactive::LifetimeToken m_lifetime;
};

} // namespace xbpanel
