/*
 * Judges a proxy group against a profile snapshot, choosing by the amount of work between
 * computing directly and using a worker. Both entry points share the same threshold and the same
 * issue function, so the path taken affects timing, not the issues found.
 */
#include "app/providers/proxy_group_issue_check.h"

#include "app/common/background_failure.h"
#include "app/models/quelt_config/custom_profile_issues.h"

#include "app/providers/custom_profile_issues_state.h"
#include "reactive/run_in_background.h"

namespace providers {
namespace {

std::vector<models::CustomIssue> issuesOf(const GroupCheckInput& input)
{
    return models::groupIssues(input.group, input.data);
}

bool isLarge(const models::CustomProfileData& data)
{
    return models::groupWork(data) >= kBackgroundIssueWork;
}

} // namespace

// The result callback captures this, so the object must stay at its address while m_latest can
// still deliver.
ProxyGroupIssueCheck::ProxyGroupIssueCheck(Show show)
    : m_show(std::move(show)),
      m_latest(
          issuesOf, [this](std::vector<models::CustomIssue> issues) { m_show(std::move(issues)); },
          [](std::exception_ptr error) {
              common::reportFailure("Background compute failed: ", error);
          })
{}

void ProxyGroupIssueCheck::check(models::CustomProfileData data, models::ProxyGroup group)
{
    if (isLarge(data)) {
        m_latest.submit({std::move(data), std::move(group)});
        return;
    }
    // A check still on the worker is older than this one; without the cancel its issues could
    // arrive later and replace those shown here.
    m_latest.cancel();
    m_show(models::groupIssues(group, data));
}

QCoro::Task<std::vector<models::CustomIssue>> groupIssuesOf(models::CustomProfileData data,
                                                            models::ProxyGroup group)
{
    if (!isLarge(data))
        co_return models::groupIssues(group, data);
    GroupCheckInput input{std::move(data), std::move(group)};
    auto work = reactive::runInBackground(issuesOf, std::move(input));
    co_return co_await std::move(work);
}

} // namespace providers
