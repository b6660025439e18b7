#pragma once

#include "app/models/common/date_time.h"
#include "app/models/common/dns_query.h"
#include "app/models/common/tracker_info.h"
#include "app/widgets/records/record_cells.h"

namespace l10n {
class AppLocalizations;
}

namespace views::dashboard {

// The cells of the dashboard's three tables, by column id: compact, without taps, numbers at
// the end. Durations run up to `now`.
[[nodiscard]] widgets::RecordCellBuilders<models::TrackerInfo>
connectionCellBuilders(models::DateTime now);
[[nodiscard]] widgets::RecordCellBuilders<models::TrackerInfo> requestCellBuilders();
[[nodiscard]] widgets::RecordCellBuilders<models::DnsQuery>
dnsCellBuilders(const l10n::AppLocalizations& words);

// Whether an exit proxy names one of the core's built-in outbounds, which are drawn muted.
[[nodiscard]] bool isBuiltInExit(const std::string& name);

} // namespace views::dashboard
