#pragma once

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace xbpanel {

// Lets one submission of a page or sheet run at a time; `busy` drives its buttons' spinners.
// After dispose() the flag no longer changes and no change is announced, but a submission
// already running still completes for its caller.
class XbSubmitGuard final {
public:
    explicit XbSubmitGuard(std::function<void()> onChanged = {})
        : m_state(std::make_shared<State>(State{false, true, std::move(onChanged)}))
    {}
    XbSubmitGuard(const XbSubmitGuard&) = delete;
    XbSubmitGuard& operator=(const XbSubmitGuard&) = delete;
    ~XbSubmitGuard() { dispose(); }

    [[nodiscard]] bool busy() const { return m_state->busy; }
    void dispose() { m_state->mounted = false; }

    // Runs action unless one is already running, in which case it completes at once with
    // nothing. A failure of the action clears `busy` and reaches the caller unchanged.
    template <typename T>
    [[nodiscard]] QCoro::Task<std::optional<T>> runGuarded(std::function<QCoro::Task<T>()> action)
    {
        const std::shared_ptr<State> state = m_state;
        if (state->busy)
            co_return std::nullopt;
        // Set before the first suspension, so that a second tap in the same turn is refused.
        state->setBusy(true);
        std::exception_ptr failure;
        std::optional<T> result;
        try {
            result = co_await action();
        } catch (...) {
            failure = std::current_exception();
        }
        state->setBusy(false);
        if (failure)
            std::rethrow_exception(failure);
        co_return result;
    }

private:
    struct State {
        bool busy;
        bool mounted;
        std::function<void()> onChanged;

        void setBusy(bool value)
        {
            if (!mounted)
                return;
            busy = value;
            if (onChanged)
                onChanged();
        }
    };
    std::shared_ptr<State> m_state;
};

} // namespace xbpanel
