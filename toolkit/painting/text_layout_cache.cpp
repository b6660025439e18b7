/*
 * Finds the layout for an input by hashing every field of it, then comparing whole inputs within
 * the bucket, so a hash collision costs a comparison and never returns the wrong layout. On a miss
 * it makes the layout and stores it with shared ownership, so emptying the cache leaves alive the
 * layouts callers still hold. The capacity limits stored layouts, not buckets.
 */
#include "toolkit/painting/text_layout_cache.h"

#include <QHash>

#include <functional>

namespace toolkit {

namespace {

void mix(std::size_t& seed, std::size_t value)
{
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

template <typename T>
void mixOptional(std::size_t& seed, const std::optional<T>& value)
{
    // A set value whose hash is 0 mixes in 1 and an unset one mixes in 0, so the two differ.
    mix(seed, value ? std::hash<T>{}(*value) + 1 : 0);
}

void mixStyle(std::size_t& seed, const TextStyle& style)
{
    mix(seed, style.color ? style.color->argb() + 1 : 0);
    mix(seed, style.fontFamily ? qHash(*style.fontFamily) + 1 : 0);
    mix(seed, style.fontFamilyFallback ? qHash(*style.fontFamilyFallback) + 1 : 0);
    mixOptional(seed, style.fontSize);
    mixOptional(seed, style.fontWeight);
    mixOptional(seed, style.italic);
    mixOptional(seed, style.letterSpacing);
    mixOptional(seed, style.height);
    mix(seed, style.decoration ? unsigned(*style.decoration) + 1 : 0);
    mix(seed, style.decorationColor ? style.decorationColor->argb() + 1 : 0);
}

void mixSpan(std::size_t& seed, const TextSpan& span)
{
    mix(seed, qHash(span.text));
    mixStyle(seed, span.style);
    // The child count marks where a span's children end, so trees nested differently around the
    // same texts mix different sequences.
    mix(seed, span.children.size());
    for (const TextSpan& child : span.children)
        mixSpan(seed, child);
}

std::size_t hashOf(const TextLayoutInput& input)
{
    std::size_t seed = 0;
    mixSpan(seed, input.span);
    mix(seed, std::size_t(input.align));
    mix(seed, std::size_t(input.direction));
    mix(seed, std::hash<double>{}(input.textScale));
    mixOptional(seed, input.maxLines);
    mix(seed, input.ellipsis ? qHash(*input.ellipsis) + 1 : 0);
    mix(seed, std::hash<double>{}(input.minWidth));
    mix(seed, std::hash<double>{}(input.maxWidth));
    return seed;
}

} // namespace

TextLayoutCache& TextLayoutCache::shared()
{
    static TextLayoutCache cache;
    return cache;
}

std::shared_ptr<const TextLayout> TextLayoutCache::layout(const TextLayoutInput& input)
{
    const std::size_t key = hashOf(input);
    auto& bucket = m_entries[key];
    for (const auto& entry : bucket) {
        if (entry->input() == input)
            return entry;
    }
    // Emptying destroys the vector `bucket` refers to, so the lookup starts over to get a fresh
    // one.
    if (m_size >= m_capacity) {
        clear();
        return layout(input);
    }
    auto made = std::make_shared<const TextLayout>(input);
    bucket.push_back(made);
    ++m_size;
    return made;
}

void TextLayoutCache::clear()
{
    m_entries.clear();
    m_size = 0;
}

} // namespace toolkit
