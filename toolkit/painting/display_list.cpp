#include "toolkit/painting/display_list.h"

#include "toolkit/painting/gaussian_blur.h"
#include "toolkit/painting/later_cover.h"
#include "toolkit/painting/offscreen_group.h"
#include "toolkit/painting/path_clip.h"
#include "toolkit/painting/picture_raster_cache.h"
#include "toolkit/painting/same_thread_blending.h"
#include "toolkit/painting/shadow_image.h"
#include "toolkit/painting/sliced_image.h"
#include "toolkit/painting/sliced_path_cache.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

namespace toolkit {

namespace {

bool isWhole(double value)
{
    return value == std::round(value);
}

// Where the image's source pixels land one to one on device pixels, the top-left device pixel
// nearest to where they land. An image kept at its device size (an icon) lands between device
// pixels wherever its box does. Qt copies it to the nearest whole pixels then too, but under a
// clip that is not a rectangle only through its general path, which hands the rows to its pool
// and costs several times the copy drawn here. Sampled at their centres whole pixels blend in
// nothing of their neighbours, so smoothing or not, the drawing copies them.
std::optional<QPoint> oneToOneOnDevice(const QPainter& painter, const QRectF& target,
                                       const QRectF& source)
{
    // Mapped to the device, a box's size picks up rounding from its position.
    constexpr double kSlack = 1e-6;
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0)
        return std::nullopt;
    const QRectF onDevice = device.mapRect(target);
    if (std::abs(onDevice.width() - source.width()) > kSlack ||
        std::abs(onDevice.height() - source.height()) > kSlack || !isWhole(source.left()) ||
        !isWhole(source.top()) || !isWhole(source.width()) || !isWhole(source.height()))
        return std::nullopt;
    return QPoint(int(std::floor(onDevice.left() + 0.5)), int(std::floor(onDevice.top() + 0.5)));
}

void drawImage(QPainter& painter, const DisplayList::DrawImage& draw)
{
    QRectF source = draw.source.isNull() ? QRectF(draw.image.rect()) : draw.source;
    QImage image = draw.image;
    if (draw.colorMatrix) {
        // Only the pixels that are drawn pass through the matrix.
        const QRect pixels = source.toAlignedRect() & draw.image.rect();
        image = draw.image.copy(pixels);
        draw.colorMatrix->apply(image);
        source.translate(-pixels.topLeft());
    }
    painter.save();
    painter.setOpacity(painter.opacity() * draw.opacity);
    painter.setCompositionMode(draw.blend);
    if (const std::optional<QPoint> at = oneToOneOnDevice(painter, draw.target, source)) {
        // Drawn in device pixels the copy takes the painter's unscaled path. The clip is held in
        // device pixels already, so it stays as it is.
        const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        painter.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
        if (painter.deviceTransform().isIdentity()) {
            drawImageInBands(painter, *at, image, source.toRect());
            painter.restore();
            return;
        }
        painter.restore();
        painter.save();
        painter.setOpacity(painter.opacity() * draw.opacity);
        painter.setCompositionMode(draw.blend);
    }
    if (draw.sampling != DisplayList::Sampling::Painter)
        painter.setRenderHint(QPainter::SmoothPixmapTransform,
                              draw.sampling == DisplayList::Sampling::Bilinear);
    painter.drawImage(draw.target, image, source);
    painter.restore();
}

// What a shadow's image is kept under: its blur and colour, the linear map its image was made
// for, the offset within a device pixel and its shape at its own origin. Compared in that order,
// the shape, dearest to compare, last.
struct ShadowKey {
    double sigma;
    QColor color;
    QTransform linear;
    QPointF fraction;
    QPainterPath path;

