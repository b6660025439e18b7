/*
 * Stands in for a database store feed: set() and fail() change its state by hand and then call the
 * subscribers at once, on the caller's stack. Subscriptions are held with a QPointer to their
 * context, so they go quiet when that object is destroyed. The entries themselves stay in the
 * list, and liveSubscriptions() counts those whose context still exists.
 */
#pragma once

#include "app/providers/store_feed.h"

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace providers {

// A database store whose value and failures the test sets by hand.
template <typename T>
class FakeStoreFeed final : public StoreFeed<T> {
public:
    std::optional<T> current() const override
    {
        // Counted in a const method, hence the mutable counter.
        ++m_reads;
        return m_value;
    }
    std::exception_ptr error() const override { return m_failure; }
    void subscribe(QObject* context, std::function<void()> changed) override
    {
        m_listeners.emplace_back(context, std::move(changed));
    }

    void set(T value)
    {
        m_value = std::move(value);
        // A new value ends an earlier failure.
        m_failure = nullptr;
        tell();
    }
    void fail(const std::string& message)
    {
        // The last value is kept, so current() and error() can both hold something.
        m_failure = std::make_exception_ptr(std::runtime_error(message));
        tell();
    }
    [[nodiscard]] int liveSubscriptions() const
    {
        return static_cast<int>(
            std::count_if(m_listeners.begin(), m_listeners.end(),
                          [](const auto& entry) { return !entry.first.isNull(); }));
    }
    [[nodiscard]] int reads() const { return m_reads; }

private:
    void tell()
    {
        // A listener may subscribe again while it is told.
        const auto listeners = m_listeners;
        // The copied pointers clear too, so a context destroyed by an earlier listener in this
        // round is skipped.
        for (const auto& [context, changed] : listeners)
            if (context)
                changed();
    }

    std::optional<T> m_value;
    std::exception_ptr m_failure;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_listeners;
    mutable int m_reads = 0;
};

} // namespace providers
