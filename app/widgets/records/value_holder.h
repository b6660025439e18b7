#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace widgets {

// A value owned by a view-side controller, with listeners told of every new value. Unlike the
// state container's holders it belongs to one view and dies with it. A listener stays attached
// while the returned handle lives; a handle that outlives the holder detaches nothing.
template <typename T>
class ValueHolder final {
    using Listeners = std::map<std::uint64_t, std::function<void()>>;

public:
    class Listening final {
    public:
        Listening() = default;
        Listening(std::weak_ptr<Listeners> listeners, std::uint64_t id)
            : m_listeners(std::move(listeners)), m_id(id)
        {}
        Listening(Listening&& other) noexcept
            : m_listeners(std::move(other.m_listeners)), m_id(other.m_id)
        {}
        Listening& operator=(Listening&& other) noexcept
        {
            if (this != &other) {
                close();
                m_listeners = std::move(other.m_listeners);
                m_id = other.m_id;
            }
            return *this;
        }
        ~Listening() { close(); }

        void close()
        {
            if (const auto listeners = m_listeners.lock())
                listeners->erase(m_id);
            m_listeners.reset();
        }

    private:
        std::weak_ptr<Listeners> m_listeners;
        std::uint64_t m_id = 0;
    };

    explicit ValueHolder(T value = T{}) : m_value(std::move(value)) {}
    ValueHolder(const ValueHolder&) = delete;
    ValueHolder& operator=(const ValueHolder&) = delete;

    [[nodiscard]] const T& value() const { return m_value; }

    // Stores the value and tells every listener, equal or not: the callers decide beforehand
    // whether a change is worth publishing.
    void set(T value)
    {
        m_value = std::move(value);
        // A copy, so that a listener may detach itself or others while being told.
        const Listeners listeners = *m_listeners;
        for (const auto& [id, listener] : listeners)
            listener();
    }

    [[nodiscard]] Listening listen(std::function<void()> listener)
    {
        const std::uint64_t id = m_nextId++;
        m_listeners->emplace(id, std::move(listener));
        return Listening(m_listeners, id);
    }

private:
    T m_value;
    std::shared_ptr<Listeners> m_listeners = std::make_shared<Listeners>();
    std::uint64_t m_nextId = 1;
};

} // namespace widgets
