#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace lumiq {

// A growable array of doubles whose capacity is always 16 times a power of two, the smallest
// such that holds the length: it doubles to grow and halves as the length falls.
class ResizableFloat64List {
public:
    static constexpr std::size_t kMinCapacity = 16;

    [[nodiscard]] std::size_t length() const { return m_length; }
    [[nodiscard]] std::size_t capacity() const { return m_storage.size(); }
    [[nodiscard]] double operator[](std::size_t i) const { return m_storage[i]; }
    double& operator[](std::size_t i) { return m_storage[i]; }
    // The whole storage, capacity entries; those past the length hold 0 or stale values.
    [[nodiscard]] std::span<const double> storage() const { return m_storage; }

    void resizeFilled(std::size_t newLength, double value);
    void resizeGenerated(std::size_t newLength,
                         const std::function<double(std::size_t)>& generator);

private:
    void ensureCapacity(std::size_t wanted);
    void shrinkToFit();
    void reallocate(std::size_t newCapacity);

    std::size_t m_length = 0;
    std::vector<double> m_storage = std::vector<double>(kMinCapacity, 0.0);
};

} // namespace lumiq
