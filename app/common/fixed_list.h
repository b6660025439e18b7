#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <type_traits>
#include <vector>

namespace common {

// A list bounded to maxLength items (0: unbounded) that drops its oldest items.
//
// Every handle is an immutable snapshot: append() returns a new handle and leaves the old one
// showing exactly what it showed. Handles derived from one another share an append-only
// buffer and differ only in the window of it they show, so appending to the newest handle
// copies nothing. Once the buffer holds twice maxLength items, the next append starts a new
// buffer holding just the current window, which keeps appends amortised constant time while
// older handles keep the old buffer alive. Appending to an older handle, or replacing items,
// copies the window. Large items belong in the list as shared_ptr<const T>.
//
// Any handle may be read on any thread, since an append never moves or changes items that
// another handle shows; appends to handles derived from one another come from one thread.
template <typename T>
class FixedList final {
public:
    using Items = std::shared_ptr<const std::vector<T>>;

    explicit FixedList(std::size_t maxLength, std::vector<T> initial = {})
        : m_maxLength(maxLength),
          m_buffer(std::make_shared<Buffer>(std::move(initial), std::make_shared<SparePool>()))
    {
        m_end = m_buffer->items.size();
        m_begin = trimmedBegin(m_begin, m_end);
    }

    [[nodiscard]] std::size_t maxLength() const { return m_maxLength; }
    [[nodiscard]] std::uint64_t version() const { return m_version; }
    [[nodiscard]] std::size_t size() const { return m_end - m_begin; }
    [[nodiscard]] bool empty() const { return m_begin == m_end; }

    [[nodiscard]] const T& operator[](std::size_t index) const
    {
        assert(index < size());
        return m_buffer->items[m_begin + index];
    }
    [[nodiscard]] auto begin() const { return m_buffer->items.cbegin() + m_begin; }
    [[nodiscard]] auto end() const { return m_buffer->items.cbegin() + m_end; }
    [[nodiscard]] std::span<const T> view() const { return {begin(), end()}; }

    // Appends to this handle in place, trimming the oldest items past the bound.
    void add(T item)
    {
        if (!canAppendInPlace())
            detach();
        m_buffer->items.push_back(std::move(item));
        m_end = m_buffer->items.size();
        m_begin = trimmedBegin(m_begin, m_end);
        m_items.reset();
    }

    // A new handle with the item appended and the version one higher.
    [[nodiscard]] FixedList append(T item) const
    {
        FixedList next = *this;
        next.add(std::move(item));
        ++next.m_version;
        return next;
    }

    // A new handle where each listed position holds its new item; positions outside the
    // list are a programming error.
    [[nodiscard]] FixedList replaceAt(const std::map<std::size_t, T>& replacements) const
    {
        FixedList next = *this;
        next.detach();
        for (const auto& [index, item] : replacements) {
            assert(index < next.size());
            next.m_buffer->items[index] = item;
        }
        ++next.m_version;
        return next;
    }

    // An independent list with the same bound and items, version 0.
    [[nodiscard]] FixedList copy() const
    {
        FixedList copied = *this;
        copied.m_buffer = std::make_shared<Buffer>(std::vector<T>(), std::make_shared<SparePool>());
        copied.m_buffer->items.assign(begin(), end());
        copied.m_begin = 0;
        copied.m_end = copied.m_buffer->items.size();
        copied.m_items.reset();
        copied.m_version = 0;
        return copied;
    }

    // A read-only copy of the items, built on first request and shared afterwards.
    [[nodiscard]] Items items() const
    {
        if (!m_items)
            m_items = std::make_shared<const std::vector<T>>(begin(), end());
        return m_items;
    }

