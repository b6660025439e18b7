#pragma once

#include "toolkit/painting/text_layout.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace toolkit {

// Recent paragraph layouts by their input, so that rebuilding a row of a list, or measuring a
// text again, shapes nothing. Bounded: when full it is emptied in one step, which costs less
// than tracking use and suits its users, who lay out the same few screens of text again and again.
class TextLayoutCache final {
public:
    static constexpr std::size_t kDefaultCapacity = 16384;

    explicit TextLayoutCache(std::size_t capacity = kDefaultCapacity) : m_capacity(capacity) {}

    // The cache text painters share.
    [[nodiscard]] static TextLayoutCache& shared();

    // The layout of the input, from the cache when there.
    [[nodiscard]] std::shared_ptr<const TextLayout> layout(const TextLayoutInput& input);
    [[nodiscard]] std::size_t size() const { return m_size; }
    void clear();

private:
    std::size_t m_capacity;
    std::size_t m_size = 0;
    std::unordered_map<std::size_t, std::vector<std::shared_ptr<const TextLayout>>> m_entries;
};

} // namespace toolkit