    bool operator==(const ShadowKey&) const = default;
};

// Where a shadow's image repeats its lines, in the device pixels its shape is placed in.
struct ImageCuts {
    ImageCut columns;
    ImageCut rows;
};

// A shadow blurred once, kept for the frames that draw it again: the same shape, colour and
// blur under the same scale and the same offset within a device pixel.
struct BlurredShadow {
    ShadowKey key;
    // Where the image goes, relative to the whole device pixel of the translation.
    QPoint offset;
    QImage image;
};

// The recent shadows are kept up to a budget of memory rather than a count: a page of cards
// draws thirty and more in every frame that moves them all (a scroll, a sway), and a list kept
// shorter than the frame's loses every one before the next frame asks for it again. The
// painting thread keeps its own.
constexpr qsizetype kKeptShadowBytes = qsizetype(64) << 20;

// The turn of a linear map that only turns and scales evenly, with the scale taken out; none
// for an unturned map, or one that skews or stretches.
std::optional<QTransform> turnOf(const QTransform& linear)
{
    constexpr double kSlack = 1e-9;
    if (std::abs(linear.m12()) < kSlack && std::abs(linear.m21()) < kSlack)
        return std::nullopt;
    const double scale = std::sqrt(std::abs(linear.determinant()));
    if (scale <= 0 || std::abs(linear.m11() - linear.m22()) > kSlack * scale ||
        std::abs(linear.m12() + linear.m21()) > kSlack * scale || linear.determinant() < 0)
        return std::nullopt;
    return QTransform(linear.m11() / scale, linear.m12() / scale, linear.m21() / scale,
                      linear.m22() / scale, 0, 0);
}

thread_local long long shadowsBlurredHere = 0;

// The step to which a shadow's offset within a device pixel is rounded. A list in motion moves
// its cards by a new fraction of a pixel every frame, and a shadow kept for each exact fraction
// would be blurred afresh in every such frame. A blur of sigma s, in a colour of alpha a, changes
// by at most 0.8 a / s levels for a pixel of shift, so a step of 0.6 s / a on either axis keeps
// the rounded shadow within half a level of the exact one: a soft shadow is blurred once, a
// sharp one at a few offsets.
double fractionStep(double deviceSigma, int alpha)
{
    constexpr double kFinest = 1.0 / 256;
    const double allowed = alpha > 0 ? 0.6 * deviceSigma / alpha : 1.0;
    double step = 1.0;
    while (step > allowed && step > kFinest)
        step /= 2;
    return step;
}

QPointF roundedTo(QPointF point, double step)
{
    return {std::round(point.x() / step) * step, std::round(point.y() / step) * step};
}

// How far from the device's own scale a shadow may be drawn under a scale and still be resampled
// from its image at the device's scale.
constexpr double kResampledScaleReach = 0.1;

// Whether a linear map is an even scale that keeps the axes.
bool isEvenScale(const QTransform& linear, double scale)
{
    constexpr double kSlack = 1e-9;
    return std::abs(linear.m12()) < kSlack && std::abs(linear.m21()) < kSlack && linear.m11() > 0 &&
           std::abs(linear.m11() - linear.m22()) <= kSlack * scale;
}

// The whole device pixels of `hidden` (in the painter's coordinates) that a fill of it covers
// fully, less one pixel all round: a curve's flattening and the rasteriser's rounding keep their
// coverage within it. Empty unless what is drawn there now is replaced by that fill: an opaque
// colour drawn source-over at full opacity, through a transform that keeps the axes.
QRect coveredPixelsOf(const QPainter& painter, const QRectF& hidden)
{
    if (hidden.isEmpty() || painter.opacity() < 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.deviceTransform().type() > QTransform::TxScale)
        return {};
    const QRectF device = painter.deviceTransform().mapRect(hidden);
    const QRect covered(
        QPoint(int(std::ceil(device.left())) + 1, int(std::ceil(device.top())) + 1),
        QPoint(int(std::floor(device.right())) - 2, int(std::floor(device.bottom())) - 2));
    return covered.isValid() ? covered : QRect();
}

// How many commands after a shadow are searched for the opaque fills that hide it: its own
// card's and those of the cards laid next to and below it.
constexpr std::size_t kShadowCoverLookahead = 32;

// The shadows blurred on this thread, newest first, and the bytes their images take.
struct KeptShadows {
    std::deque<BlurredShadow> entries;
    qsizetype bytes = 0;
};

KeptShadows& keptShadows()
{
    thread_local KeptShadows kept;
    return kept;
}

BlurredShadow* findKept(const ShadowKey& key)
{
    std::deque<BlurredShadow>& entries = keptShadows().entries;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const BlurredShadow& entry) { return entry.key == key; });
    return found == entries.end() ? nullptr : &*found;
}

BlurredShadow& keep(const ShadowKey& key, QImage image, QPoint offset)
{
    KeptShadows& kept = keptShadows();
    kept.bytes += image.sizeInBytes();
    kept.entries.push_front({key, offset, std::move(image)});
    while (kept.bytes > kKeptShadowBytes && kept.entries.size() > 1) {
        kept.bytes -= kept.entries.back().image.sizeInBytes();
        kept.entries.pop_back();
    }
    return kept.entries.front();
}

