#include "toolkit/painting/later_cover.h"

#include "toolkit/painting/clip_path_layer.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/path_clip.h"
#include "toolkit/painting/picture_layer.h"
#include "toolkit/painting/transform_layer.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <typeinfo>
#include <variant>
#include <vector>

namespace toolkit {

namespace {

// How many commands of a picture are searched for covers.
constexpr std::size_t kPictureLookahead = 256;

// Fills smaller than this many device pixels a side hide too little to pay for the search.
constexpr double kSmallestCover = 16.0;

// The band, at the least inset in steps of a thirty-second of the shorter side (but at most 64
// steps: a long strip's ends are found near enough), that lies in the shape; none when even
// half the side does not. The shape's own test counts a rectangle touching its edge as crossing
// it, so each band is tested, and kept, a hair inside.
template <typename Band>
std::optional<QRectF> widestBandInside(const QPainterPath& shape, double side, double shorter,
                                       Band band)
{
    constexpr double kHair = 1.0 / 1024;
    const double step = std::max(shorter / 32, side / 128);
    for (double inset = 0; inset < side / 2; inset += step) {
        const QRectF rect = band(inset).adjusted(kHair, kHair, -kHair, -kHair);
        if (shape.contains(rect))
            return rect;
    }
    return std::nullopt;
}

// The rectangles, relative to a shape's bounds, that lie wholly inside it: the shape itself
// when it is a rectangle, else a band across and a band down where its corners are rounded.
// Kept per shape at its origin, since a page paints the same card in many places.
std::vector<QRectF> insideOf(const QPainterPath& path)
{
    const QRectF bounds = path.boundingRect();
    if (isRectangle(path, bounds))
        return {QRectF(QPointF(), bounds.size())};
    struct Kept {
        QPainterPath shape;
        std::vector<QRectF> inside;
    };
    thread_local std::deque<Kept> kept;
    const QPainterPath shape = path.translated(-bounds.topLeft());
    const auto found = std::find_if(kept.begin(), kept.end(),
                                    [&](const Kept& entry) { return entry.shape == shape; });
    if (found != kept.end())
        return found->inside;
    const QSizeF size = bounds.size();
    std::vector<QRectF> inside;
    const double shorter = std::min(size.width(), size.height());
    if (const auto across = widestBandInside(shape, size.height(), shorter, [&](double inset) {
            return QRectF(0, inset, size.width(), size.height() - 2 * inset);
        }))
        inside.push_back(*across);
    if (const auto down = widestBandInside(shape, size.width(), shorter, [&](double inset) {
            return QRectF(inset, 0, size.width() - 2 * inset, size.height());
        }))
        inside.push_back(*down);
    constexpr std::size_t kKeptShapes = 64;
    kept.push_front({shape, inside});
    if (kept.size() > kKeptShapes)
        kept.pop_back();
    return inside;
}

} // namespace

bool coversOpaquely(const DisplayList::FillPath& fill)
{
    return (fill.blend == QPainter::CompositionMode_SourceOver ||
            fill.blend == QPainter::CompositionMode_Source) &&
           fill.brush.style() == Qt::SolidPattern && fill.brush.color().alpha() == 255 &&
           fill.brush.transform().isIdentity();
}

std::vector<QRectF> rectanglesInside(const QPainterPath& path)
{
    std::vector<QRectF> inside = insideOf(path);
    const QPointF origin = path.boundingRect().topLeft();
    for (QRectF& rect : inside)
        rect.translate(origin);
    return inside;
}

QRegion laterCover(const DisplayList& list, std::size_t begin, const QTransform& device,
                   std::size_t lookahead, std::optional<QRect> within)
{
    QRegion cover;
    // The transform of each open level, and whether a clip of its own cuts what it draws.
    struct Level {
        QTransform transform;
        bool clipped = false;
    };
    std::vector<Level> levels{{device, false}};
    const auto& commands = list.commands();
    const std::size_t end = std::min(commands.size(), begin + lookahead);
    for (std::size_t index = begin; index < end; ++index) {
        const DisplayList::Command& command = commands[index];
        Level& level = levels.back();
        if (std::holds_alternative<DisplayList::Save>(command)) {
            levels.push_back(level);
        } else if (std::holds_alternative<DisplayList::Restore>(command)) {
            if (levels.size() == 1)
                break;
            levels.pop_back();
        } else if (std::holds_alternative<DisplayList::SaveLayer>(command)) {
            // A group is composed at its own opacity: nothing in it hides for certain.
            break;
        } else if (const auto* transform = std::get_if<DisplayList::Transform>(&command)) {
            level.transform = transform->matrix * level.transform;
        } else if (std::holds_alternative<DisplayList::ClipPath>(command)) {
            // A clip in the starting level cuts everything after it there.
            if (levels.size() == 1)
                break;
            level.clipped = true;
        } else if (const auto* fill = std::get_if<DisplayList::FillPath>(&command)) {
            if (level.clipped || level.transform.type() > QTransform::TxScale ||
                !coversOpaquely(*fill))
                continue;
            const QRectF bounds = level.transform.mapRect(fill->path.controlPointRect());
            if (bounds.width() < kSmallestCover || bounds.height() < kSmallestCover ||
                (within && !bounds.intersects(*within)))
                continue;
            const QRectF shapeBounds = fill->path.boundingRect();
            for (const QRectF& inside : insideOf(fill->path)) {
                const QRect pixels = wholePixelsIn(
                    level.transform.mapRect(inside.translated(shapeBounds.topLeft())));
                if (!within)
                    cover += pixels;
                else if (const QRect part = pixels & *within; !part.isEmpty())
                    cover += part;
            }
        }
    }
    return cover;
}

QRect wholePixelsIn(const QRectF& rect)
{
    const int left = int(std::ceil(rect.left()));
    const int top = int(std::ceil(rect.top()));
    const int right = int(std::floor(rect.right()));
    const int bottom = int(std::floor(rect.bottom()));
    if (right <= left || bottom <= top)
        return {};
    return QRect(left, top, right - left, bottom - top);
}

QRegion layerCover(const Layer& layer, const QTransform& device, const QRegion& known)
{
    if (const auto* picture = dynamic_cast<const PictureLayer*>(&layer))
        return known + laterCover(picture->displayList(), 0, device, kPictureLookahead);
    const std::type_info& type = typeid(layer);
    QRegion within;
    if (type == typeid(ClipPathLayer)) {
        const auto& clip = static_cast<const ClipPathLayer&>(layer);
        if (clip.behavior() != ClipBehavior::None) {
            const QRectF bounds = clip.path().boundingRect();
            if (!isRectangle(clip.path(), bounds) || device.type() > QTransform::TxScale)
                return known;
            within = wholePixelsIn(device.mapRect(bounds));
            // A scrolled list under a page's background: the pictures of its every row and
            // tile would be searched for covers the background holds already.
            if (within.isEmpty() || within.subtracted(known).isEmpty())
                return known;
        }
    } else if (type != typeid(ContainerLayer) && type != typeid(OffsetLayer) &&
               type != typeid(TransformLayer)) {
        // Other kinds fade, filter or blend what they hold.
        return known;
    }
    const std::optional<QTransform> own = layer.ownTransform();
    const QTransform inner = own ? *own * device : device;
    if (inner.type() > QTransform::TxScale)
        return known;
    // Each child is told what its elder siblings cover: a clipped group drawn over a background
    // is then not walked.
    QRegion cover = within.isEmpty() ? known : QRegion();
    for (const std::shared_ptr<Layer>& child : static_cast<const ContainerLayer&>(layer).children())
        cover = layerCover(*child, inner, cover);
    return within.isEmpty() ? cover : known + (cover & within);
}

} // namespace toolkit
