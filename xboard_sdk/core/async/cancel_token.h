#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace xboard {

// A cancellation signal shared between whoever may cancel a request and the transport that
// aborts it. Copies share one state; listeners run once, on cancel().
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

} // namespace xboard
