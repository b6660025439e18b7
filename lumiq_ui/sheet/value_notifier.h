/*
 * Keeps a value and runs the registered callbacks, in the order they were added, after an
 * assignment that changes it.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace lumiq {

// A value others watch; listeners hear only real changes.
template <typename T>
class ValueNotifier {
public:
    using ListenerId = std::size_t;

    explicit ValueNotifier(T value) : m_value(std::move(value)) {}

    [[nodiscard]] const T& value() const { return m_value; }
    void setValue(T value)
    {
        if (value == m_value)
            return;
        m_value = std::move(value);
        // The copy lets a listener add or remove listeners; one removed midway still runs this
        // round.
        const auto listeners = m_listeners;
        for (const auto& [id, listener] : listeners)
            listener();
    }

    ListenerId addListener(std::function<void()> listener)
    {
        m_listeners.emplace_back(m_next, std::move(listener));
        // Ids count up and are not reused, so a stale id removes nothing.
        return m_next++;
    }
    void removeListener(ListenerId id)
    {
        std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
    }

private:
    T m_value;
    std::vector<std::pair<ListenerId, std::function<void()>>> m_listeners;
    ListenerId m_next = 0;
};

} // namespace lumiq
