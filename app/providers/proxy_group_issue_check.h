#pragma once

#include "app/models/quelt_config/custom_issue.h"
#include "app/models/quelt_config/custom_profile_data.h"
#include "app/models/quelt_config/proxy_group.h"
#include "reactive/latest_compute.h"

#include <QCoroTask>

#include <functional>
#include <vector>

namespace providers {

// A group as the editor has it, with the snapshot it is judged against.
struct GroupCheckInput {
    models::CustomProfileData data;
    models::ProxyGroup group;
};

// The group editor's check of the edited group. Against a snapshot with fewer member entries
// than kBackgroundIssueWork the issues are shown at once, inside check(); otherwise they are
// computed on a worker and only the newest check's issues are shown. Main thread only.
class ProxyGroupIssueCheck final {
public:
    using Show = std::function<void(std::vector<models::CustomIssue>)>;

    explicit ProxyGroupIssueCheck(Show show);

    void check(models::CustomProfileData data, models::ProxyGroup group);
    // Drops a check still running on a worker, so that its issues are never shown.
    void cancel() { m_latest.cancel(); }

private:
    Show m_show;
    reactive::LatestCompute<GroupCheckInput, std::vector<models::CustomIssue>> m_latest;
};

// The issues of the group against the snapshot: at once for a small snapshot, else from a
// worker.
[[nodiscard]] QCoro::Task<std::vector<models::CustomIssue>>
groupIssuesOf(models::CustomProfileData data, models::ProxyGroup group);

} // namespace providers