// Where the shape of `key` is placed on the device, relative to the whole pixel of its place.
QTransform placedOf(const ShadowKey& key)
{
    return key.linear * QTransform::fromTranslate(key.fraction.x(), key.fraction.y());
}

// The shadow under `key`, blurred now if it is not kept; null when the key places nothing.
BlurredShadow* blurredShadow(const ShadowKey& key, double blurScale)
{
    if (BlurredShadow* found = findKept(key))
        return found;
    // The blur is computed in device pixels; sigma is given in logical units of the list.
    const double sigma = key.sigma * blurScale;
    const int margin = int(std::ceil(sigma * 3));
    const QTransform placed = placedOf(key);
    const QRect bounds = placed.map(key.path).boundingRect().toAlignedRect().adjusted(
        -margin, -margin, margin, margin);
    if (bounds.isEmpty())
        return nullptr;
    auto [image, offset] = shadowImage(key.path, placed, bounds, sigma, key.color);
    ++shadowsBlurredHere;
    return &keep(key, std::move(image), offset);
}

// `key` with its shape cut short for a shadow drawn one to one, and where its image then repeats
// its lines.
std::pair<ShadowKey, ImageCuts> cutShort(const ShadowKey& key, double blurScale)
{
    SlicedShadowShape sliced = sliceForShadow(key.path, placedOf(key), key.sigma * blurScale);
    ShadowKey cut = key;
    cut.path = std::move(sliced.path);
    return {std::move(cut), ImageCuts{sliced.columns, sliced.rows}};
}

// A cut, in the pixels of an image whose top left lies at `offset`.
ImageCut cutWithin(ImageCut cut, int offset)
{
    return {cut.at - offset, cut.removed};
}

// The shadow under `key` whole, to be drawn resampled: its lines repeated out of its image cut
// short, which is blurred now if it is not kept, and serves the shadow drawn one to one as well.
BlurredShadow* wholeShadow(const ShadowKey& key, double blurScale)
{
    if (BlurredShadow* found = findKept(key))
        return found;
    const auto [cutKey, cuts] = cutShort(key, blurScale);
    if (cuts.columns.removed == 0 && cuts.rows.removed == 0)
        return blurredShadow(key, blurScale);
    const BlurredShadow* cut = blurredShadow(cutKey, blurScale);
    if (!cut || cut->image.isNull())
        return nullptr;
    const ImageCut across = cutWithin(cuts.columns, cut->offset.x());
    const ImageCut down = cutWithin(cuts.rows, cut->offset.y());
    const QRect whole = slicedImageRect(QPoint(), cut->image.size(), across, down);
    QImage image(whole.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        drawSlicedImage(painter, -whole.topLeft(), cut->image, across, down);
    }
    return &keep(key, std::move(image), cut->offset + whole.topLeft());
}

// The shadows lately drawn resampled under a scale off the device's, and how often each was
// asked for. One asked for again and again under the same scale and offset rests there (a chip
// held pressed) rather than passing through (one scaling in as it enters), and is then blurred and
// kept at that scale: resampling it every frame costs far more than drawing a kept image. A card's
// shadow, cut short both ways, never waits for that: its blur at any scale is cheap.
bool restsAtItsScale(const ShadowKey& key)
{
    constexpr std::size_t kRemembered = 16;
    constexpr int kTimesToRest = 3;
    struct Seen {
        ShadowKey key;
        int times = 0;
    };
    thread_local std::deque<Seen> recent;
    const auto seen = std::find_if(recent.begin(), recent.end(),
                                   [&](const Seen& entry) { return entry.key == key; });
    if (seen != recent.end())
        return ++seen->times >= kTimesToRest;
    recent.push_front({key, 1});
    if (recent.size() > kRemembered)
        recent.pop_back();
    return false;
}

