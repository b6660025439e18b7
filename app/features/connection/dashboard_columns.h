#pragma once

#include "app/models/common/dns_query.h"
#include "app/models/common/tracker_info.h"
#include "app/widgets/records/record_column.h"
#include "app/widgets/records/record_sorter.h"
#include "app/widgets/records/sort_state.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace features::connection {

// The dashboard's table lays out no more rows than this, cut after sorting so that a sort
// ranks the whole list.
inline constexpr std::size_t kDashboardRowLimit = 100;

// The columns of the dashboard's three feeds. The connections set depends on the width:
// protocol and duration from 620 pixels, the rule and wider columns from 880.
[[nodiscard]] std::vector<widgets::RecordColumn<models::DnsQuery>>
dnsColumns(const l10n::AppLocalizations& messages);
[[nodiscard]] std::vector<widgets::RecordColumn<models::TrackerInfo>>
requestColumns(const l10n::AppLocalizations& messages);
[[nodiscard]] std::vector<widgets::RecordColumn<models::TrackerInfo>>
connectionColumns(const l10n::AppLocalizations& messages, double width);

// The rows the dashboard's table shows: the records sorted, then the first kDashboardRowLimit.
template <typename Item>
[[nodiscard]] std::vector<Item>
dashboardRows(widgets::RecordSorter<Item>& sorter,
              const std::shared_ptr<const std::vector<Item>>& records,
              const std::vector<widgets::RecordColumn<widgets::RecordOf<Item>>>& columns,
              const std::optional<widgets::SortState>& state)
{
    const auto sorted = sorter.sort(records, columns, state);
    if (!sorted)
        return {};
    const std::size_t count = std::min(sorted->size(), kDashboardRowLimit);
    return std::vector<Item>(sorted->begin(), sorted->begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace features::connection
