#pragma once

#include <QCoroTask>

#include <string>

namespace l10n {
class AppLocalizations;
}

namespace reactive {
class Container;
}

namespace toolkit {
class BuildContext;
}

namespace common {
class CommonPrint;
}

namespace views::dashboard {

// The three record feeds the dashboard counts and lists, in the order they are shown.
enum class DashboardFeed { Connections, Requests, Dns };

[[nodiscard]] std::string feedLabel(const l10n::AppLocalizations& words, DashboardFeed feed);

// The feed's full page in a sheet: the live connections open at their top, the recent requests
// and DNS queries at their end, where the newest records are. Ends when the sheet is closed.
QCoro::Task<void> showFeedSheet(toolkit::BuildContext& context, reactive::Container& container,
                                DashboardFeed feed, common::CommonPrint* logger = nullptr);

} // namespace views::dashboard
