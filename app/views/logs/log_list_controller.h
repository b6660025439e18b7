#pragma once

#include "app/models/common/log.h"

#include "toolkit/foundation/value_notifier.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace logs_view {

using LogList = std::shared_ptr<const std::vector<models::LogPtr>>;

// The most lines the page keeps while the user reads older ones.
inline constexpr std::size_t kMaxShownLogs = 5000;

// What the logs page shows: its lines (oldest first), its search text, and whether it follows
// the newest line.
struct LogListState {
    LogList logs = std::make_shared<const std::vector<models::LogPtr>>();
    std::string query;
    bool autoScrollToEnd = true;

    // Lists are equal when they hold the same lines in the same order.
    friend bool operator==(const LogListState& a, const LogListState& b);
};

// The list state of the logs page. Listeners hear only of states that differ.
class LogListController final {
public:
    [[nodiscard]] toolkit::ValueNotifier<LogListState>& state() { return m_state; }

    // Following the newest line, the held lines become `next`. Otherwise the lines shown stay
    // and `next` is merged behind them by sequence number, at most kMaxShownLogs, so that the
    // rows the user reads do not move.
    void update(LogList next);
    // Shows `next` and follows the newest line again.
    void showLatest(LogList next);
    void stopFollowing();
    void search(std::string query);

private:
    toolkit::ValueNotifier<LogListState> m_state{LogListState{}};
};

} // namespace logs_view
