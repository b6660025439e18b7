#include "toolkit/painting/clip_path_layer.h"
#include "toolkit/painting/color_filter_layer.h"
#include "toolkit/painting/device_pixels.h"
#include "toolkit/painting/later_cover.h"
#include "toolkit/painting/layer_reach.h"
#include "toolkit/painting/offscreen_group.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/opacity_layer.h"
#include "toolkit/painting/opaque_cover.h"
#include "toolkit/painting/path_clip.h"
#include "toolkit/painting/picture_layer.h"
#include "toolkit/painting/same_thread_blending.h"
#include "toolkit/painting/transform_layer.h"

#include <QImage>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

namespace toolkit {

void OffsetLayer::compose(QPainter& painter) const
{
    painter.save();
    painter.translate(m_offset);
    composeChildren(painter);
    painter.restore();
}

void TransformLayer::compose(QPainter& painter) const
{
    painter.save();
    painter.setTransform(m_transform, true);
    composeChildren(painter);
    painter.restore();
}

namespace {

// Whether the children draw nothing but one image, blended source-over: each pixel is then
// drawn once, so fading the drawing looks as fading the group does, without an image the size of
// the group. A picture of a moving page is such a drawing, and so is a lone shadow.
bool drawsOneImage(const std::vector<std::shared_ptr<Layer>>& children)
{
    if (children.size() != 1)
        return false;
    const auto* picture = dynamic_cast<const PictureLayer*>(children.front().get());
    if (!picture)
        return false;
    int images = 0;
    for (const DisplayList::Command& command : picture->displayList().commands()) {
        if (const auto* image = std::get_if<DisplayList::DrawImage>(&command)) {
            if (image->blend != QPainter::CompositionMode_SourceOver || ++images > 1)
                return false;
        } else if (std::holds_alternative<DisplayList::DrawShadow>(command)) {
            // A shadow is drawn as its one blurred image.
            if (++images > 1)
                return false;
        } else if (!std::holds_alternative<DisplayList::Save>(command) &&
                   !std::holds_alternative<DisplayList::Restore>(command) &&
                   !std::holds_alternative<DisplayList::Transform>(command) &&
                   !std::holds_alternative<DisplayList::ClipPath>(command)) {
            return false;
        }
    }
    return images == 1;
}

// The most children that are searched for two whose images could touch.
constexpr std::size_t kMostImagesApart = 16;

// Whether each child draws one image of its own (a picture of one image or shadow, or a layer
// composing one group of its own) and no two of them can touch a pixel in common: each pixel is
// then blended once, whether into a group faded afterwards or faded as it is drawn, and fading
// the images one by one gives what fading their group gives. A fading menu's blurred surface is
// one; a picture of a surface with its label on it is not.
bool drawsImagesApart(const std::vector<std::shared_ptr<Layer>>& children, const QPainter& painter)
{
    if (children.size() == 1 && children.front()->composesAsOneGroup(painter))
        return true;
    if (children.empty() || children.size() > kMostImagesApart)
        return false;
    const QTransform device = painter.deviceTransform();
    std::vector<QRectF> drawn;
    for (const std::shared_ptr<Layer>& child : children) {
        if (!drawsOneImage({child}))
            return false;
        // An edge between two pixels touches both.
        const QRectF pixels =
            device.mapRect(static_cast<const PictureLayer&>(*child).displayList().bounds())
                .adjusted(-1, -1, 1, 1);
        for (const QRectF& other : drawn)
            if (other.intersects(pixels))
                return false;
        drawn.push_back(pixels);
    }
    return true;
}

// Whether everything the list draws blends source-over: drawn into a group and the group drawn
// source-over, it then gives what drawing it in place gives. Text counts only where `glyphs`
// land on opaque pixels either way: glyphs blend differently into a transparent group than onto
// what lies beneath.
bool blendsSourceOverOnly(const DisplayList& list, bool glyphs)
{
    for (const DisplayList::Command& command : list.commands()) {
        if (!glyphs && std::holds_alternative<DisplayList::DrawGlyphRun>(command))
            return false;
        if (const auto* fill = std::get_if<DisplayList::FillPath>(&command)) {
            if (fill->blend != QPainter::CompositionMode_SourceOver)
                return false;
        } else if (const auto* image = std::get_if<DisplayList::DrawImage>(&command)) {
            if (image->blend != QPainter::CompositionMode_SourceOver)
                return false;
        } else if (const auto* nested = std::get_if<DisplayList::DrawPicture>(&command)) {
            // A repeated picture composes as one source-over group by its contract.
            if (nested->picture && !nested->repeated &&
                !blendsSourceOverOnly(*nested->picture, glyphs))
                return false;
        }
    }
    return true;
}

bool blendsSourceOverOnly(const std::vector<std::shared_ptr<Layer>>& layers, bool glyphs = false)
{
    for (const std::shared_ptr<Layer>& layer : layers) {
        if (const auto* picture = dynamic_cast<const PictureLayer*>(layer.get())) {
            if (!blendsSourceOverOnly(picture->displayList(), glyphs))
                return false;
            continue;
        }
        // Other kinds may read what lies beneath them (a backdrop blur) or filter it.
        if (!isPlainContainer(*layer))
            return false;
        if (!blendsSourceOverOnly(static_cast<const ContainerLayer&>(*layer).children(), glyphs))
            return false;
    }
    return true;
}

} // namespace

void OpacityLayer::compose(QPainter& painter) const
{
    if (m_opacity <= 0.0)
        return;
    if (m_opacity >= 1.0) {
        composeChildren(painter);
        return;
    }
    if (drawsImagesApart(children(), painter)) {
        painter.save();
        painter.setOpacity(painter.opacity() * m_opacity);
        composeChildren(painter);
        painter.restore();
        return;
    }
    // The group covers only what its children reach: a fading glyph needs no image the size of
    // the window.
    const std::optional<QRectF> reach = layersReach(children());
    if (reach && reach->isEmpty())
        return;
    // The group is drawn back at the opacity, which takes no pass over its pixels of its own: a
    // fading page is millions of them in every frame.
    painter.save();
    painter.setOpacity(painter.opacity() * m_opacity);
    composeOffscreen(
        painter, reach, [this](QPainter& inner) { composeChildren(inner); },
        [](QImage&, QPoint) {});
    painter.restore();
}

bool ClipPathLayer::holdsItsChildren(const QPainter& painter) const
{
    const std::optional<QRectF> reach = layersReach(children());
    if (reach && reach->isEmpty())
        return true;
    if (!reach && !painter.hasClipping())
        return false;
    // Pixels the children touch lie within a device pixel of their reach; inside the path by
    // that much, the smooth mask covers them whole. A device pixel is largest along the axis the
    // transform shrinks most.
    const QTransform device = painter.deviceTransform();
    if (!device.isAffine())
        return false;
    const double scale =
        std::min(std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22()));
    if (scale <= 0)
        return false;
    const double margin = 1.0 / scale;
    std::optional<QRectF> touched;
    if (reach)
        touched = reach->adjusted(-margin, -margin, margin, margin);
    // Nothing lands outside the painter's clip: inside the rows a rounded page spans whole, a
    // clip of the page's own shape holds whatever its children draw. Its edges may lie on the
    // path's, which the path's own test counts as crossing it.
    if (painter.hasClipping()) {
        const double hair = kOnPixel / scale;
        const QRectF clipped = painter.clipBoundingRect().adjusted(hair, hair, -hair, -hair);
        touched = touched ? touched->intersected(clipped) : clipped;
        if (touched->isEmpty())
            return true;
    }
    return m_path.contains(*touched) && blendsSourceOverOnly(children());
}

