#pragma once

#include <memory>

namespace reactive {

// Tells a member coroutine whether its object still exists after a co_await. The object holds
// one token, declared last so that it dies first; the coroutine takes a watch before its first
// co_await and checks it after each one, before it touches a member. Main thread only.
class LifetimeToken final {
public:
    class Watch final {
    public:
        [[nodiscard]] bool isAlive() const { return *m_alive; }

    private:
        friend class LifetimeToken;
        explicit Watch(std::shared_ptr<const bool> alive) : m_alive(std::move(alive)) {}
        std::shared_ptr<const bool> m_alive;
    };

    LifetimeToken() = default;
    LifetimeToken(const LifetimeToken&) = delete;
    LifetimeToken& operator=(const LifetimeToken&) = delete;
    ~LifetimeToken() { *m_alive = false; }

    [[nodiscard]] Watch watch() const { return Watch(m_alive); }

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace reactive
