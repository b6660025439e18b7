/*
 * Paints its child in up to two pieces split at the lens: the plain child outside the outline, and
 * an enlarged, accent-coloured child inside it. The render box listens to the springs for lens,
 * jelly, lift and lean, and each change only requests a repaint, during which the current values
 * are read afresh. Springs are held weakly, so the box neither keeps them alive nor relies on them
 * outliving it. New values arrive through setValues, which moves the listeners over when the
 * springs differ.
 */
#include "lumiq_ui/chrome/navigation_dock_lens_tint.h"

#include "lumiq_ui/chrome/navigation_dock_geometry.h"
#include "lumiq_ui/shapes/superellipse_shape.h"

#include "toolkit/painting/color_matrix.h"
#include "toolkit/painting/shape_border.h"
#include "toolkit/rendering/painting_context.h"

namespace lumiq {
namespace {

// How much larger the content under a fully lifted lens is drawn.
constexpr double kLensMagnification = 0.16;
// The lens must overlap an item by more than this on either side before it tints it.
constexpr double kTintMargin = 4.0;

// A spring that is gone or was never set reads as 0, which means no lift, lean or squash.
double valueOf(const std::weak_ptr<Spring>& spring)
{
    const std::shared_ptr<Spring> held = spring.lock();
    return held ? held->value() : 0.0;
}

bool sameSpring(const std::weak_ptr<Spring>& a, const std::weak_ptr<Spring>& b)
{
    // Ownership is compared instead of locked pointers, because locking would make two different
    // expired springs look equal, both being null.
    return !a.owner_before(b) && !b.owner_before(a);
}

// Source-in with the accent: every pixel keeps its coverage and takes the accent's colour.
toolkit::ColorMatrix accentMatrix(toolkit::Color accent)
{
    // Four rows of five, one per output channel, the fifth column being a constant that is added.
    // The colour rows ignore the source and yield the accent; the last row scales source alpha by
    // the accent's opacity, so a pixel at alpha 0.5 under an accent of opacity 0.5 ends at 0.25.
    toolkit::ColorMatrix matrix;
    matrix.values = {0,
                     0,
                     0,
                     0,
                     double(accent.red()), //
                     0,
                     0,
                     0,
                     0,
                     double(accent.green()), //
                     0,
                     0,
                     0,
                     0,
                     double(accent.blue()), //
                     0,
                     0,
                     0,
                     accent.opacity(),
                     0};
    return matrix;
}

} // namespace

// Equality means the same spring objects, not equal positions, since it decides whether listeners
// have to move.
bool LensTintMotion::operator==(const LensTintMotion& other) const
{
    return sameSpring(lens, other.lens) && sameSpring(jelly, other.jelly) &&
           sameSpring(lift, other.lift) && sameSpring(lean, other.lean);
}

RenderLensTint::RenderLensTint(LensTintValues values) : m_values(std::move(values))
{
    subscribe();
}

RenderLensTint::~RenderLensTint()
{
    // The listeners capture this box, so they must be gone before it is, as the springs may live
    // on.
    unsubscribe();
}

void RenderLensTint::setValues(LensTintValues values)
{
    // Both flags are worked out before the values are moved in, while old and new can still be
    // compared.
    const bool resubscribe = !(values.motion == m_values.motion);
    const bool repaint = resubscribe || values.part != m_values.part ||
                         values.lensWidth != m_values.lensWidth || values.index != m_values.index ||
                         values.accent != m_values.accent || values.direction != m_values.direction;
    if (resubscribe)
        unsubscribe();
    m_values = std::move(values);
    // This has to follow the assignment, because subscribe reads the springs from m_values.
    if (resubscribe)
        subscribe();
    if (repaint)
        markNeedsPaint();
}

void RenderLensTint::subscribe()
{
    const LensTintMotion& motion = m_values.motion;
    for (const std::weak_ptr<Spring>& slot :
         {motion.lens, motion.jelly, motion.lift, motion.lean}) {
        // The spring is stored beside its listener id, so removal goes to the spring that issued
        // the id even after m_values has changed.
        if (const std::shared_ptr<Spring> spring = slot.lock())
            m_subscriptions.push_back({slot, spring->addListener([this] { markNeedsPaint(); })});
    }
}

void RenderLensTint::unsubscribe()
{
    for (const Subscription& subscription : m_subscriptions) {
        if (const std::shared_ptr<Spring> spring = subscription.spring.lock())
            spring->removeListener(subscription.id);
    }
    m_subscriptions.clear();
}

double RenderLensTint::leanShift() const
{
    // The lean is a share of the item's width: 0.1 on an 80 px item shifts it 8 px towards the
    // trailing edge.
    const double shift = valueOf(m_values.motion.lean) * size().width();
    return m_values.direction == toolkit::TextDirection::RightToLeft ? -shift : shift;
}

QRectF RenderLensTint::lensRect() const
{
    const QSizeF box = size();
    // The item poses as slot 0 of a dock without inset whose pitch is its own width, so the lens
    // position is taken relative to its index. For item 2, 80 px wide, a resting 88 px lens at 2.5
    // spans 36 to 124. Mirrored for right-to-left, it spans -44 to 44.
    const DockSlots item{0.0, m_values.lensWidth, box.width()};
    QRectF lens = item.lensRect(box.height(), valueOf(m_values.motion.lens) - m_values.index,
                                valueOf(m_values.motion.lift), valueOf(m_values.motion.jelly));
    if (m_values.direction == toolkit::TextDirection::RightToLeft)
        lens.moveLeft(box.width() - lens.right());
    return lens;
}

void RenderLensTint::applyPaintTransform(const toolkit::RenderObject& child,
                                         QTransform& transform) const
{
    // Only the lean is reported, so coordinates mapped through this box follow the shifted child
    // but not the magnification under the lens.
    RenderProxyBox::applyPaintTransform(child, transform);
    transform *= QTransform::fromTranslate(leanShift(), 0);
}

void RenderLensTint::paint(toolkit::PaintingContext& context, QPointF offset)
{
    // Cleared first so that every early return leaves it false.
    m_paintedSplit = false;
    if (!child() || size().isEmpty())
        return;
    const QRectF bounds(QPointF(), size());
    const double shift = leanShift();
    const double scale = 1 + kLensMagnification * valueOf(m_values.motion.lift);
    const QTransform lean = QTransform::fromTranslate(shift, 0);
    // Scaled about the item's centre, then leaned.
    const QTransform magnify =
        QTransform::fromTranslate(-bounds.center().x(), -bounds.center().y()) *
        QTransform::fromScale(scale, scale) *
        QTransform::fromTranslate(bounds.center().x() + shift, bounds.center().y());
    const QRectF leaned = lean.mapRect(bounds);
    const QRectF magnified = magnify.mapRect(bounds);
    const QRectF lens = lensRect();
    // A lens 8 px wider than its slot reaches 4 px into each neighbour; trimming that much leaves
    // it merely touching them, which does not count as an intersection. The trimmed rectangle only
    // decides whether to split; the clips use the full outline.
    const QRectF tinted = lens.adjusted(kTintMargin, 0, -kTintMargin, 0);
    const auto paintThrough = [this](toolkit::PaintingContext& inner, QPointF at,
                                     const QTransform& transform) {
        if (transform.isIdentity())
            inner.paintChild(*child(), at);
        else
            inner.pushTransform(at, transform,
                                [this](toolkit::PaintingContext& moved, QPointF origin) {
                                    moved.paintChild(*child(), origin);
                                });
    };

    // Both rectangles are tested because the enlarged child reaches further: at full lift an 80 px
    // item grows to 92.8 px, 6.4 px past either side. Without an overlap the inside copy draws
    // nothing, and the others draw the plain child whole.
    if (!leaned.intersects(tinted) && !magnified.intersects(tinted)) {
        if (m_values.part != LensPart::Inside)
            paintThrough(context, offset, lean);
        return;
    }
    m_paintedSplit = true;
    const QPainterPath outline = superellipseShape(1000)->outerPath(lens, m_values.direction);
    if (m_values.part != LensPart::Inside) {
        QPainterPath outside;
        // With the odd-even rule the outline cuts a hole in the rectangle. Any part of the outline
        // beyond the rectangle would count as visible instead, so the rectangle has to cover the
        // child both leaned and unleaned, with 2 px to spare.
        outside.setFillRule(Qt::OddEvenFill);
        outside.addRect(leaned.united(bounds).adjusted(-2, -2, 2, 2));
        outside.addPath(outline);
        context.pushClipPath(
            offset, outside, toolkit::ClipBehavior::AntiAlias,
            [&](toolkit::PaintingContext& inner, QPointF at) { paintThrough(inner, at, lean); });
    }
    if (m_values.part == LensPart::Outside)
        return;
    const auto paintTinted = [&](toolkit::PaintingContext& clipped, QPointF at) {
        // The filter encloses the magnified drawing, so the whole child is recoloured as one.
        clipped.pushColorFilter(at, accentMatrix(m_values.accent),
                                [&](toolkit::PaintingContext& inner, QPointF origin) {
                                    paintThrough(inner, origin, magnify);
                                });
    };
    // The copy under a lifted lens sits in the lens's own clip already.
    if (m_values.part == LensPart::Inside)
        paintTinted(context, offset);
    else
        context.pushClipPath(offset, outline, toolkit::ClipBehavior::AntiAlias, paintTinted);
}

std::unique_ptr<toolkit::RenderBox> LensTint::createRenderBox(toolkit::BuildContext&) const
{
    return std::make_unique<RenderLensTint>(m_values);
}

void LensTint::updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const
{
    // The cast relies on the box having come from createRenderBox. Passing unchanged values is
    // cheap, as setValues then requests no repaint.
    static_cast<RenderLensTint&>(box).setValues(m_values);
}

} // namespace lumiq
