#include "app/views/logs/log_list_controller.h"

#include "app/common/fixed_list.h"

namespace logs_view {

bool operator==(const LogListState& a, const LogListState& b)
{
    return a.query == b.query && a.autoScrollToEnd == b.autoScrollToEnd &&
           (a.logs == b.logs || *a.logs == *b.logs);
}

void LogListController::update(LogList next)
{
    LogListState state = m_state.value();
    if (state.autoScrollToEnd)
        state.logs = std::move(next);
    else
        state.logs = common::appendByKey(state.logs, next, kMaxShownLogs,
                                         [](const models::LogPtr& log) { return log->sequence; });
    m_state.setValue(std::move(state));
}

void LogListController::showLatest(LogList next)
{
    LogListState state = m_state.value();
    state.logs = std::move(next);
    state.autoScrollToEnd = true;
    m_state.setValue(std::move(state));
}

void LogListController::stopFollowing()
{
    LogListState state = m_state.value();
    state.autoScrollToEnd = false;
    m_state.setValue(std::move(state));
}

void LogListController::search(std::string query)
{
    LogListState state = m_state.value();
    state.query = std::move(query);
    m_state.setValue(std::move(state));
}

} // namespace logs_view
