#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace reactive {

namespace detail {
class ElementBase;

// Shared by everything that refers to a holder from outside; element is null once disposed.
struct ElementToken {
    ElementBase* element = nullptr;
};
} // namespace detail

// A listener on a holder. The holder stays alive while the subscription is open; destroying or
// closing it removes the listener. Closing after the holder is gone does nothing.
class Subscription final {
public:
    Subscription() = default;
    Subscription(std::shared_ptr<detail::ElementToken> token, std::function<void()> remove)
        : m_token(std::move(token)), m_remove(std::move(remove))
    {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            close();
            m_token = std::move(other.m_token);
            m_remove = std::move(other.m_remove);
        }
        return *this;
    }
    ~Subscription() { close(); }

    void close();
    [[nodiscard]] bool isOpen() const { return m_token && m_token->element; }

private:
    std::shared_ptr<detail::ElementToken> m_token;
    std::function<void()> m_remove;
};

// Keeps an auto-dispose holder alive while nothing watches it. A link belongs to one build:
// once the holder rebuilds, links of earlier builds keep nothing (the new build decides again).
class KeepAliveLink final {
public:
    KeepAliveLink() = default;
    KeepAliveLink(std::shared_ptr<detail::ElementToken> token, std::uint64_t generation)
        : m_token(std::move(token)), m_generation(generation)
    {}
    KeepAliveLink(KeepAliveLink&& other) noexcept
        : m_token(std::move(other.m_token)), m_generation(other.m_generation)
    {}
    KeepAliveLink& operator=(KeepAliveLink&& other) noexcept
    {
        if (this != &other) {
            close();
            m_token = std::move(other.m_token);
            m_generation = other.m_generation;
        }
        return *this;
    }
    ~KeepAliveLink() { close(); }

    void close();

private:
    std::shared_ptr<detail::ElementToken> m_token;
    std::uint64_t m_generation = 0;
};

} // namespace reactive
