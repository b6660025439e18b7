#include "toolkit/rendering/render_proxy_box.h"

#include "toolkit/rendering/painting_context.h"

namespace toolkit {

void RenderProxyBox::setChild(RenderBox* child)
{
    if (child == m_child)
        return;
    if (m_child)
        dropChild(*m_child);
    m_child = child;
    if (m_child)
        adoptChild(*m_child);
}

void RenderProxyBox::visitChildren(const std::function<void(RenderBox&)>& visitor)
{
    if (m_child)
        visitor(*m_child);
}

void RenderProxyBox::setChildren(const std::vector<RenderBox*>& children)
{
    setChild(children.empty() ? nullptr : children.front());
}

QSizeF RenderProxyBox::computeDryLayout(const BoxConstraints& constraints)
{
    return m_child ? m_child->dryLayout(constraints) : constraints.smallest();
}

void RenderProxyBox::performLayout()
{
    if (!m_child) {
        setSize(constraints().smallest());
        return;
    }
    m_child->layout(constraints(), ParentUsesSize::Yes);
    setSize(m_child->size());
}

double RenderProxyBox::computeMinIntrinsicWidth(double height)
{
    return m_child ? m_child->minIntrinsicWidth(height) : 0.0;
}

double RenderProxyBox::computeMaxIntrinsicWidth(double height)
{
    return m_child ? m_child->maxIntrinsicWidth(height) : 0.0;
}

double RenderProxyBox::computeMinIntrinsicHeight(double width)
{
    return m_child ? m_child->minIntrinsicHeight(width) : 0.0;
}

double RenderProxyBox::computeMaxIntrinsicHeight(double width)
{
    return m_child ? m_child->maxIntrinsicHeight(width) : 0.0;
}

std::optional<double> RenderProxyBox::computeDistanceToBaseline()
{
    return m_child ? m_child->distanceToBaseline() : std::nullopt;
}

void RenderProxyBox::paint(PaintingContext& context, QPointF offset)
{
    if (m_child)
        context.paintChild(*m_child, offset);
}

bool RenderProxyBox::hitTestChildren(HitTestResult& result, QPointF position)
{
    return m_child && m_child->hitTest(result, position);
}

} // namespace toolkit