// The shadow is drawn from `list`, and `next` is the command after it.
void drawShadow(QPainter& painter, const DisplayList::DrawShadow& shadow, const DisplayList& list,
                std::size_t next)
{
    const QTransform device = painter.deviceTransform();
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // A blur looks the same in every direction, so a turned shadow is the unturned one's image
    // turned: it is blurred once for every angle (a swaying card turns a little every frame)
    // and drawn through the turn, resampled.
    const std::optional<QTransform> turn = turnOf(device);
    const double scale = std::sqrt(std::abs(device.determinant()));
    // A blur grows with its shape, so a shadow scaled a little off the device's scale (a chip
    // growing as it is pressed, one scaling in as it enters) is its image at the device's scale,
    // scaled: it is blurred once for the whole motion instead of once for every scale it passes.
    const double residual = scale / dpr;
    const bool nearTheDeviceScale =
        std::abs(residual - 1) <= kResampledScaleReach && (turn || isEvenScale(device, scale));
    const double blurScale = nearTheDeviceScale ? dpr : scale;
    bool resampled = turn || (nearTheDeviceScale && residual != 1);
    // The shape is kept at its own origin and its place goes into the translation: a card's
    // shadow is painted where the card is, and a list in motion paints each card somewhere new
    // every frame, with the same shape.
    const QPointF place = shadow.path.boundingRect().topLeft();
    const QPainterPath path = shadow.path.translated(-place);
    // Where it lands at the device's own linear map, whole pixels and the rest.
    const QTransform linear(device.m11(), device.m12(), device.m21(), device.m22(), 0, 0);
    const QPointF moved = QPointF(device.dx(), device.dy()) + linear.map(place);
    const QPointF whole(std::floor(moved.x()), std::floor(moved.y()));
    const ShadowKey atDevice{
        .sigma = shadow.sigma,
        .color = shadow.color,
        .linear = linear,
        .fraction =
            roundedTo(moved - whole, fractionStep(shadow.sigma * scale, shadow.color.alpha())),
        .path = path};
    const ShadowKey atBlurScale{.sigma = shadow.sigma,
                                .color = shadow.color,
                                .linear = QTransform::fromScale(blurScale, blurScale),
                                .fraction = QPointF(),
                                .path = path};
    // A shadow drawn one to one is kept cut short, and drawn with its long straight stretches
    // repeated; one resampled is kept whole. A card's shadow, cut short on both axes, is blurred
    // at its own scale as it grows: its blur costs less than resampling its whole image.
    BlurredShadow* found = nullptr;
    ImageCuts cuts;
    if (!turn) {
        auto [key, sliced] = cutShort(atDevice, scale);
        const bool cutBothWays = sliced.columns.removed > 0 && sliced.rows.removed > 0;
        found = findKept(key);
        if (!found && (!resampled || cutBothWays || restsAtItsScale(key)))
            found = blurredShadow(key, scale);
        resampled = !found;
        if (found)
            cuts = sliced;
    }
    if (resampled)
        found = wholeShadow(atBlurScale, blurScale);
    if (!found || found->image.isNull())
        return;
    const QImage& image = found->image;
    // Image pixels sit at the shape's place at the blur's scale; the rest of the scale, the turn
    // and the translation then put them on the device.
    const QTransform rest =
        turn.value_or(QTransform()) * QTransform::fromScale(scale / blurScale, scale / blurScale);
    const QPointF from =
        rest.map(QPointF(found->offset) + place * blurScale) + QPointF(device.dx(), device.dy());
    const QPoint at = whole.toPoint() + found->offset;
    // The cuts, in the image's own pixels.
    const ImageCut across = cutWithin(cuts.columns, found->offset.x());
    const ImageCut down = cutWithin(cuts.rows, found->offset.y());
    const QRect drawn =
        resampled ? QRectF(from, QSizeF(image.size()) * (scale / blurScale)).toAlignedRect()
                  : slicedImageRect(at, image.size(), across, down);
    // Looked at before the reset below, in the coordinates the hidden rectangle is given in.
    // What the cards drawn after it paint over opaquely is written again whatever the shadow
    // leaves there: the shadow of a card in a list reaches under the next one, and a card's own
    // body hides most of a shadow it lifts.
    QRegion covered;
    if (!turn && painter.opacity() >= 1.0 &&
        painter.compositionMode() == QPainter::CompositionMode_SourceOver)
        covered = laterCover(list, next, device, kShadowCoverLookahead, drawn) +
                  coveredPixelsOf(painter, shadow.hidden);
    painter.save();
    painter.resetTransform();
    // Given in device pixels; a region is mapped through the transform it is set under.
    painter.setTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    if (resampled) {
        found->image.setDevicePixelRatio(dpr);
        if (!covered.isEmpty())
            painter.setClipRegion(QRegion(drawn) - covered, Qt::IntersectClip);
        // In the logical units the painter takes after its reset.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(QTransform(rest.m11(), rest.m12(), rest.m21(), rest.m22(),
                                        from.x() / dpr, from.y() / dpr));
        painter.drawImage(QPointF(), image);
    } else {
        found->image.setDevicePixelRatio(1);
        drawSlicedImage(painter, at, image, across, down, covered);
    }
    painter.restore();
}

