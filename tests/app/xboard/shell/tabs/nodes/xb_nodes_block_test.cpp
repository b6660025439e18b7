#include "app/xboard/shell/tabs/nodes/xb_nodes_block.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

constexpr long long kGiB = 1024LL * 1024 * 1024;

const QDateTime kNow(QDate(2026, 11, 12), QTime(10, 0));

XbDomainSubscription planOf(std::optional<long long> planId, long long total, long long used,
                            std::optional<QDateTime> expiredAt)
{
    XbDomainSubscription plan;
    plan.planId = planId;
    plan.totalBytes = total;
    plan.usedBytes = used;
    plan.expiredAt = std::move(expiredAt);
    return plan;
}

TEST(XbNodesBlock, DecidesFromTheCurrentSignInsOutcomeAndThePlan)
{
    struct Case {
        const char* name;
        std::optional<SubscriptionSyncStatus> status;
        std::optional<XbDomainSubscription> plan;
        XbNodesBlock expected;
    };
    const QDateTime later = kNow.addDays(3);
    const Case cases[] = {
        {"no data", std::nullopt, std::nullopt, XbNodesBlock::None},
        {"a usable plan", std::nullopt, planOf(7, 10 * kGiB, kGiB, later), XbNodesBlock::None},
        {"an outcome of an older sign-in does not block",
         SubscriptionSyncStatus{XbSyncOutcome::SubscriptionExpired, 4}, std::nullopt,
         XbNodesBlock::None},
        {"expired by the sync", SubscriptionSyncStatus{XbSyncOutcome::SubscriptionExpired, 5},
         std::nullopt, XbNodesBlock::NoLines},
        {"no subscription", SubscriptionSyncStatus{XbSyncOutcome::NoSubscription, 5}, std::nullopt,
         XbNodesBlock::NoLines},
        {"exhausted by the sync", SubscriptionSyncStatus{XbSyncOutcome::TrafficExhausted, 5},
         std::nullopt, XbNodesBlock::Exhausted},
        {"expiry equal to now is expired", std::nullopt, planOf(7, 10 * kGiB, kGiB, kNow),
         XbNodesBlock::NoLines},
        {"used up", std::nullopt, planOf(7, 10 * kGiB, 10 * kGiB, later), XbNodesBlock::Exhausted},
        {"a total of 0 is never used up", std::nullopt, planOf(7, 0, 5 * kGiB, later),
         XbNodesBlock::None},
        {"without a plan id the counters say nothing", std::nullopt,
         planOf(std::nullopt, 10 * kGiB, 20 * kGiB, later), XbNodesBlock::None},
        {"expired and used up: no lines wins", std::nullopt,
         planOf(7, 10 * kGiB, 10 * kGiB, kNow.addSecs(-1)), XbNodesBlock::NoLines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xbNodesBlockOf(c.status, 5, c.plan ? &*c.plan : nullptr, kNow), c.expected);
    }
}

} // namespace
} // namespace xbpanel
