/*
 * Draws small pictures from pixels kept per thread. The first draw at a key not held only records
 * an entry and returns false, so the caller replays; the next one rasterises the picture into an
 * image and draws that, and later ones only copy the image. The list keeps entries in order of use
 * and the index maps keys to its nodes, so both must change together, while the byte total follows
 * the images as they are added and trimmed.
 */
#include "toolkit/painting/picture_raster_cache.h"

#include "toolkit/painting/display_list.h"
#include "toolkit/painting/same_thread_blending.h"

#include <QPaintDevice>

#include <cmath>
#include <functional>

namespace toolkit {

namespace {

// Larger pictures are rarely repeated and would crowd the budget out.
constexpr int kMaxSide = 256;
// Pictures met once hold no pixels but still take room.
constexpr std::size_t kMaxEntries = 1024;

template <typename T>
void combine(std::size_t& seed, const T& value)
{
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

} // namespace

std::size_t PictureRasterCache::KeyHash::operator()(const Key& key) const
{
    std::size_t seed = std::hash<const DisplayList*>{}(key.picture);
    combine(seed, key.scaleX);
    combine(seed, key.scaleY);
    combine(seed, key.fractionX);
    combine(seed, key.fractionY);
    combine(seed, key.hints);
    return seed;
}

PictureRasterCache& PictureRasterCache::forThisThread()
{
    thread_local PictureRasterCache cache(8 * 1024 * 1024);
    return cache;
}

bool PictureRasterCache::draw(QPainter& painter, const std::shared_ptr<const DisplayList>& picture)
{
    if (!picture || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    // The device transform includes the target's pixel ratio, so the pixels are the target's.
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0)
        return false;
    // Floor rather than truncation keeps the fraction from 0 up to 1 for negative positions too:
    // 10.25 splits into 10 and 0.25, and -0.25 into -1 and 0.75.
    const QPointF whole(std::floor(device.dx()), std::floor(device.dy()));
    const Key key{picture.get(),
                  device.m11(),
                  device.m22(),
                  device.dx() - whole.x(),
                  device.dy() - whole.y(),
                  int(painter.renderHints())};
    auto found = m_index.find(key);
    if (found == m_index.end()) {
        m_entries.push_front(Entry{key, picture, {}, {}});
        m_index.emplace(key, m_entries.begin());
        trim();
        return false;
    }
    // Splicing moves the node without copying it, so the iterator held in the index stays valid.
    m_entries.splice(m_entries.begin(), m_entries, found->second);
    Entry& entry = m_entries.front();
    if (entry.pixels.isNull()) {
        // Placed at the key's fraction of a pixel, the image holds what a replay there would
        // draw; any whole-pixel position then only moves it.
        const QTransform placed =
            QTransform(device.m11(), 0, 0, device.m22(), key.fractionX, key.fractionY);
        const QRect area = placed.mapRect(picture->bounds()).toAlignedRect();
        // The entry keeps its null image, so an oversized picture is measured again and refused at
        // each later draw.
        if (area.isEmpty() || area.width() > kMaxSide || area.height() > kMaxSide)
            return false;
        QImage pixels(area.size(), QImage::Format_ARGB32_Premultiplied);
        pixels.fill(Qt::transparent);
        {
            QPainter inner(&pixels);
            inner.setRenderHints(painter.renderHints());
            inner.translate(-area.topLeft());
            inner.setTransform(placed, true);
            picture->replay(inner);
        }
        entry.pixels = std::move(pixels);
        entry.offset = area.topLeft();
        m_bytes += std::size_t(entry.pixels.sizeInBytes());
        trim();
    }
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (entry.pixels.devicePixelRatio() != dpr)
        entry.pixels.setDevicePixelRatio(dpr);
    painter.save();
    painter.resetTransform();
    // Resetting the transform leaves the device pixel ratio in force, so the device position is
    // divided by it: at a ratio of 2, pixel 30 is drawn at 15.
    drawImageInBands(painter, (whole + QPointF(entry.offset)) / dpr, entry.pixels,
                     entry.pixels.rect());
    painter.restore();
    return true;
}

void PictureRasterCache::trim()
{
    // The entry just drawn stays, whatever its size.
    while (m_entries.size() > 1 && (m_bytes > m_maxBytes || m_entries.size() > kMaxEntries)) {
        Entry& last = m_entries.back();
        m_bytes -= std::size_t(last.pixels.sizeInBytes());
        // The key is read from the entry itself, so the index is updated before the list destroys
        // it.
        m_index.erase(last.key);
        m_entries.pop_back();
    }
}

} // namespace toolkit
