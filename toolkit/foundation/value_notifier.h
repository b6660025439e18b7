#pragma once

#include "toolkit/foundation/listenable.h"

#include <utility>

namespace toolkit {

// Holds one value and notifies only when a different value is set.
template <typename T>
class ValueNotifier : public ChangeNotifier {
public:
    explicit ValueNotifier(T value) : m_value(std::move(value)) {}

    [[nodiscard]] const T& value() const { return m_value; }
    void setValue(T value)
    {
        if (value == m_value)
            return;
        m_value = std::move(value);
        notifyListeners();
    }

private:
    T m_value;
};

} // namespace toolkit
