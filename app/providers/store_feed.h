#pragma once

#include <exception>
#include <functional>
#include <optional>

class QObject;

namespace providers {

// What a database store hands the state container: the rows it holds now and news of every
// change. The store does the reading, watching and optimistic writing; the holder over it only
// mirrors its value. Installed at container creation; the store outlives the container.
template <typename T>
class StoreFeed {
public:
    virtual ~StoreFeed() = default;

    // The store's value now; none while its first read has not finished. A failed read keeps
    // the last value.
    [[nodiscard]] virtual std::optional<T> current() const = 0;
    // What the store's latest read failed with, until a value arrives; null otherwise.
    [[nodiscard]] virtual std::exception_ptr error() const = 0;
    // Calls changed, on the main thread, after every change of the value until context is
    // destroyed.
    virtual void subscribe(QObject* context, std::function<void()> changed) = 0;
};

} // namespace providers
