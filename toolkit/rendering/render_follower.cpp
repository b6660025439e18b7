/*
 * Lays the child out under loosened constraints but leaves its place open until it is needed. Both
 * paint() and hitTest() go through follow() first, which sets the child's offset anew and turns
 * them away when there is no target.
 */
#include "toolkit/rendering/render_follower.h"

namespace toolkit {

RenderFollower::RenderFollower(Target target, QPointF targetOffset)
    : m_target(std::move(target)), m_targetOffset(targetOffset)
{}

void RenderFollower::setTarget(Target target)
{
    // Two std::function values cannot be compared, so a new target repaints without an equality
    // check.
    m_target = std::move(target);
    markNeedsPaint();
}

void RenderFollower::setTargetOffset(QPointF offset)
{
    if (offset == m_targetOffset)
        return;
    m_targetOffset = offset;
    markNeedsPaint();
}

QSizeF RenderFollower::computeDryLayout(const BoxConstraints& constraints)
{
    return child() ? child()->dryLayout(constraints.loosen()) : constraints.smallest();
}

void RenderFollower::performLayout()
{
    if (!child()) {
        setSize(constraints().smallest());
        return;
    }
    child()->layout(constraints().loosen(), ParentUsesSize::Yes);
    setSize(constraints().constrain(child()->size()));
}

bool RenderFollower::follow()
{
    const RenderBox* target = m_target ? m_target() : nullptr;
    if (!child() || !target || !target->isAttached() || !target->hasSize())
        return false;
    // Both points are mapped into the root's coordinates and subtracted: a target point at (120,
    // 40) and this box at (100, 10) give the child the offset (20, 30).
    const QPointF point = target->transformTo(nullptr).map(m_targetOffset);
    const QPointF origin = transformTo(nullptr).map(QPointF());
    setChildOffset(point - origin);
    return true;
}

bool RenderFollower::hitTest(HitTestResult& result, QPointF position)
{
    return follow() && hitTestChildren(result, position);
}

void RenderFollower::paint(PaintingContext& context, QPointF offset)
{
    if (follow())
        RenderShiftedBox::paint(context, offset);
}

} // namespace toolkit