// Where the painter can draw at all, in device pixels: its clip within its image, or on another
// kind of device (a window) its clip. Absent where it cannot be told (no clip on another kind of
// device, a projective transform).
std::optional<QRectF> reachOf(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    if (!device || painter.deviceTransform().type() == QTransform::TxProject)
        return std::nullopt;
    const QRectF clip = painter.hasClipping()
                            ? painter.deviceTransform().mapRect(painter.clipBoundingRect())
                            : QRectF();
    // A window repaints only the boxes that changed (a turning ring in a corner of it), while
    // every drawing of the whole window would still go through the painter to be clipped there.
    if (device->devType() != QInternal::Image)
        return painter.hasClipping() ? std::optional(clip) : std::nullopt;
    QRectF reach = static_cast<const QImage*>(device)->rect();
    if (painter.hasClipping())
        reach &= clip;
    return reach;
}

// Whether a drawing within `bounds` (in the painter's coordinates) can reach any pixel of
// `reach`. Antialiasing touches no pixel its shape does not overlap; the margin only keeps
// rounding in the mapping from deciding.
bool mayReachDevice(const QPainter& painter, const std::optional<QRectF>& reach,
                    const QRectF& device)
{
    if (!reach || painter.deviceTransform().type() == QTransform::TxProject)
        return true;
    return device.adjusted(-1, -1, 1, 1).intersects(*reach);
}

bool mayReach(const QPainter& painter, const std::optional<QRectF>& reach, const QRectF& bounds)
{
    return mayReachDevice(painter, reach, painter.deviceTransform().mapRect(bounds));
}

bool mayReach(const QPainter& painter, const std::optional<QRectF>& reach,
              const std::optional<QRectF>& bounds)
{
    return !bounds || mayReach(painter, reach, *bounds);
}

// What a shadow can cover once drawn through `matrix`, in the coordinates it maps to. The blur is
// cut at three sigmas and is round there, its sigma scaled by the matrix's area: a shadow
// squashed on one axis still spreads as far on that one as on the other.
QRectF shadowReach(const DisplayList::DrawShadow& shadow, const QTransform& matrix)
{
    const double spread = 3.0 * shadow.sigma * std::sqrt(std::abs(matrix.determinant()));
    return matrix.mapRect(shadow.path.boundingRect()).adjusted(-spread, -spread, spread, spread);
}

// What a glyph run can cover. A laid-out run's bounds are its line's box, which a glyph's ink
// may pass (a tall fallback glyph under a tight line height, an italic's overhang): a line's
// height on every side covers that.
QRectF glyphReach(const DisplayList::DrawGlyphRun& run)
{
    const QRectF box = run.glyphs.boundingRect().translated(run.origin);
    const double overhang = box.height();
    return box.adjusted(-overhang, -overhang, overhang, overhang);
}

// What a stroke can cover, without building its outline. A cosmetic pen's width is in device
// pixels, so its reach is not known here.
std::optional<QRectF> strokeReach(const QPainterPath& path, const QPen& pen)
{
    if (pen.isCosmetic())
        return std::nullopt;
    const double reach = strokeSpread(pen);
    return path.controlPointRect().adjusted(-reach, -reach, reach, reach);
}

// What a stroke covers. The outline is worked out at the path's origin and kept for the shapes
// stroked again elsewhere: a list's cards are recorded anew in every frame that moves them, and
// outlining each border cost more than drawing it.
QRectF strokeBounds(const QPainterPath& path, const QPen& pen)
{
    struct Kept {
        QPainterPath shape;
        QPen pen;
        QRectF bounds;
    };
    constexpr std::size_t kKeptShapes = 64;
    thread_local std::deque<Kept> kept;
    const QPointF origin = path.controlPointRect().topLeft();
    const QPainterPath shape = path.translated(-origin);
    auto found = std::find_if(kept.begin(), kept.end(), [&](const Kept& entry) {
        return entry.pen == pen && entry.shape == shape;
    });
    if (found == kept.end()) {
        kept.push_front({shape, pen, QPainterPathStroker(pen).createStroke(shape).boundingRect()});
        if (kept.size() > kKeptShapes)
            kept.pop_back();
        found = kept.begin();
    }
    return found->bounds.translated(origin);
}

} // namespace

