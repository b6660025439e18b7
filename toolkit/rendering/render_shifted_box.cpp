#include "toolkit/rendering/render_shifted_box.h"

#include "toolkit/rendering/painting_context.h"

namespace toolkit {

void RenderShiftedBox::setChild(RenderBox* child)
{
    if (child == m_child)
        return;
    if (m_child)
        dropChild(*m_child);
    m_child = child;
    if (m_child)
        adoptChild(*m_child);
}

void RenderShiftedBox::visitChildren(const std::function<void(RenderBox&)>& visitor)
{
    if (m_child)
        visitor(*m_child);
}

void RenderShiftedBox::setChildren(const std::vector<RenderBox*>& children)
{
    setChild(children.empty() ? nullptr : children.front());
}

QPointF RenderShiftedBox::childOffset() const
{
    return m_child ? m_child->parentData()->offset : QPointF();
}

void RenderShiftedBox::setChildOffset(QPointF offset)
{
    if (m_child)
        m_child->parentData()->offset = offset;
}

std::optional<double> RenderShiftedBox::computeDistanceToBaseline()
{
    if (!m_child)
        return std::nullopt;
    const auto baseline = m_child->distanceToBaseline();
    if (!baseline)
        return std::nullopt;
    return *baseline + childOffset().y();
}

void RenderShiftedBox::paint(PaintingContext& context, QPointF offset)
{
    if (m_child)
        context.paintChild(*m_child, offset + childOffset());
}

bool RenderShiftedBox::hitTestChildren(HitTestResult& result, QPointF position)
{
    return m_child && m_child->hitTest(result, position - childOffset());
}

} // namespace toolkit
