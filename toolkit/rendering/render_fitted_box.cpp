/*
 * Lays the child out without constraints and then maps it into this box by one transform made of a
 * scale and an offset. Layout picks the box size from the child's natural size; painting, hit
 * testing and coordinate mapping all derive from childTransform, so they agree on where the child
 * appears. The transform is computed on demand from the current sizes, fit and alignment, and
 * nothing caches it.
 */
#include "toolkit/rendering/render_fitted_box.h"

#include "toolkit/rendering/painting_context.h"

#include <QPainterPath>

namespace toolkit {
namespace {

// The child's size brought within the constraints, keeping its width-to-height ratio for as long
// as they allow.
QSizeF constrainKeepingRatio(const BoxConstraints& constraints, QSizeF size)
{
    if (constraints.isTight())
        return constraints.smallest();
    // The ratio below would divide by zero for an empty side.
    if (size.width() <= 0 || size.height() <= 0)
        return constraints.constrain(size);
    const double ratio = size.width() / size.height();
    double width = size.width();
    double height = size.height();
    // A 200 by 100 child under a maximum of 100 by 100 becomes 100 by 50. If the minimum height is
    // 80, it then grows to 160 by 80, and the final constrain cuts it to 100 by 80, giving up the
    // ratio.
    if (width > constraints.maxWidth) {
        width = constraints.maxWidth;
        height = width / ratio;
    }
    if (height > constraints.maxHeight) {
        height = constraints.maxHeight;
        width = height * ratio;
    }
    if (width < constraints.minWidth) {
        width = constraints.minWidth;
        height = width / ratio;
    }
    if (height < constraints.minHeight) {
        height = constraints.minHeight;
        width = height * ratio;
    }
    return constraints.constrain({width, height});
}

} // namespace

void RenderFittedBox::setFit(BoxFit fit)
{
    if (fit == m_fit)
        return;
    m_fit = fit;
    markNeedsLayout();
}

void RenderFittedBox::setAlignment(Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    // The alignment moves the child within the box but does not enter sizeFor, so the layout
    // stands.
    markNeedsPaint();
}

QSizeF RenderFittedBox::sizeFor(const BoxConstraints& constraints, QSizeF natural) const
{
    // Loosening drops the minimum, so the child's size is not scaled up to meet it. A 40 by 20
    // child with minimum 100 by 100 stays 40 by 20 until the outer constrain makes the box 100 by
    // 100.
    if (m_fit == BoxFit::ScaleDown)
        return constraints.constrain(constrainKeepingRatio(constraints.loosen(), natural));
    return constrainKeepingRatio(constraints, natural);
}

QSizeF RenderFittedBox::computeDryLayout(const BoxConstraints& constraints)
{
    if (!child())
        return constraints.smallest();
    return sizeFor(constraints, child()->dryLayout(BoxConstraints{}));
}

void RenderFittedBox::performLayout()
{
    if (!child()) {
        setSize(constraints().smallest());
        return;
    }
    child()->layout(BoxConstraints{}, ParentUsesSize::Yes);
    setSize(sizeFor(constraints(), child()->size()));
}

QRectF RenderFittedBox::drawnRect() const
{
    const QSizeF drawn = fittedSize(m_fit, child()->size(), size());
    return {m_alignment.inscribe(size(), drawn), drawn};
}

QTransform RenderFittedBox::childTransform() const
{
    // An empty child would mean dividing by zero, so it gets the identity.
    if (!child() || child()->size().isEmpty())
        return {};
    const QRectF drawn = drawnRect();
    const QSizeF natural = child()->size();
    // Scales first and then moves: a 50 by 50 child drawn as 100 by 100 at (20, 0) maps its point
    // (10, 10) to (40, 20).
    return QTransform(drawn.width() / natural.width(), 0, 0, drawn.height() / natural.height(),
                      drawn.left(), drawn.top());
}

void RenderFittedBox::paint(PaintingContext& context, QPointF offset)
{
    if (!child() || child()->size().isEmpty() || size().isEmpty())
        return;
    const auto paintScaled = [this](PaintingContext& scaled, QPointF at) {
        const QTransform transform = childTransform();
        // A child that is only moved paints in place, as crisp as it would be without the box.
        if (transform.type() <= QTransform::TxTranslate) {
            scaled.paintChild(*child(), at + QPointF(transform.dx(), transform.dy()));
            return;
        }
        scaled.pushTransform(at, transform, [this](PaintingContext& inner, QPointF origin) {
            inner.paintChild(*child(), origin);
        });
    };
    const QRectF box(QPointF(), size());
    // The clip is pushed just when the drawn child leaves the box.
    if (box.contains(drawnRect())) {
        paintScaled(context, offset);
        return;
    }
    QPainterPath clip;
    clip.addRect(box);
    context.pushClipPath(offset, clip, ClipBehavior::HardEdge, paintScaled);
}

void RenderFittedBox::applyPaintTransform(const RenderObject& child, QTransform& transform) const
{
    RenderProxyBox::applyPaintTransform(child, transform);
    transform *= childTransform();
}

bool RenderFittedBox::hitTestChildren(HitTestResult& result, QPointF position)
{
    // What is cut off outside the box must not take the pointer either.
    if (!child() || !QRectF(QPointF(), size()).contains(position))
        return false;
    bool invertible = false;
    const QTransform inverse = childTransform().inverted(&invertible);
    // A child drawn with zero width or height has no inverse and cannot be hit.
    return invertible && RenderProxyBox::hitTestChildren(result, inverse.map(position));
}

} // namespace toolkit
