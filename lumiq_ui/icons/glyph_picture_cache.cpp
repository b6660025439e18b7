/*
 * Keeps recorded pictures in a list ordered by use, with a hash index of iterators into it. A hit
 * moves its entry to the front; a miss records, inserts and may evict from the back.
 */
#include "lumiq_ui/icons/glyph_picture_cache.h"

#include "toolkit/painting/canvas.h"

#include <functional>

namespace lumiq {

std::size_t GlyphPictureCache::KeyHash::operator()(const Key& key) const
{
    std::size_t hash = std::hash<const Glyph*>()(key.glyph);
    // Mixing in the running hash makes the order of the parts count.
    for (const std::size_t part : {std::hash<double>()(key.scale), std::hash<double>()(key.fill),
                                   std::hash<std::uint32_t>()(key.argb)})
        hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

GlyphPictureCache::Picture
GlyphPictureCache::picture(const GlyphPtr& glyph, double scale, double fill, toolkit::Color color,
                           const std::function<void(toolkit::Canvas&)>& record)
{
    const Key key{glyph.get(), scale, fill, color.argb()};
    if (const auto found = m_index.find(key); found != m_index.end()) {
        // Splicing leaves list iterators valid, so the index needs no update.
        m_entries.splice(m_entries.begin(), m_entries, found->second);
        return found->second->picture;
    }
    auto recorded = std::make_shared<toolkit::DisplayList>();
    toolkit::Canvas canvas(*recorded);
    // Recording comes before insertion, so an exception from the callback leaves the cache
    // unchanged.
    record(canvas);
    m_entries.push_front({key, glyph, std::move(recorded)});
    m_index.emplace(key, m_entries.begin());
    if (m_entries.size() > m_capacity) {
        // The index entry goes first, because its key is read from the list entry about to be
        // destroyed.
        m_index.erase(m_entries.back().key);
        m_entries.pop_back();
    }
    return m_entries.front().picture;
}

GlyphPictureCache& GlyphPictureCache::shared()
{
    // Enough for every glyph of a screen at a few sizes and fills, and an animated fill's frames.
    static GlyphPictureCache cache(512);
    return cache;
}

} // namespace lumiq
