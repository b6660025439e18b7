/*
 * Walks a layer tree depth first and re-draws into a canvas the pictures that reach an area,
 * stopping at a chosen layer. Each container entered pushes a matrix and a waiting record, and
 * leave pops both; the records touch the canvas only when drawPicture applies them, outermost
 * first, after any folded cover. What goes to the canvas is described in the drawn list in the
 * same order, so a new canvas call here needs a matching record.
 */
#include "toolkit/painting/layer_replay.h"

#include "toolkit/painting/picture_layer.h"

#include <cmath>

namespace toolkit {

namespace {

// Tags that keep the kinds of values of a drawn list apart.
enum class DrawnTag { Transform = 1, Effect, Clip, Picture, Cover, Restore };

// Pictures are tested with an allowance, since what they draw near their bounds (anti-aliased
// edges, glyph overhangs) may still reach into the area.
constexpr double kPictureAllowance = 64.0;

// Collects the containers above target, from included and target not; they are added on the way
// back, so a failed search adds nothing.
bool findPath(const Layer& from, const Layer& target, std::unordered_set<const Layer*>& path)
{
    const auto* container = dynamic_cast<const ContainerLayer*>(&from);
    if (!container)
        return false;
    for (const auto& child : container->children()) {
        if (child.get() == &target || findPath(*child, target, path)) {
            path.insert(&from);
            return true;
        }
    }
    return false;
}

// Source-over for colours that are not premultiplied, hence the division by the joint alpha. White
// at alpha 0.5 over opaque black gives a = 0.5, b = 0.5 and alpha = 1, so each channel is 0.5.
QColor blendOver(QColor top, QColor below)
{
    const double a = top.alphaF();
    const double b = below.alphaF() * (1.0 - a);
    const double alpha = a + b;
    if (alpha <= 0.0)
        return QColor(0, 0, 0, 0);
    const auto mix = [&](double over, double under) { return (over * a + under * b) / alpha; };
    return QColor::fromRgbF(float(mix(top.redF(), below.redF())),
                            float(mix(top.greenF(), below.greenF())),
                            float(mix(top.blueF(), below.blueF())), float(alpha));
}

} // namespace

// Both matrix stacks start with the root matrix, so back() is valid before a container is entered.
// They read m_scope, which must stay declared ahead of them.
LayerReplay::LayerReplay(Canvas& canvas, std::vector<Drawn>& drawn, Scope scope,
                         Intercept intercept)
    : m_canvas(canvas), m_drawn(drawn), m_scope(std::move(scope)),
      m_intercept(std::move(intercept)), m_matrices{m_scope.rootMatrix}, m_appliedMatrices{
                                                                             m_scope.rootMatrix}
{
    if (m_scope.root && m_scope.stop)
        findPath(*m_scope.root, *m_scope.stop, m_path);
}

void LayerReplay::run()
{
    if (!m_scope.root || m_stopped)
        return;
    // The root is only read; it is handed on as shared because intercepts keep what they see.
    visit(std::const_pointer_cast<Layer>(m_scope.root), true);
}

bool LayerReplay::reaches(const QRectF& rect) const
{
    return matrix().mapRect(rect).intersects(m_scope.area);
}

void LayerReplay::visit(const std::shared_ptr<Layer>& layer, bool isRoot)
{
    const auto* container = dynamic_cast<const ContainerLayer*>(layer.get());
    if (!container || !enter(*layer, isRoot))
        return;
    for (const auto& child : container->children()) {
        if (child.get() == m_scope.stop)
            m_stopped = true;
        // Once a nested visit has met the stop, this ends the loops of the containers around it
        // too; leave still runs for each, which keeps the canvas's saves balanced.
        if (m_stopped)
            break;
        if (m_intercept && m_intercept(child, *this))
            continue;
        if (const auto* picture = dynamic_cast<const PictureLayer*>(child.get())) {
            const QRectF bounds = picture->displayList().bounds();
            // Null bounds are ruled out first: widened by the allowance they would be 128 units
            // across and could pass the test.
            if (!bounds.isNull() && reaches(bounds.adjusted(-kPictureAllowance, -kPictureAllowance,
                                                            kPictureAllowance, kPictureAllowance)))
                drawPicture(std::shared_ptr<const DisplayList>(child, &picture->displayList()));
            continue;
        }
        visit(child, false);
    }
    leave();
}

bool LayerReplay::enter(const Layer& layer, bool isRoot)
{
    const std::optional<QTransform> own = layer.ownTransform();
    const QTransform matrix = own ? *own * m_matrices.back() : m_matrices.back();
    // Containers on the way to the stop layer are never passed over: the walk would miss the stop
    // and draw what comes after it.
    if (!isRoot && !m_path.contains(&layer)) {
        // An opacity that rounds to 0 of 255 draws nothing: 0.001 gives 0.255 and is skipped,
        // 0.002 gives 0.51, rounds to 1 and is kept.
        if (std::round(layer.effect().opacity * 255.0) <= 0.0)
            return false;
        const auto clip = layer.clip();
        if (clip && clip->behavior != ClipBehavior::None &&
            !matrix.mapRect(clip->path.boundingRect()).intersects(m_scope.area))
            return false;
    }
    m_matrices.push_back(matrix);
    Waiting waiting;
    waiting.layer = &layer;
    waiting.own = own;
    waiting.isRoot = isRoot;
    m_waiting.push_back(waiting);
    return true;
}

void LayerReplay::leave()
{
    const Waiting done = m_waiting.back();
    m_waiting.pop_back();
    m_matrices.pop_back();
    if (!done.applied)
        return;
    for (int i = 0; i < done.saves; ++i)
        m_canvas.restore();
    // Without this entry a picture drawn inside the group and one drawn after it would leave equal
    // lists.
    record(double(DrawnTag::Restore));
    record(done.saves);
    m_appliedMatrices.pop_back();
}

QRectF LayerReplay::areaIn(const QTransform& matrix) const
{
    bool invertible = false;
    const QTransform inverse = matrix.inverted(&invertible);
    return invertible ? inverse.mapRect(m_scope.area) : QRectF();
}

void LayerReplay::record(const QTransform& matrix)
{
    for (double value : {matrix.m11(), matrix.m12(), matrix.m13(), matrix.m21(), matrix.m22(),
                         matrix.m23(), matrix.m31(), matrix.m32(), matrix.m33()})
        record(value);
}

// Brings the canvas to the container being visited. A container's transform comes first, then its
// effect, then its clip, so the last two work in its children's coordinates and the clip cuts the
// children inside the group.
void LayerReplay::applyWaiting()
{
    for (std::size_t i = 0; i < m_waiting.size(); ++i) {
        Waiting& waiting = m_waiting[i];
        if (waiting.applied)
            continue;
        const QTransform& matrix = m_matrices[i + 1];
        if (waiting.own) {
            m_canvas.save();
            m_canvas.transform(*waiting.own);
            ++waiting.saves;
            record(double(DrawnTag::Transform));
            record(*waiting.own);
        }
        const LayerEffect effect = waiting.isRoot ? LayerEffect{} : waiting.layer->effect();
        if (!(effect == LayerEffect{})) {
            // The group needs to cover the area only, and as far past it as its blur reaches in.
            const double spread = 3.0 * effect.blurSigma;
            DisplayList::SaveLayer group;
            group.bounds = areaIn(matrix).adjusted(-spread, -spread, spread, spread);
            group.opacity = effect.opacity;
            group.colorMatrix = effect.colorMatrix;
            group.blurSigma = effect.blurSigma;
            m_canvas.saveLayer(std::move(group));
            ++waiting.saves;
            record(double(DrawnTag::Effect));
            record(effect.opacity);
            record(effect.blurSigma);
            if (effect.colorMatrix)
                for (double value : effect.colorMatrix->values)
                    record(value);
        }
        if (const auto clip = waiting.layer->clip(); clip && clip->behavior != ClipBehavior::None) {
            m_canvas.save();
            m_canvas.clipPath(clip->path);
            ++waiting.saves;
            record(double(DrawnTag::Clip));
            record(double(clip->behavior));
            record(double(clip->path.fillRule()));
            for (int e = 0; e < clip->path.elementCount(); ++e) {
                const QPainterPath::Element element = clip->path.elementAt(e);
                record(double(element.type));
                record(element.x);
                record(element.y);
            }
        }
        waiting.applied = true;
        m_appliedMatrices.push_back(matrix);
    }
}

void LayerReplay::paintPendingCover()
{
    if (!m_pendingCover)
        return;
    const QColor cover = *m_pendingCover;
    m_pendingCover.reset();
    // Every clip and transform applied so far holds the whole area (that is what allowed the
    // fold), so filling the area where the canvas stands covers exactly it.
    QRectF area = areaIn(m_appliedMatrices.back());
    m_canvas.fillRect(area.adjusted(-1, -1, 1, 1), Color(cover.rgba()));
    record(double(DrawnTag::Cover));
    for (double value : {cover.redF(), cover.greenF(), cover.blueF(), cover.alphaF()})
        record(value);
}

void LayerReplay::drawPicture(std::shared_ptr<const DisplayList> picture)
{
    // The cover lies beneath the picture and must be painted before the waiting containers are
    // applied: they may include a group entered after it was folded.
    paintPendingCover();
    applyWaiting();
    // A picture drawn off the pixel grid of the target would blur every edge in it.
    const QTransform& m = matrix();
    const double s = m_scope.scale;
    QPointF shift;
    // The shift moves the origin to a whole target pixel and is divided back into the picture's
    // units. With s = 2, m11 = 1 and dx = 10.3 the origin is at 20.6; it rounds to 21, so the
    // shift is 0.4 / 2 = 0.2. Rotated pictures are left unsnapped.
    if (m.type() <= QTransform::TxScale) {
        if (m.m11() != 0.0)
            shift.setX((std::round(m.dx() * s) - m.dx() * s) / (m.m11() * s));
        if (m.m22() != 0.0)
            shift.setY((std::round(m.dy() * s) - m.dy() * s) / (m.m22() * s));
    }
    const bool shifted = !shift.isNull();
    if (shifted) {
        m_canvas.save();
        m_canvas.translate(shift);
    }
    m_canvas.drawPicture(picture);
    if (shifted)
        m_canvas.restore();
    record(double(DrawnTag::Picture));
    record(shift.x());
    record(shift.y());
    // Holding the pointer keeps the picture alive as long as the list, so its address cannot pass
    // to a new picture that would then compare equal.
    m_drawn.emplace_back(std::move(picture));
}

bool LayerReplay::canFoldCover(const QRectF& rect) const
{
    const QTransform& m = matrix();
    // Under rotation mapRect gives the bounding box, which may hold the area where the turned
    // rectangle does not.
    if (m.type() > QTransform::TxScale || !m.mapRect(rect).contains(m_scope.area))
        return false;
    for (std::size_t i = 0; i < m_waiting.size(); ++i) {
        const Waiting& waiting = m_waiting[i];
        if (!waiting.isRoot && waiting.layer->effect().isolates())
            return false;
        const auto clip = waiting.layer->clip();
        if (clip && clip->behavior != ClipBehavior::None &&
            !m_matrices[i + 1].mapRect(clip->path.boundingRect()).contains(m_scope.area))
            return false;
    }
    return true;
}

void LayerReplay::foldCover(QColor color)
{
    m_pendingCover = m_pendingCover ? blendOver(color, *m_pendingCover) : color;
}

// A cover still pending when run ends is never painted; the caller has to fetch it here.
QColor LayerReplay::pendingCover() const
{
    return m_pendingCover.value_or(QColor(0, 0, 0, 0));
}

QImage replayBeneath(const std::shared_ptr<const Layer>& root, const Layer& layer,
                     const QRectF& area, double scale)
{
    // Rounded up so that a part pixel at the far edge is kept: 10.2 units at scale 1.5 are 15.3
    // pixels and give 16.
    const QSize size(int(std::ceil(area.width() * scale)), int(std::ceil(area.height() * scale)));
    if (size.isEmpty() || !root)
        return {};
    auto list = std::make_shared<DisplayList>();
    Canvas canvas(*list);
    QTransform toImage;
    toImage.scale(scale, scale);
    // QTransform applies the latest call first: with left 10 and scale 2, x = 15 becomes 5, then
    // pixel 10.
    toImage.translate(-area.left(), -area.top());
    canvas.transform(toImage);
    std::vector<LayerReplay::Drawn> drawn;
    LayerReplay::Scope scope;
    scope.root = root;
    scope.stop = &layer;
    scope.area = area;
    scope.scale = scale;
    LayerReplay(canvas, drawn, std::move(scope)).run();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    list->replay(painter);
    return image;
}

} // namespace toolkit
