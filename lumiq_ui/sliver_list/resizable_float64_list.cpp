/*
 * Resizes a list of doubles in place. Room is made first, then the new slots are filled, the
 * length is set, and only after that is spare capacity given back, because shrinking works from
 * the new length.
 */
#include "lumiq_ui/sliver_list/resizable_float64_list.h"

#include <algorithm>

namespace lumiq {

void ResizableFloat64List::resizeFilled(std::size_t newLength, double value)
{
    resizeGenerated(newLength, [value](std::size_t) { return value; });
}

void ResizableFloat64List::resizeGenerated(std::size_t newLength,
                                           const std::function<double(std::size_t)>& generator)
{
    if (newLength == m_length)
        return;
    ensureCapacity(newLength);
    // Runs only when growing; values already in the list are left as they are.
    for (std::size_t i = m_length; i < newLength; ++i)
        m_storage[i] = generator(i);
    m_length = newLength;
    shrinkToFit();
}

void ResizableFloat64List::ensureCapacity(std::size_t wanted)
{
    std::size_t capacity = m_storage.size();
    while (capacity < wanted)
        capacity *= 2;
    reallocate(capacity);
}

void ResizableFloat64List::shrinkToFit()
{
    std::size_t capacity = m_storage.size();
    // With a length of 17 and a capacity of 128 this halves to 64 and 32, then stops, since 16
    // would not hold the items.
    while (capacity > kMinCapacity && capacity / 2 >= m_length)
        capacity /= 2;
    reallocate(capacity);
}

void ResizableFloat64List::reallocate(std::size_t newCapacity)
{
    if (newCapacity == m_storage.size())
        return;
    std::vector<double> storage(newCapacity, 0.0);
    std::copy_n(m_storage.begin(), std::min(m_length, newCapacity), storage.begin());
    m_storage = std::move(storage);
}

} // namespace lumiq
