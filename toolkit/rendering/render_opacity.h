#pragma once

#include "toolkit/rendering/render_proxy_box.h"

namespace toolkit {

enum class SemanticsWhenTransparent { Dropped, Kept };

// Paints its child as one group at an opacity from 0 to 1; a fully transparent child is not
// painted at all but still takes part in layout and hit testing. It is not announced to
// assistive technology either, unless its semantics are kept while transparent.
class RenderOpacity final : public RenderProxyBox {
public:
    explicit RenderOpacity(double opacity = 1.0) : m_opacity(opacity) {}

    [[nodiscard]] double opacity() const { return m_opacity; }
    void setOpacity(double opacity);
    void setSemanticsWhenTransparent(SemanticsWhenTransparent value)
    {
        if (value == m_semantics)
            return;
        m_semantics = value;
        markNeedsSemanticsUpdate();
    }
    void paint(PaintingContext& context, QPointF offset) override;
    void visitChildrenForSemantics(const std::function<void(RenderObject&)>& visitor) override;

private:
    double m_opacity;
    SemanticsWhenTransparent m_semantics = SemanticsWhenTransparent::Dropped;
};

} // namespace toolkit
