#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/painting/color.h"
#include "toolkit/painting/display_list.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>

namespace toolkit {
class Canvas;
}

namespace lumiq {

// The recorded picture of each glyph at a scale, fill and colour, so that a list of icons
// builds each glyph's paths, strokes and cut-outs once rather than once an icon. A picture is
// exactly what a fresh recording gives, so what is painted does not change. Holds at most
// `capacity` pictures, dropping the least recently used; an entry keeps its glyph alive, so a
// new glyph never meets an old one's picture. Used from the thread that paints.
class GlyphPictureCache final {
public:
    using Picture = std::shared_ptr<const toolkit::DisplayList>;

    explicit GlyphPictureCache(std::size_t capacity) : m_capacity(capacity) {}

    // The picture for the key, recorded by `record` the first time.
    [[nodiscard]] Picture picture(const GlyphPtr& glyph, double scale, double fill,
                                  toolkit::Color color,
                                  const std::function<void(toolkit::Canvas&)>& record);

    [[nodiscard]] std::size_t size() const { return m_entries.size(); }

    // The cache glyph painters share.
    static GlyphPictureCache& shared();

private:
    struct Key {
        const Glyph* glyph;
        double scale;
        double fill;
        std::uint32_t argb;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        GlyphPtr glyph;
        Picture picture;
    };

    std::size_t m_capacity;
    // Most recently used first.
    std::list<Entry> m_entries;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> m_index;
};

} // namespace lumiq
