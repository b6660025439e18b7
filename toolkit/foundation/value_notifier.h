#pragma once

#include "toolkit/foundation/listenable.h"

#include <concepts>
#include <utility>

namespace toolkit {

// Holds one value that others watch. setValue tells the listeners only of a different value;
// replaceValue tells them of every value, for values without equality (a strip of callbacks)
// and for owners that already know the value changed.
template <typename T>
class ValueNotifier : public ChangeNotifier {
public:
    explicit ValueNotifier(T value = T{}) : m_value(std::move(value)) {}
    ValueNotifier(const ValueNotifier&) = delete;
    ValueNotifier& operator=(const ValueNotifier&) = delete;

    [[nodiscard]] const T& value() const { return m_value; }
    void setValue(T value) requires std::equality_comparable<T>
    {
        if (value == m_value)
            return;
        replaceValue(std::move(value));
    }
    void replaceValue(T value)
    {
        m_value = std::move(value);
        notifyListeners();
    }

private:
    T m_value;
};

} // namespace toolkit
