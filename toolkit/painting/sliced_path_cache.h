#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRect>

#include <cstddef>
#include <cstdint>
#include <list>
#include <span>
#include <unordered_map>
#include <vector>

namespace toolkit {

// How far beyond its path a stroke can reach: a square cap's corner, or a miter at a sharp
// corner, which reaches as far as its limit in pen widths. In the pen's own units.
[[nodiscard]] double strokeSpread(const QPen& pen);

// Fills and strokes in one colour of shapes with long straight stretches (cards, rows, capsules)
// drawn from a small copy of the shape. Qt rasterises a path's every line on every frame; where a
// stretch of device columns (or rows) meets only horizontal (vertical) lines of the path, each of
// those columns is drawn alike, so the shape is rasterised once with all but one of them taken
// out and drawn back with that one stretched across. Many cards of one size at one fraction of a
// pixel share one copy. A small shape (a ring, a chip, a badge) is copied whole; so is a larger
// one whose stretches are short (a tile whose corners take most of its sides), once it is met a
// second time at one fraction of a pixel. One per painting thread, within a byte budget, the
// least recently drawn dropped first.
class SlicedPathCache final {
public:
    explicit SlicedPathCache(std::size_t maxBytes) : m_maxBytes(maxBytes) {}
    SlicedPathCache(const SlicedPathCache&) = delete;
    SlicedPathCache& operator=(const SlicedPathCache&) = delete;

    // Fills `path` with the brush (or strokes it with the pen) and returns true, or returns false
    // having drawn nothing where the shape must be drawn as it is: another brush than one solid
    // colour, a blend other than source-over, a turned transform, a large shape with no straight
    // stretch worth taking out, or a large shape to be copied whole met the first time.
    bool fill(QPainter& painter, const QPainterPath& path, const QBrush& brush);
    bool stroke(QPainter& painter, const QPainterPath& path, const QPen& pen);
    // A fill with its outline stroked over it (a card and its border) from one copy of the two,
    // drawn back once where each alone would be drawn back piece by piece. Returns false, having
    // drawn nothing, where the two cannot be kept as one shape (as above), the fill is a
    // rectangle, or the painter draws at an opacity: the copy composed at it would hide the fill
    // under the stroke, where the two drawn apart let it show through.
    bool fillThenStroke(QPainter& painter, const QPainterPath& fillPath, const QBrush& brush,
                        const QPainterPath& strokePath, const QPen& pen);

    [[nodiscard]] std::size_t size() const { return m_entries.size(); }
    // Shapes rasterised into a copy, and shapes drawn from one kept (tests and benchmarks).
    [[nodiscard]] long long rasterised() const { return m_rasterised; }
    [[nodiscard]] long long reused() const { return m_reused; }

    static SlicedPathCache& forThisThread();

private:
    struct Entry {
        std::vector<std::int64_t> key;
        // Null while the shape has been met only once.
        QImage pixels;
    };
    struct KeyHash {
        std::size_t operator()(const std::vector<std::int64_t>& key) const;
    };

    // One shape of a copy, drawn over those before it: a fill in the colour, or a stroke with
    // the pen.
    struct Coat {
        const QPainterPath& path;
        QColor color;
        const QPen* pen;
    };

    bool draw(QPainter& painter, std::span<const Coat> coats);
    void trim();

    std::size_t m_maxBytes;
    std::size_t m_bytes = 0;
    long long m_rasterised = 0;
    long long m_reused = 0;
    // Most recently drawn first.
    std::list<Entry> m_entries;
    std::unordered_map<std::vector<std::int64_t>, std::list<Entry>::iterator, KeyHash> m_index;
};

} // namespace toolkit