void DisplayList::append(Command command)
{
    m_commands.push_back(std::move(command));
    m_bounds.reset();
    m_blursGroups.reset();
}

long long DisplayList::shadowsBlurred()
{
    return shadowsBlurredHere;
}

void DisplayList::replay(QPainter& painter) const
{
    replayWithin(painter, reachOf(painter));
}

void DisplayList::replayWithin(QPainter& painter, const std::optional<QRectF>& reach) const
{
    // A Restore without its Save ends a level that was never opened; it is skipped rather than
    // allowed to pop state that belongs to whoever replays this list.
    std::size_t next = 0;
    while (next < m_commands.size())
        next = replayLevel(painter, next, reach);
}

std::size_t DisplayList::replayLevel(QPainter& painter, std::size_t begin,
                                     std::optional<QRectF> reach) const
{
    int depth = 0;
    // The reach before each Save of this level, restored with its Restore.
    std::vector<std::optional<QRectF>> saved;
    std::size_t index = begin;
    while (index < m_commands.size()) {
        const Command& command = m_commands[index++];
        if (const auto* layer = std::get_if<SaveLayer>(&command)) {
            std::size_t after = m_commands.size();
            painter.save();
            painter.setOpacity(painter.opacity() * layer->opacity);
            // The blur is round in device pixels, as a uniform scale of the logical sigma.
            const double blur =
                layer->blurSigma * std::sqrt(std::abs(painter.deviceTransform().determinant()));
            // Nothing outside the group's image, which is cut to the painter's reach, is seen.
            composeOffscreen(
                painter, layer->bounds,
                [&](QPainter& group) { after = replayLevel(group, index, reachOf(group)); },
                [&](QImage& group, QPoint) {
                    if (layer->colorMatrix)
                        layer->colorMatrix->apply(group);
                    gaussianBlur(group, blur);
                });
            painter.restore();
            // An empty group area draws nothing, but its commands must still be passed over.
            index = after == m_commands.size() ? skipLevel(index) : after;
            continue;
        }
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, Save>) {
                    painter.save();
                    saved.push_back(reach);
                    ++depth;
                } else if constexpr (std::is_same_v<T, Restore>) {
                    if (depth > 0) {
                        painter.restore();
                        reach = saved.back();
                        saved.pop_back();
                    }
                    --depth;
                } else if constexpr (std::is_same_v<T, Transform>) {
                    painter.setTransform(c.matrix, true);
                } else if constexpr (std::is_same_v<T, ClipPath>) {
                    intersectClip(painter, c.path);
                    if (reach) {
                        if (painter.deviceTransform().type() == QTransform::TxProject)
                            reach.reset();
                        else
                            *reach &= painter.deviceTransform().mapRect(c.path.controlPointRect());
                    }
                } else if constexpr (std::is_same_v<T, FillPath>) {
                    if (!mayReach(painter, reach, c.path.controlPointRect()))
                        return;
                    const auto mode = painter.compositionMode();
                    // A shape's outline stroked straight after its fill (a card's border) comes
                    // from one copy with it.
                    const auto* outline =
                        index < m_commands.size() && c.blend == QPainter::CompositionMode_SourceOver
                            ? std::get_if<StrokePath>(&m_commands[index])
                            : nullptr;
                    if (outline && SlicedPathCache::forThisThread().fillThenStroke(
                                       painter, c.path, c.brush, outline->path, outline->pen)) {
                        ++index;
                        return;
                    }
                    painter.setCompositionMode(c.blend);
                    const QBrush brush = sameThreadBrush(c.brush, painter);
                    if (!fillRectangle(painter, c.path, brush) &&
                        !SlicedPathCache::forThisThread().fill(painter, c.path, c.brush))
                        painter.fillPath(c.path, brush);
                    painter.setCompositionMode(mode);
                } else if constexpr (std::is_same_v<T, StrokePath>) {
                    if (!mayReach(painter, reach, strokeReach(c.path, c.pen)))
                        return;
                    if (!SlicedPathCache::forThisThread().stroke(painter, c.path, c.pen))
                        painter.strokePath(c.path, sameThreadPen(c.pen, painter));
                } else if constexpr (std::is_same_v<T, DrawImage>) {
                    if (mayReach(painter, reach, c.target))
                        drawImage(painter, c);
                } else if constexpr (std::is_same_v<T, DrawShadow>) {
                    if (mayReachDevice(painter, reach, shadowReach(c, painter.deviceTransform())))
                        drawShadow(painter, c, *this, index);
                } else if constexpr (std::is_same_v<T, DrawGlyphRun>) {
                    if (!mayReach(painter, reach, glyphReach(c)))
                        return;
                    painter.setPen(c.color);
                    painter.drawGlyphRun(c.origin, c.glyphs);
                } else if constexpr (std::is_same_v<T, DrawPicture>) {
                    if (c.picture && mayReach(painter, reach, c.picture->bounds()) &&
                        !(c.repeated &&
                          PictureRasterCache::forThisThread().draw(painter, c.picture))) {
                        painter.save();
                        c.picture->replayWithin(painter, reach);
                        painter.restore();
                    }
                }
            },
            command);
        if (depth < 0)
            return index;
    }
    // An unbalanced list must not leak its state into whoever replays after it.
    for (; depth > 0; --depth)
        painter.restore();
    return index;
}