namespace {

// The whole device pixels over which the path spans its full width (rows), or else its full
// height (columns: a wide, short strip), in device pixels; none where those sides fall between
// pixels or it spans too few of them whole to be worth it.
std::optional<QRect> spannedWhole(const QPainterPath& path, const QTransform& device)
{
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0)
        return std::nullopt;
    const QRectF bounds = device.mapRect(path.boundingRect());
    const std::vector<QRectF> inside = rectanglesInside(path);
    const bool sidesOnPixels = onWholePixel(bounds.left()) && onWholePixel(bounds.right());
    const bool endsOnPixels = onWholePixel(bounds.top()) && onWholePixel(bounds.bottom());
    for (const QRectF& rect : inside) {
        const QRectF band = device.mapRect(rect);
        // The band across a rounded shape reaches its sides but a hair.
        if (sidesOnPixels && band.width() >= bounds.width() - 2 * kOnPixel) {
            const int top = int(std::ceil(band.top()));
            const int bottom = int(std::floor(band.bottom()));
            if (2 * (bottom - top) >= bounds.height())
                return QRect(int(std::round(bounds.left())), top,
                             int(std::round(bounds.right())) - int(std::round(bounds.left())),
                             bottom - top);
        }
        if (endsOnPixels && band.height() >= bounds.height() - 2 * kOnPixel) {
            const int left = int(std::ceil(band.left()));
            const int right = int(std::floor(band.right()));
            if (2 * (right - left) >= bounds.width())
                return QRect(left, int(std::round(bounds.top())), right - left,
                             int(std::round(bounds.bottom())) - int(std::round(bounds.top())));
        }
    }
    return std::nullopt;
}

