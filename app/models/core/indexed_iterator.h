#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>

namespace models {

// A forward iterator over source[0], source[1], ... Source is what the range hands out cheaply:
// a small view by value, or a pointer to a range that outlives its iterators.
template <typename Source, typename Value, typename Reference>
class IndexedIterator final {
public:
    using iterator_concept = std::forward_iterator_tag;
    using iterator_category =
        std::conditional_t<std::is_reference_v<Reference>, std::forward_iterator_tag,
                           std::input_iterator_tag>;
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using reference = Reference;

    IndexedIterator() = default;
    IndexedIterator(Source source, std::size_t index) : m_source(source), m_index(index) {}

    [[nodiscard]] Reference operator*() const
    {
        if constexpr (std::is_pointer_v<Source>)
            return (*m_source)[m_index];
        else
            return m_source[m_index];
    }
    IndexedIterator& operator++()
    {
        ++m_index;
        return *this;
    }
    IndexedIterator operator++(int)
    {
        IndexedIterator before = *this;
        ++m_index;
        return before;
    }
    friend bool operator==(const IndexedIterator& a, const IndexedIterator& b)
    {
        return a.m_index == b.m_index;
    }

private:
    Source m_source{};
    std::size_t m_index = 0;
};

} // namespace models
