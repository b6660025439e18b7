#include "toolkit/painting/sliced_path_cache.h"

#include "toolkit/painting/path_clip.h"
#include "toolkit/painting/same_thread_blending.h"
#include "toolkit/painting/sliced_image.h"
#include "toolkit/painting/straight_stretches.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>

namespace toolkit {

namespace {

// Shapes with more elements than this are rarely straight enough to gain, and looking costs.
constexpr int kMaxElements = 96;
// Up to this many device pixels a shape is copied whole and drawn back in one piece: Qt spends
// several microseconds setting up any antialiased fill or stroke (a ring of 40 x 40 pixels
// strokes in about 30), and drawing back a copy of that size costs about one.
constexpr double kMaxWholeArea = 128.0 * 128.0;
// Fewer columns or rows than this taken out do not repay the copy.
constexpr int kMinCut = 12;
// Shapes reaching further than this many device pixels are left to Qt.
constexpr double kMaxExtent = 1 << 20;
// A copy larger than this is not kept.
constexpr int kMaxCopyPixels = 160 * 1024;
// Shapes kept, with pixels or only met once, at most.
constexpr std::size_t kMaxEntries = 1024;
// Coordinates of a copy's shape are keyed to this fraction of a device pixel: cards laid out at
// one position within a pixel differ in their last bits.
constexpr double kKeyScale = 1024;

bool isPlainPen(const QPen& pen)
{
    return pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern &&
           !pen.isCosmetic() && pen.widthF() > 0;
}

std::int64_t keyed(double value)
{
    return std::llround(value * kKeyScale);
}

} // namespace

double strokeSpread(const QPen& pen)
{
    const bool mitered = pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin;
    return mitered ? pen.widthF() * std::max(1.0, pen.miterLimit())
                   : pen.widthF() / 2 * std::sqrt(2.0);
}

std::size_t SlicedPathCache::KeyHash::operator()(const std::vector<std::int64_t>& key) const
{
    std::size_t seed = key.size();
    for (const std::int64_t value : key)
        seed ^=
            std::hash<std::int64_t>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    return seed;
}

SlicedPathCache& SlicedPathCache::forThisThread()
{
    thread_local SlicedPathCache cache(4 * 1024 * 1024);
    return cache;
}

bool SlicedPathCache::fill(QPainter& painter, const QPainterPath& path, const QBrush& brush)
{
    // Qt fills a rectangle as fast as its copy would be drawn back.
    if (brush.style() != Qt::SolidPattern || isRectangle(path, path.boundingRect()))
        return false;
    const Coat coat{path, brush.color(), nullptr};
    return draw(painter, {&coat, 1});
}

bool SlicedPathCache::stroke(QPainter& painter, const QPainterPath& path, const QPen& pen)
{
    if (!isPlainPen(pen))
        return false;
    const Coat coat{path, pen.color(), &pen};
    return draw(painter, {&coat, 1});
}

bool SlicedPathCache::fillThenStroke(QPainter& painter, const QPainterPath& fillPath,
                                     const QBrush& brush, const QPainterPath& strokePath,
                                     const QPen& pen)
{
    if (brush.style() != Qt::SolidPattern || !isPlainPen(pen) || painter.opacity() < 1.0 ||
        isRectangle(fillPath, fillPath.boundingRect()))
        return false;
    const Coat coats[] = {{fillPath, brush.color(), nullptr}, {strokePath, pen.color(), &pen}};
    return draw(painter, coats);
}

bool SlicedPathCache::draw(QPainter& painter, std::span<const Coat> coats)
{
    if (!painter.device() || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    for (const Coat& coat : coats) {
        const int count = coat.path.elementCount();
        if (count < 4 || count > kMaxElements)
            return false;
    }
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0)
        return false;
    const double scaleX = device.m11();
    const double scaleY = device.m22();

    // Each coat's outline on the device, and how far past it the coat reaches: a stroke's reach
    // scales with the larger axis, and its copy is stroked under the same scale.
    struct Outline {
        std::vector<QPointF> points;
        std::vector<QPainterPath::ElementType> types;
        double reach;
    };
    std::vector<Outline> outlines;
    outlines.reserve(coats.size());
    // What the coats reach together.
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const Coat& coat : coats) {
        const int count = coat.path.elementCount();
        Outline outline{std::vector<QPointF>(std::size_t(count)),
                        std::vector<QPainterPath::ElementType>(std::size_t(count)),
                        coat.pen ? strokeSpread(*coat.pen) * std::max(scaleX, scaleY) : 0.0};
        for (int i = 0; i < count; ++i) {
            const QPainterPath::Element element = coat.path.elementAt(i);
            const QPointF p(element.x * scaleX + device.dx(), element.y * scaleY + device.dy());
            outline.points[std::size_t(i)] = p;
            outline.types[std::size_t(i)] = element.type;
            left = std::min(left, p.x() - outline.reach);
            right = std::max(right, p.x() + outline.reach);
            top = std::min(top, p.y() - outline.reach);
            bottom = std::max(bottom, p.y() + outline.reach);
        }
        outlines.push_back(std::move(outline));
    }
    if (!std::isfinite(left + top + right + bottom) ||
        std::max({-left, -top, right, bottom}) > kMaxExtent)
        return false;
    const bool small = (right - left) * (bottom - top) <= kMaxWholeArea;
    std::optional<std::pair<int, int>> columns;
    std::optional<std::pair<int, int>> rows;
    if (!small) {
        // A stretch is taken out only where every coat runs straight across it.
        std::vector<BlockedSpan> acrossColumns;
        std::vector<BlockedSpan> acrossRows;
        for (const Outline& outline : outlines) {
            std::ranges::copy(straightBlockers(outline.points, outline.types, true, outline.reach),
                              std::back_inserter(acrossColumns));
            std::ranges::copy(straightBlockers(outline.points, outline.types, false, outline.reach),
                              std::back_inserter(acrossRows));
        }
        columns = widestStretch(std::move(acrossColumns), kMinCut);
        rows = widestStretch(std::move(acrossRows), kMinCut);
        if (!columns && !rows)
            return false;
    }