bool DisplayList::blursGroups() const
{
    if (!m_blursGroups)
        m_blursGroups =
            std::any_of(m_commands.begin(), m_commands.end(), [](const Command& command) {
                if (const auto* layer = std::get_if<SaveLayer>(&command))
                    return layer->blurSigma > 0.0;
                const auto* drawn = std::get_if<DrawPicture>(&command);
                return drawn && drawn->picture && drawn->picture->blursGroups();
            });
    return *m_blursGroups;
}

QRectF DisplayList::bounds() const
{
    if (m_bounds)
        return *m_bounds;
    struct State {
        QTransform matrix;
        std::optional<QRectF> clip;
    };
    std::vector<State> stack{State{}};
    QRectF united;
    const auto addMapped = [&](QRectF drawn) {
        const State& state = stack.back();
        if (state.clip)
            drawn &= *state.clip;
        if (!drawn.isEmpty())
            united |= drawn;
    };
    const auto add = [&](const QRectF& local) { addMapped(stack.back().matrix.mapRect(local)); };
    const auto clipTo = [&](const QRectF& local) {
        State& state = stack.back();
        const QRectF shape = state.matrix.mapRect(local);
        state.clip = state.clip ? (*state.clip & shape) : shape;
    };
    for (const Command& command : m_commands) {
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, Save>) {
                    stack.push_back(stack.back());
                } else if constexpr (std::is_same_v<T, SaveLayer>) {
                    // Nothing inside a group reaches past its bounds.
                    stack.push_back(stack.back());
                    clipTo(c.bounds);
                } else if constexpr (std::is_same_v<T, Restore>) {
                    if (stack.size() > 1)
                        stack.pop_back();
                } else if constexpr (std::is_same_v<T, Transform>) {
                    stack.back().matrix = c.matrix * stack.back().matrix;
                } else if constexpr (std::is_same_v<T, ClipPath>) {
                    clipTo(c.path.boundingRect());
                } else if constexpr (std::is_same_v<T, FillPath>) {
                    add(c.path.boundingRect());
                } else if constexpr (std::is_same_v<T, StrokePath>) {
                    add(strokeBounds(c.path, c.pen));
                } else if constexpr (std::is_same_v<T, DrawImage>) {
                    add(c.target);
                } else if constexpr (std::is_same_v<T, DrawShadow>) {
                    addMapped(shadowReach(c, stack.back().matrix));
                } else if constexpr (std::is_same_v<T, DrawGlyphRun>) {
                    add(c.glyphs.boundingRect().translated(c.origin));
                } else if constexpr (std::is_same_v<T, DrawPicture>) {
                    if (c.picture)
                        add(c.picture->bounds());
                }
            },
            command);
    }
    m_bounds = united;
    return united;
}

std::size_t DisplayList::skipLevel(std::size_t begin) const
{
    int depth = 0;
    for (std::size_t index = begin; index < m_commands.size(); ++index) {
        const Command& command = m_commands[index];
        if (std::holds_alternative<Save>(command) || std::holds_alternative<SaveLayer>(command))
            ++depth;
        else if (std::holds_alternative<Restore>(command) && --depth < 0)
            return index + 1;
    }
    return m_commands.size();
}

} // namespace toolkit
