/*
 * Keeps the flag, reason and listeners in one shared state, so a cancel through one copy reaches
 * listeners added through another.
 */
#include "reactive/cancel_token.h"

#include <utility>

namespace reactive {

struct CancelToken::State {
    bool cancelled = false;
    std::string reason;
    int nextId = 0;
    std::vector<std::pair<int, std::function<void()>>> listeners;
};

CancelToken::CancelToken() : m_state(std::make_shared<State>()) {}

void CancelToken::cancel(const std::string& reason)
{
    if (m_state->cancelled)
        return;
    // Set before any listener runs, so a listener that calls cancel() again returns at once.
    m_state->cancelled = true;
    m_state->reason = reason;
    // Moved out first, so listeners that call removeListener() don't change the list being walked.
    auto listeners = std::exchange(m_state->listeners, {});
    for (auto& [id, listener] : listeners)
        listener();
}

bool CancelToken::isCancelled() const
{
    return m_state->cancelled;
}

const std::string& CancelToken::reason() const
{
    return m_state->reason;
}

int CancelToken::onCancel(std::function<void()> listener)
{
    if (m_state->cancelled) {
        listener();
        // Real ids start at 1, so -1 matches no entry.
        return -1;
    }
    const int id = ++m_state->nextId;
    m_state->listeners.emplace_back(id, std::move(listener));
    return id;
}

void CancelToken::removeListener(int id)
{
    std::erase_if(m_state->listeners, [id](const auto& entry) { return entry.first == id; });
}

} // namespace reactive