    const int originX = int(std::floor(left)) - 1;
    const int originY = int(std::floor(top)) - 1;
    const int fullWidth = int(std::ceil(right)) + 1 - originX;
    const int fullHeight = int(std::ceil(bottom)) + 1 - originY;
    // Where taking the stretches out leaves more than half the shape (a small shape has none taken
    // out), drawing the copy back in pieces costs more than Qt's drawing of it; the whole shape is
    // copied instead, which repays where it is met again at the same fraction of a pixel (tiles
    // of one size across a row, a ring on every row). A large one is left to Qt where it is met
    // the first time and kept from the second; a small one is copied at once, so that it looks
    // the same every time it is drawn.
    const bool savesLittle = 2.0 * (fullWidth - (columns ? columns->second - columns->first : 0)) *
                                 (fullHeight - (rows ? rows->second - rows->first : 0)) >
                             double(fullWidth) * fullHeight;
    if (savesLittle) {
        columns.reset();
        rows.reset();
    }
    const int removedX = columns ? columns->second - columns->first : 0;
    const int removedY = rows ? rows->second - rows->first : 0;
    const int copyWidth = fullWidth - removedX;
    const int copyHeight = fullHeight - removedY;
    if (double(copyWidth) * copyHeight > kMaxCopyPixels)
        return false;
    const int cutX = columns ? columns->first - originX : -1;
    const int cutY = rows ? rows->first - originY : -1;
    // Points past a stretch move back over the columns taken out; none lies inside one.
    const double splitX = columns ? columns->first + 0.5 : INFINITY;
    const double splitY = rows ? rows->first + 0.5 : INFINITY;

