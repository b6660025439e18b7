#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace reactive {

// A cancellation signal shared between whoever may cancel work and the code that stops it (a
// transport aborting its request). Copies share one state; listeners run once, on cancel().
// Main thread only.
class CancelToken final {
public:
    CancelToken();

    void cancel(const std::string& reason);
    [[nodiscard]] bool isCancelled() const;
    [[nodiscard]] const std::string& reason() const;
    // Runs listener at once when already cancelled. The returned id removes it again.
    int onCancel(std::function<void()> listener);
    void removeListener(int id);

    bool operator==(const CancelToken& other) const { return m_state == other.m_state; }

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace reactive
