#include "app/xboard/widgets/xb_fit_text.h"

#include "app/xboard/widgets/xb_emoji_text.h"

#include "toolkit/rendering/painting_context.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>

namespace xbpanel {
namespace {

constexpr toolkit::BoxConstraints kXbUnconstrained{};

double fitScale(const toolkit::BoxConstraints& constraints, QSizeF natural)
{
    double scale = 1.0;
    if (constraints.hasBoundedWidth() && natural.width() > constraints.maxWidth)
        scale = std::min(scale, constraints.maxWidth / natural.width());
    if (constraints.hasBoundedHeight() && natural.height() > constraints.maxHeight)
        scale = std::min(scale, constraints.maxHeight / natural.height());
    return std::max(scale, 0.0);
}

} // namespace

void RenderXbScaleDown::setAlignment(toolkit::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    markNeedsLayout();
}

QSizeF RenderXbScaleDown::computeDryLayout(const toolkit::BoxConstraints& constraints)
{
    if (!child())
        return constraints.smallest();
    const QSizeF natural = child()->dryLayout(kXbUnconstrained);
    return constraints.constrain(natural * fitScale(constraints, natural));
}

void RenderXbScaleDown::performLayout()
{
    if (!child()) {
        setSize(constraints().smallest());
        return;
    }
    child()->layout(kXbUnconstrained, toolkit::ParentUsesSize::Yes);
    const QSizeF natural = child()->size();
    m_scale = fitScale(constraints(), natural);
    const QSizeF shown = natural * m_scale;
    setSize(constraints().constrain(shown));
    m_childOffset = m_alignment.inscribe(size(), shown);
}

QTransform RenderXbScaleDown::childTransform() const
{
    return QTransform(m_scale, 0, 0, m_scale, m_childOffset.x(), m_childOffset.y());
}

void RenderXbScaleDown::paint(toolkit::PaintingContext& context, QPointF offset)
{
    if (!child() || m_scale <= 0)
        return;
    context.pushTransform(
        offset, childTransform(),
        [this](toolkit::PaintingContext& inner, QPointF at) { inner.paintChild(*child(), at); });
}

void RenderXbScaleDown::applyPaintTransform(const toolkit::RenderObject& child,
                                            QTransform& transform) const
{
    RenderProxyBox::applyPaintTransform(child, transform);
    transform *= childTransform();
}

bool RenderXbScaleDown::hitTestChildren(toolkit::HitTestResult& result, QPointF position)
{
    bool invertible = false;
    const QTransform inverse = childTransform().inverted(&invertible);
    return invertible && RenderProxyBox::hitTestChildren(result, inverse.map(position));
}

std::unique_ptr<toolkit::RenderBox> XbScaleDown::createRenderBox(toolkit::BuildContext&) const
{
    return std::make_unique<RenderXbScaleDown>(m_alignment);
}

void XbScaleDown::updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const
{
    static_cast<RenderXbScaleDown&>(box).setAlignment(m_alignment);
}

toolkit::ComponentPtr XbFitText::build(toolkit::BuildContext&) const
{
    toolkit::ComponentPtr text;
    if (m_span) {
        toolkit::TextOptions options;
        options.align = m_options.textAlign;
        options.maxLines = 1;
        options.softWrap = false;
        text = std::make_shared<toolkit::Text>(*m_span, options);
    } else {
        XbEmojiTextOptions options;
        options.style = m_options.style;
        options.textAlign = m_options.textAlign;
        options.maxLines = 1;
        options.softWrap = false;
        text = std::make_shared<XbEmojiText>(m_text, options);
    }
    return std::make_shared<XbScaleDown>(m_options.alignment, std::move(text));
}

} // namespace xbpanel