    std::vector<std::int64_t> key;
    std::size_t keyLength = 8;
    for (const Outline& outline : outlines)
        keyLength += outline.points.size() * 3 + 9;
    key.reserve(keyLength);
    key.insert(key.end(), {std::int64_t(painter.renderHints().toInt()), copyWidth, copyHeight, cutX,
                           cutY, keyed(scaleX), keyed(scaleY)});
    for (std::size_t c = 0; c < coats.size(); ++c) {
        const Coat& coat = coats[c];
        const Outline& outline = outlines[c];
        key.insert(key.end(), {coat.pen ? 1 : 0, std::int64_t(coat.path.fillRule()),
                               std::int64_t(quint64(coat.color.rgba64())),
                               std::int64_t(outline.points.size())});
        if (coat.pen)
            key.insert(key.end(),
                       {keyed(coat.pen->widthF()), std::int64_t(coat.pen->joinStyle()),
                        std::int64_t(coat.pen->capStyle()), keyed(coat.pen->miterLimit())});
        for (std::size_t i = 0; i < outline.points.size(); ++i) {
            const QPointF p = outline.points[i];
            const double shiftX = p.x() > splitX ? removedX : 0;
            const double shiftY = p.y() > splitY ? removedY : 0;
            key.insert(key.end(), {std::int64_t(outline.types[i]), keyed(p.x() - shiftX - originX),
                                   keyed(p.y() - shiftY - originY)});
        }
    }

    auto found = m_index.find(key);
    if (found == m_index.end() && savesLittle && !small) {
        m_entries.push_front(Entry{std::move(key), QImage()});
        m_index.emplace(m_entries.front().key, m_entries.begin());
        trim();
        return false;
    }
    if (found != m_index.end())
        m_entries.splice(m_entries.begin(), m_entries, found->second);
    if (found != m_index.end() && !found->second->pixels.isNull()) {
        ++m_reused;
    } else {
        // The copy is drawn from the logical paths under the same scale, so a stroke's width and
        // joins are what they would be on the device.
        QImage pixels(copyWidth, copyHeight, QImage::Format_ARGB32_Premultiplied);
        pixels.fill(Qt::transparent);
        QPainter inner(&pixels);
        inner.setRenderHints(painter.renderHints());
        inner.setTransform(
            QTransform(scaleX, 0, 0, scaleY, device.dx() - originX, device.dy() - originY));
        for (std::size_t c = 0; c < coats.size(); ++c) {
            const Coat& coat = coats[c];
            const Outline& outline = outlines[c];
            const auto shifted = [&](int i) {
                const QPainterPath::Element element = coat.path.elementAt(i);
                const QPointF p = outline.points[std::size_t(i)];
                return QPointF(element.x - (p.x() > splitX ? removedX / scaleX : 0),
                               element.y - (p.y() > splitY ? removedY / scaleY : 0));
            };
            const QPainterPath copy = withPointsAt(coat.path, shifted);
            if (coat.pen)
                inner.strokePath(copy, sameThreadPen(*coat.pen, inner));
            else
                inner.fillPath(copy, sameThreadBrush(QBrush(coat.color), inner));
        }
        inner.end();
        if (found == m_index.end()) {
            m_entries.push_front(Entry{std::move(key), QImage()});
            m_index.emplace(m_entries.front().key, m_entries.begin());
        }
        m_entries.front().pixels = std::move(pixels);
        m_bytes += std::size_t(m_entries.front().pixels.sizeInBytes());
        ++m_rasterised;
        trim();
    }

    const Entry& entry = m_entries.front();
    const double dpr = painter.device()->devicePixelRatioF();
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    if (!painter.deviceTransform().isIdentity()) {
        painter.restore();
        return false;
    }
    drawSlicedImage(painter, QPoint(originX, originY), entry.pixels, ImageCut{cutX, removedX},
                    ImageCut{cutY, removedY});
    painter.restore();
    return true;
}

void SlicedPathCache::trim()
{
    // The entry just drawn stays, whatever its size.
    while (m_entries.size() > 1 && (m_bytes > m_maxBytes || m_entries.size() > kMaxEntries)) {
        Entry& last = m_entries.back();
        m_bytes -= std::size_t(last.pixels.sizeInBytes());
        m_index.erase(last.key);
        m_entries.pop_back();
    }
}

} // namespace toolkit