// Sets a clip of `rect`, in device pixels, on top of the painter's.
void clipToDevicePixels(QPainter& painter, const QRect& rect)
{
    const QTransform world = painter.worldTransform();
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setWorldTransform(world);
}

} // namespace

std::optional<QRect> ClipPathLayer::inPlacePixels(const QPainter& painter) const
{
    if (children().empty() || !painter.device())
        return std::nullopt;
    const QTransform device = painter.deviceTransform();
    const std::optional<QRect> middle = spannedWhole(m_path, device);
    if (!middle)
        return std::nullopt;
    // Children that first paint those rows opaquely, and then only blend over, draw everything
    // else onto opaque pixels, which a group would hold and give back unchanged there: the same
    // pixels either way, glyphs too.
    const QRectF middleArea = device.inverted().mapRect(QRectF(*middle));
    if (!opensWithOpaqueCover(*children().front(), middleArea) ||
        !blendsSourceOverOnly(children(), true))
        return std::nullopt;
    return middle;
}

void ClipPathLayer::composeMostlyInPlace(QPainter& painter, const QRect& middle) const
{
    const QRect all = painter.deviceTransform().mapRect(m_path.boundingRect()).toAlignedRect();
    painter.save();
    clipToDevicePixels(painter, middle);
    composeChildren(painter);
    painter.restore();
    // What the middle leaves of the shape's box: the rows above and below it, or the columns
    // beside it.
    const QRegion rest = QRegion(all) - QRegion(middle);
    for (const QRect& strip : rest) {
        if (strip.isEmpty())
            continue;
        painter.save();
        clipToDevicePixels(painter, strip);
        composeMasked(painter);
        painter.restore();
    }
}

void ClipPathLayer::compose(QPainter& painter) const
{
    if (m_behavior == ClipBehavior::None) {
        composeChildren(painter);
        return;
    }
    if (m_behavior == ClipBehavior::HardEdge) {
        painter.save();
        intersectClip(painter, m_path);
        composeChildren(painter);
        painter.restore();
        return;
    }
    if (m_behavior == ClipBehavior::AntiAlias && holdsItsChildren(painter)) {
        composeChildren(painter);
        return;
    }
    if (const std::optional<QRect> middle = inPlacePixels(painter)) {
        composeMostlyInPlace(painter, *middle);
        return;
    }
    composeMasked(painter);
}

bool ClipPathLayer::composesAsOneGroup(const QPainter& painter) const
{
    // Composed mostly in place, the strips above and below are groups of their own: more than
    // one image.
    if (m_behavior == ClipBehavior::None || m_behavior == ClipBehavior::HardEdge)
        return false;
    if (m_behavior == ClipBehavior::AntiAlias && holdsItsChildren(painter))
        return false;
    return !inPlacePixels(painter);
}

namespace {

// The device pixels of `area` where the smooth mask of `path` lies below full: all but those
// wholly inside the rectangles the path holds, where keeping what the mask keeps changes nothing.
// A page's rounded clip dims only its corners, a rectangle's on whole pixels none at all.
QRegion pixelsTheMaskDims(const QPainterPath& path, const QTransform& device, const QRect& area)
{
    QRegion dims(area);
    if (device.type() > QTransform::TxScale)
        return dims;
    for (const QRectF& rect : rectanglesInside(path))
        dims -= wholePixelsIn(device.mapRect(rect));
    return dims;
}

} // namespace

void ClipPathLayer::composeMasked(QPainter& painter) const
{
    const QTransform device = painter.deviceTransform();
    composeOffscreen(
        painter, m_path.boundingRect(), [this](QPainter& inner) { composeChildren(inner); },
        [&](QImage& group, QPoint origin) {
            const QRegion dims =
                pixelsTheMaskDims(m_path, device, QRect(origin, group.size())).translated(-origin);
            if (dims.isEmpty())
                return;
            // Destination-in through a fill would leave pixels outside the path untouched, so the
            // path is drawn into a mask of its own, painted where it dims the group.
            const QImage mask =
                m_mask.maskFor(device, origin, group.size(), dims, [this](QPainter& shape) {
                    shape.setRenderHint(QPainter::Antialiasing);
                    shape.fillPath(m_path, Qt::black);
                });
            QPainter apply(&group);
            apply.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            for (const QRect& part : dims)
                drawImageInBands(apply, QPointF(part.topLeft()), mask, part);
        });
}

void ColorFilterLayer::compose(QPainter& painter) const
{
    // The group covers only what its children reach: a fading glyph needs no image the size of
    // the window.
    const std::optional<QRectF> reach = layersReach(children());
    if (reach && reach->isEmpty())
        return;
    composeOffscreen(
        painter, reach, [this](QPainter& inner) { composeChildren(inner); },
        [this](QImage& group, QPoint) { m_matrix.apply(group); });
}

} // namespace toolkit