    // Handles are equal when they show the same window of the same storage: every change
    // makes a handle that differs from the one it came from, in constant time, which is what
    // state holders compare.
    friend bool operator==(const FixedList& a, const FixedList& b)
    {
        return a.m_buffer == b.m_buffer && a.m_begin == b.m_begin && a.m_end == b.m_end &&
               a.m_maxLength == b.m_maxLength;
    }

private:
    // Storage of buffers that died, kept for the next compaction: reusing memory that is
    // already mapped keeps the cost of a compaction from growing with fresh pages.
    class SparePool {
    public:
        void give(std::vector<T> items)
        {
            items.clear();
            std::lock_guard lock(m_mutex);
            if (m_spares.size() < kMaxSpares)
                m_spares.push_back(std::move(items));
        }
        [[nodiscard]] std::vector<T> take(std::size_t capacity)
        {
            std::lock_guard lock(m_mutex);
            for (auto spare = m_spares.begin(); spare != m_spares.end(); ++spare) {
                if (spare->capacity() >= capacity) {
                    std::vector<T> items = std::move(*spare);
                    m_spares.erase(spare);
                    return items;
                }
            }
            std::vector<T> items;
            items.reserve(capacity);
            return items;
        }

    private:
        static constexpr std::size_t kMaxSpares = 2;
        std::mutex m_mutex;
        std::vector<std::vector<T>> m_spares;
    };

    struct Buffer {
        Buffer(std::vector<T> items, std::shared_ptr<SparePool> spares)
            : items(std::move(items)), spares(std::move(spares))
        {}
        Buffer(const Buffer&) = delete;
        Buffer& operator=(const Buffer&) = delete;
        ~Buffer() { spares->give(std::move(items)); }

        std::vector<T> items;
        std::shared_ptr<SparePool> spares;
    };

    [[nodiscard]] bool canAppendInPlace() const
    {
        const auto& items = m_buffer->items;
        return m_end == items.size() && items.size() < items.capacity();
    }
    [[nodiscard]] std::size_t trimmedBegin(std::size_t begin, std::size_t end) const
    {
        if (m_maxLength == 0 || end - begin <= m_maxLength)
            return begin;
        return end - m_maxLength;
    }

    // Moves this handle onto a buffer of its own holding just its window, with room for as
    // many appends again before the next move.
    void detach()
    {
        const std::size_t capacity = std::max<std::size_t>(2 * std::max(m_maxLength, size()), 8);
        std::vector<T> items = m_buffer->spares->take(capacity);
        items.assign(begin(), end());
        m_buffer = std::make_shared<Buffer>(std::move(items), m_buffer->spares);
        m_begin = 0;
        m_end = m_buffer->items.size();
        m_items.reset();
    }

    std::size_t m_maxLength = 0;
    std::shared_ptr<Buffer> m_buffer;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    std::uint64_t m_version = 0;
    mutable Items m_items;
};

// Merges a new snapshot into what a paused view already shows, so that items the store has
// dropped stay visible. Items are matched by keyOf when given, else by equality (identity
// for shared pointers).
template <typename T, typename KeyOf = std::nullptr_t>
[[nodiscard]] std::shared_ptr<const std::vector<T>>
appendByKey(const std::shared_ptr<const std::vector<T>>& shown,
            const std::shared_ptr<const std::vector<T>>& incoming, std::size_t limit,
            KeyOf keyOf = nullptr)
{
    if (!shown || shown->empty() || !incoming || incoming->empty())
        return incoming;
    const T& first = incoming->front();
    const auto sameAsFirst = [&](const T& item) {
        if constexpr (std::is_same_v<KeyOf, std::nullptr_t>)
            return item == first;
        else
            return keyOf(item) == keyOf(first);
    };
    const auto found = std::find_if(shown->begin(), shown->end(), sameAsFirst);
    if (found == shown->begin())
        return incoming;
    auto merged = std::make_shared<std::vector<T>>(shown->begin(), found);
    merged->insert(merged->end(), incoming->begin(), incoming->end());
    if (merged->size() > limit)
        merged->resize(limit);
    return merged;
}

} // namespace common
