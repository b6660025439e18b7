#include "toolkit/painting/kept_still_layers.h"

#include "toolkit/painting/clipped_composition.h"
#include "toolkit/painting/later_cover.h"
#include "toolkit/painting/layer_reach.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/opaque_cover.h"
#include "toolkit/painting/picture_layer.h"
#include "toolkit/painting/recycled_image_memory.h"
#include "toolkit/painting/same_thread_blending.h"

#include <QPaintDevice>
#include <QPainter>

#include <optional>
#include <typeinfo>

namespace toolkit {

namespace {

// Boundaries of fewer device pixels are composed as they are: an icon or a row costs less to
// replay than an image of it costs to keep.
constexpr qsizetype kSmallestKeptPixels = 256 * 256;
// Nor are those of fewer drawings: a page's plain background fills its pixels faster than an
// image of it is copied over them.
constexpr std::size_t kFewestKeptDrawings = 32;

// How many commands the pictures below `root` hold, counted up to `enough`.
std::size_t drawingsIn(const Layer& root, std::size_t enough)
{
    std::size_t drawings = 0;
    std::vector<const Layer*> open{&root};
    while (!open.empty() && drawings < enough) {
        const Layer* layer = open.back();
        open.pop_back();
        if (const auto* picture = dynamic_cast<const PictureLayer*>(layer))
            drawings += picture->displayList().commands().size();
        else if (const auto* container = dynamic_cast<const ContainerLayer*>(layer))
            for (const std::shared_ptr<Layer>& child : container->children())
                open.push_back(child.get());
    }
    return drawings;
}

thread_local KeptStillLayers::Scope* t_innermost = nullptr;

} // namespace

KeptStillLayers::Scope::Scope(KeptStillLayers& kept, const QPainter& painter,
                              const QRect& devicePixels)
    : m_outer(t_innermost), m_kept(kept), m_device(painter.device()), m_devicePixels(devicePixels),
      m_devicePixelRatio(painter.device() ? painter.device()->devicePixelRatioF() : 1.0)
{
    t_innermost = this;
}

KeptStillLayers::Scope::~Scope()
{
    t_innermost = m_outer;
}

void KeptStillLayers::beginFrame()
{
    ++m_frame;
}

void KeptStillLayers::endFrame(Motion motion)
{
    if (motion == Motion::Ended) {
        m_entries.clear();
        return;
    }
    std::erase_if(m_entries, [this](const auto& item) { return item.second.offeredIn != m_frame; });
}

bool KeptStillLayers::offers(const Layer& layer, const QPainter& painter)
{
    // Repaint boundaries own offset layers.
    return t_innermost && painter.device() == t_innermost->m_device &&
           typeid(layer) == typeid(OffsetLayer);
}

bool KeptStillLayers::drawKept(const std::shared_ptr<Layer>& layer, QPainter& painter,
                               const std::function<QRegion()>& hidden)
{
    if (!offers(*layer, painter))
        return false;
    Scope& scope = *t_innermost;
    return scope.m_kept.draw(scope, layer, painter, hidden);
}

int KeptStillLayers::keptImages() const
{
    int images = 0;
    for (const auto& [key, entry] : m_entries)
        images += entry.image.isNull() ? 0 : 1;
    return images;
}

qsizetype KeptStillLayers::keptBytes() const
{
    qsizetype bytes = 0;
    for (const auto& [key, entry] : m_entries)
        bytes += entry.image.sizeInBytes();
    return bytes;
}

namespace {

// The root with its offset and every layer below it, in order, with the offsets boundaries were
// placed at: while these stay the same objects, placed alike, a layer with a reach draws the same.
template <typename Seen>
void see(const std::shared_ptr<const Layer>& root, std::vector<Seen>& seen)
{
    std::vector<const ContainerLayer*> open;
    const auto offsetOf = [](const Layer& layer) {
        const auto* moved = dynamic_cast<const OffsetLayer*>(&layer);
        return moved ? moved->offset() : QPointF();
    };
    seen.push_back({root, offsetOf(*root)});
    if (const auto* container = dynamic_cast<const ContainerLayer*>(root.get()))
        open.push_back(container);
    while (!open.empty()) {
        const ContainerLayer* container = open.back();
        open.pop_back();
        for (const std::shared_ptr<Layer>& child : container->children()) {
            seen.push_back({child, offsetOf(*child)});
            if (const auto* inner = dynamic_cast<const ContainerLayer*>(child.get()))
                open.push_back(inner);
        }
    }
}

} // namespace

void KeptStillLayers::offer(Entry& entry, const Scope& scope, const QTransform& device)
{
    std::vector<Seen> seen;
    see(entry.layer, seen);
    if (entry.framesAlike > 0 && seen == entry.seen && device == entry.device) {
        ++entry.framesAlike;
        return;
    }
    entry.seen = std::move(seen);
    entry.device = device;
    entry.framesAlike = 1;
    entry.image = QImage();
    entry.painted = QRegion();
    entry.keepable = false;
    const std::optional<QRectF> reach = layerReach(*entry.layer);
    if (!reach)
        return;
    entry.area = wholePixelsIn(device.mapRect(*reach)) & scope.m_devicePixels;
    if (qsizetype(entry.area.width()) * entry.area.height() < kSmallestKeptPixels ||
        drawingsIn(*entry.layer, kFewestKeptDrawings) < kFewestKeptDrawings)
        return;
    // A part of the image painted in one frame is drawn again in others, under other clips.
    entry.keepable =
        composesAlikeWithinClips(*entry.layer) &&
        opensWithOpaqueCover(*entry.layer, device.inverted().mapRect(QRectF(entry.area)));
}

bool KeptStillLayers::draw(const Scope& scope, const std::shared_ptr<Layer>& layer,
                           QPainter& painter, const std::function<QRegion()>& hidden)
{
    // The image must land on the pixels the layer would.
    if (painter.opacity() < 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0)
        return false;
    Entry& entry = m_entries[layer.get()];
    if (!entry.layer)
        entry.layer = layer;
    if (entry.offeredIn != m_frame) {
        entry.offeredIn = m_frame;
        offer(entry, scope, device);
    } else if (device != entry.device) {
        return false;
    }
    if (!entry.keepable || entry.framesAlike < kFramesStill)
        return false;
    const QRect clip =
        painter.hasClipping()
            ? device.mapRect(painter.clipBoundingRect()).toAlignedRect() & scope.m_devicePixels
            : scope.m_devicePixels;
    if ((clip & entry.area).isEmpty())
        return false;
    const QRegion needed = QRegion(clip & entry.area) - hidden();
    if (entry.image.isNull()) {
        const qsizetype bytes = qsizetype(entry.area.width()) * entry.area.height() * 4;
        if (!makeRoom(bytes, entry))
            return false;
        entry.image = RecycledImageMemory::shared().take(entry.area.size());
        if (entry.image.isNull())
            return false;
        entry.image.setDevicePixelRatio(scope.m_devicePixelRatio);
        entry.painted = QRegion();
    }
    if (const QRegion missing = needed - entry.painted; !missing.isEmpty()) {
        paintInto(entry, missing, scope, painter);
        entry.painted += missing;
        ++m_rasterisations;
    }
    entry.drawnIn = m_frame;
    const double dpr = scope.m_devicePixelRatio;
    const QTransform world = painter.worldTransform();
    const QTransform inPixels = QTransform::fromScale(1 / dpr, 1 / dpr);
    // Seen at a ratio of 1, the image lands 1:1 on the device pixels it was painted for.
    const QImage& kept = entry.image;
    const QImage pixels(kept.constBits(), kept.width(), kept.height(), kept.bytesPerLine(),
                        kept.format());
    painter.save();
    painter.setWorldTransform(inPixels);
    for (const QRect& part : needed)
        drawImageInBands(painter, QPointF(part.topLeft()), pixels,
                         part.translated(-entry.area.topLeft()));
    painter.restore();
    // What the boundary draws past its opaque fill (a glyph's overhang) is composed as it is.
    if (const QRegion rest = QRegion(clip) - entry.area; !rest.isEmpty()) {
        painter.save();
        painter.setWorldTransform(inPixels);
        painter.setClipRegion(rest, Qt::IntersectClip);
        painter.setWorldTransform(world);
        layer->compose(painter);
        painter.restore();
    }
    return true;
}

bool KeptStillLayers::makeRoom(qsizetype bytes, const Entry& entry)
{
    if (bytes > m_maxBytes)
        return false;
    while (keptBytes() + bytes > m_maxBytes) {
        // An image drawn in this frame stays: dropping it would paint it again in the next.
        Entry* oldest = nullptr;
        for (auto& [key, other] : m_entries) {
            if (&other == &entry || other.image.isNull() || other.drawnIn == m_frame)
                continue;
            if (!oldest || other.drawnIn < oldest->drawnIn)
                oldest = &other;
        }
        if (!oldest)
            return false;
        oldest->image = QImage();
        oldest->painted = QRegion();
    }
    return true;
}

void KeptStillLayers::paintInto(Entry& entry, const QRegion& missing, const Scope& scope,
                                const QPainter& painter) const
{
    const double dpr = scope.m_devicePixelRatio;
    const QPoint origin = entry.area.topLeft();
    const QRegion local = missing.translated(-origin);
    QPainter inner(&entry.image);
    inner.setRenderHints(painter.renderHints());
    // Clips and clears are set in device pixels, where the parts are whole.
    inner.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    inner.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : local)
        inner.fillRect(rect, Qt::transparent);
    inner.setCompositionMode(QPainter::CompositionMode_SourceOver);
    inner.setClipRegion(local);
    // The same device transform as the target's, moved by whole pixels: every edge and glyph
    // falls on the pixels it falls on there.
    inner.setWorldTransform(entry.device * QTransform::fromTranslate(-origin.x(), -origin.y()) *
                            QTransform::fromScale(1 / dpr, 1 / dpr));
    entry.layer->compose(inner);
}

} // namespace toolkit
