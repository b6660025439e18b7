#pragma once

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

namespace toolkit {

class DisplayList;

// The pixels of small pictures drawn again and again (icons), rasterised once per device scale,
// sub-pixel position and render hints and then drawn as one image: replaying a picture's
// strokes, clips and groups costs tens of times more than copying its pixels. Only pictures that
// compose as one group may be drawn this way, which their recorder promises (see
// DisplayList::DrawPicture). A picture is rasterised the second time it is met at the same key,
// so that one drawn at a new fraction of a pixel on every frame of an animation costs no more
// than replaying it. Where its pixels could differ from a replay (a rotated or skewed transform,
// an opacity, a blend other than source-over, a large picture) it is not kept. Holds its
// pictures alive, so that a new picture never meets an old one's pixels, and stays within a
// byte budget, dropping the least recently drawn first. One per painting thread.
class PictureRasterCache final {
public:
    explicit PictureRasterCache(std::size_t maxBytes) : m_maxBytes(maxBytes) {}
    PictureRasterCache(const PictureRasterCache&) = delete;
    PictureRasterCache& operator=(const PictureRasterCache&) = delete;

    // Draws the picture's kept pixels into the painter and returns true, or returns false, having
    // drawn nothing, when the picture must be replayed instead.
    bool draw(QPainter& painter, const std::shared_ptr<const DisplayList>& picture);

    [[nodiscard]] std::size_t size() const { return m_entries.size(); }

    // The cache of the calling thread.
    static PictureRasterCache& forThisThread();

private:
    struct Key {
        const DisplayList* picture;
        double scaleX;
        double scaleY;
        double fractionX;
        double fractionY;
        int hints;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        std::shared_ptr<const DisplayList> picture;
        // Null until the picture is met a second time.
        QImage pixels;
        QPoint offset;
    };

    void trim();

    std::size_t m_maxBytes;
    std::size_t m_bytes = 0;
    // Most recently drawn first.
    std::list<Entry> m_entries;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> m_index;
};

} // namespace toolkit
