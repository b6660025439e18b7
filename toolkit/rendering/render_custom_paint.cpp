/*
 * Draws up to two painters around a child: the background painter, then the child through the
 * proxy base, then the foreground painter. Both setters and the constructor go through one replace
 * step, which decides whether to repaint and which listenable to follow. When that listenable
 * notifies, the box repaints without a new layout. The preferred size matters just while there is
 * no child.
 */
#include "toolkit/rendering/render_custom_paint.h"

#include "toolkit/foundation/dynamic_type.h"
#include "toolkit/rendering/painting_context.h"

namespace toolkit {

RenderCustomPaint::RenderCustomPaint(std::shared_ptr<const CustomPainter> painter,
                                     std::shared_ptr<const CustomPainter> foregroundPainter,
                                     QSizeF preferredSize)
    : m_preferredSize(preferredSize)
{
    // Both slots are still null here, so a non-null painter gets subscribed and marks the box for
    // paint, while a null one returns at once.
    replace(m_painter, std::move(painter), m_painterSubscription);
    replace(m_foregroundPainter, std::move(foregroundPainter), m_foregroundSubscription);
}

RenderCustomPaint::~RenderCustomPaint() = default;

void RenderCustomPaint::setPainter(std::shared_ptr<const CustomPainter> painter)
{
    replace(m_painter, std::move(painter), m_painterSubscription);
}

void RenderCustomPaint::setForegroundPainter(std::shared_ptr<const CustomPainter> painter)
{
    replace(m_foregroundPainter, std::move(painter), m_foregroundSubscription);
}

void RenderCustomPaint::replace(std::shared_ptr<const CustomPainter>& slot,
                                std::shared_ptr<const CustomPainter> next,
                                ListenerSubscription& subscription)
{
    if (slot == next)
        return;
    // The null tests come first because the later terms dereference both painters. The type test
    // precedes shouldRepaint, so a painter is compared just with one of its own dynamic type.
    const bool repaint =
        !slot || !next || !sameDynamicType(*slot, *next) || next->shouldRepaint(*slot);
    // Two painters that share a listenable keep the existing subscription, even though the slot
    // changes.
    const bool sameSource = slot && next && slot->repaint() == next->repaint();
    slot = std::move(next);
    if (!sameSource) {
        subscription.reset();
        if (slot && slot->repaint())
            subscription = ListenerSubscription(*slot->repaint(), [this] { markNeedsPaint(); });
    }
    if (repaint)
        markNeedsPaint();
}

void RenderCustomPaint::setPreferredSize(QSizeF size)
{
    if (size == m_preferredSize)
        return;
    m_preferredSize = size;
    markNeedsLayout();
}

QSizeF RenderCustomPaint::computeDryLayout(const BoxConstraints& constraints)
{
    // Must make the same choice as performLayout, or the dry size and the real size would differ.
    return child() ? child()->dryLayout(constraints) : constraints.constrain(m_preferredSize);
}

void RenderCustomPaint::performLayout()
{
    if (child())
        RenderProxyBox::performLayout();
    else
        setSize(constraints().constrain(m_preferredSize));
}

void RenderCustomPaint::paintWith(const CustomPainter& painter, PaintingContext& context,
                                  QPointF offset)
{
    Canvas& canvas = context.canvas();
    canvas.save();
    // The painter draws with this box's top left corner as its origin; save and restore keep the
    // shift from reaching what is painted next.
    canvas.translate(offset);
    painter.paint(canvas, size());
    canvas.restore();
}

void RenderCustomPaint::paint(PaintingContext& context, QPointF offset)
{
    if (m_painter)
        paintWith(*m_painter, context, offset);
    RenderProxyBox::paint(context, offset);
    if (m_foregroundPainter)
        paintWith(*m_foregroundPainter, context, offset);
}

bool RenderCustomPaint::hitTestSelf(QPointF position)
{
    return (m_painter && m_painter->hitTest(position)) ||
           (m_foregroundPainter && m_foregroundPainter->hitTest(position));
}

} // namespace toolkit
