#include "toolkit/painting/layer.h"

#include "toolkit/painting/device_pixels.h"
#include "toolkit/painting/kept_still_layers.h"
#include "toolkit/painting/later_cover.h"
#include "toolkit/painting/opaque_cover.h"
#include "toolkit/painting/path_clip.h"
#include "toolkit/painting/picture_layer.h"

#include <QPaintDevice>
#include <QRegion>

#include <optional>
#include <variant>

namespace toolkit {

namespace {

// What of the painter's device the children may reach, in the coordinates they are drawn in;
// none where a transform makes it costly to tell.
std::optional<QRectF> deviceAreaOf(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    const QTransform& transform = painter.deviceTransform();
    if (!device || transform.type() > QTransform::TxScale)
        return std::nullopt;
    return transform.inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
}

// Pictures of fewer device pixels than this are drawn whole: what a later cover would spare them
// costs less than looking for it.
constexpr double kSmallestSparedPicture = 128.0 * 128.0;

// How far past its bounds, in device pixels, a picture may still draw: glyphs overhang theirs.
constexpr int kOverhang = 128;

long long areaOf(const QRegion& region)
{
    long long area = 0;
    for (const QRect& rect : region)
        area += (long long)rect.width() * rect.height();
    return area;
}

// The picture's device rectangle, where it is large enough to be worth sparing.
std::optional<QRect> sparableArea(const Layer& layer, const QTransform& device)
{
    const auto* picture = dynamic_cast<const PictureLayer*>(&layer);
    if (!picture)
        return std::nullopt;
    const QRect area = device.mapRect(picture->displayList().bounds()).toAlignedRect();
    if (double(area.width()) * area.height() < kSmallestSparedPicture)
        return std::nullopt;
    return area;
}

struct WholePixelFill {
    QRect pixels;
    QColor color;
};

// The device pixels and colour of a picture that only fills a rectangle on whole device pixels
// with an opaque colour (a page's background), which writes that colour there and nothing
// elsewhere, whatever it is drawn over.
std::optional<WholePixelFill> wholePixelFillOf(const DisplayList& list, const QTransform& device)
{
    if (list.commands().size() != 1)
        return std::nullopt;
    const auto* fill = std::get_if<DisplayList::FillPath>(&list.commands().front());
    if (!fill || !coversOpaquely(*fill))
        return std::nullopt;
    const QRectF bounds = fill->path.boundingRect();
    if (!isRectangle(fill->path, bounds))
        return std::nullopt;
    const QRectF mapped = device.mapRect(bounds);
    if (!onWholePixel(mapped.left()) || !onWholePixel(mapped.top()) ||
        !onWholePixel(mapped.right()) || !onWholePixel(mapped.bottom()))
        return std::nullopt;
    return WholePixelFill{mapped.toRect(), fill->brush.color()};
}

// Composes the children, each picture but where its younger siblings paint over it opaquely:
// those pixels are written again whatever it drew, and a card's surface under the cards on it
// is then written once, not twice. The pixels left out are whole, so every other pixel is drawn
// exactly as before.
void composeSparingLaterCover(QPainter& painter,
                              std::vector<std::shared_ptr<Layer>>::const_iterator from,
                              std::vector<std::shared_ptr<Layer>>::const_iterator end)
{
    const QTransform device = painter.deviceTransform();
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QTransform inPixels = QTransform::fromScale(1 / dpr, 1 / dpr);
    auto first = end;
    if (painter.opacity() >= 1.0 && device.type() <= QTransform::TxScale) {
        // Counted from the end: a step past it is undefined, and no step at all from the null
        // iterators of a container without children.
        for (auto at = from; end - at > 1; ++at)
            if (sparableArea(**at, device)) {
                first = at;
                break;
            }
    }
    std::vector<QRegion> coverAfter;
    if (first != end) {
        coverAfter.resize(std::size_t(end - first));
        QRegion cover;
        for (auto at = end - 1; at != first; --at) {
            cover = layerCover(**at, device, cover);
            coverAfter[std::size_t(at - first) - 1] = cover;
        }
    }
    for (auto at = from; at != end; ++at) {
        const std::optional<QRect> area =
            at >= first && at + 1 < end ? sparableArea(**at, device) : std::nullopt;
        if (!area) {
            if (!KeptStillLayers::offers(**at, painter)) {
                (*at)->compose(painter);
                continue;
            }
            // What the younger siblings paint over opaquely (a sheet over the page) is not drawn
            // from a kept image either.
            const auto later = [&] {
                if (at >= first && at + 1 < end)
                    return coverAfter[std::size_t(at - first)];
                QRegion cover;
                if (painter.opacity() >= 1.0 && device.type() <= QTransform::TxScale)
                    for (auto younger = end - 1; younger != at; --younger)
                        cover = layerCover(**younger, device, cover);
                return cover;
            };
            if (!KeptStillLayers::drawKept(*at, painter, later))
                (*at)->compose(painter);
            continue;
        }
        const QRegion drawn = QRegion(*area) - coverAfter[std::size_t(at - first)];
        // A clip of many pieces slows every drawing under it: only a good part hidden pays.
        if (areaOf(drawn) * 4 > (long long)area->width() * area->height() * 3) {
            (*at)->compose(painter);
            continue;
        }
        if (drawn.isEmpty())
            continue;
        // The clip reaches past the picture's bounds, where glyphs may overhang them.
        const QRect reach = area->adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang);
        const QRegion shown = QRegion(reach) - coverAfter[std::size_t(at - first)];
        const QTransform world = painter.worldTransform();
        const DisplayList& list = static_cast<const PictureLayer&>(**at).displayList();
        // A page's background between the cards is its colour written into each piece left.
        if (const std::optional<WholePixelFill> fill = wholePixelFillOf(list, device)) {
            painter.save();
            painter.setWorldTransform(inPixels);
            if (painter.deviceTransform().isIdentity()) {
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                for (const QRect& piece : shown)
                    painter.fillRect(piece & fill->pixels, fill->color);
            } else {
                painter.setWorldTransform(world);
                (*at)->compose(painter);
            }
            painter.restore();
            continue;
        }
        painter.save();
        // The clip is set in device pixels, where the pixels left out are whole.
        painter.setWorldTransform(inPixels);
        if (painter.deviceTransform().isIdentity())
            painter.setClipRegion(shown, Qt::IntersectClip);
        painter.setWorldTransform(world);
        (*at)->compose(painter);
        painter.restore();
    }
}

} // namespace

void ContainerLayer::composeChildren(QPainter& painter) const
{
    // A child that opens by painting the whole device opaquely hides everything its elder
    // siblings drew: they are not drawn at all. A page's background over the window's is one,
    // and each is the size of the window.
    auto from = m_children.begin();
    if (m_children.size() > 1) {
        if (const std::optional<QRectF> area = deviceAreaOf(painter)) {
            for (auto at = m_children.end() - 1; at != m_children.begin(); --at) {
                if (opensWithOpaqueCover(**at, *area)) {
                    from = at;
                    break;
                }
            }
        }
    }
    composeSparingLaterCover(painter, from, m_children.end());
}

} // namespace toolkit
