#pragma once

#include "toolkit/painting/alignment.h"
#include "toolkit/painting/box_fit.h"
#include "toolkit/rendering/render_proxy_box.h"

namespace toolkit {

// Lays its child out at the size the child wants, unconstrained, and paints and hit-tests it
// scaled by the fit into its own box, placed by the alignment. Its own size is the child's, brought
// within the constraints with the child's proportions kept as long as they allow; with
// `BoxFit::ScaleDown` it is never larger than the child. A child drawn past the box is cut at it.
class RenderFittedBox final : public RenderProxyBox {
public:
    explicit RenderFittedBox(BoxFit fit = BoxFit::Contain, Alignment alignment = Alignment::center)
        : m_fit(fit), m_alignment(alignment)
    {}

    void setFit(BoxFit fit);
    void setAlignment(Alignment alignment);
    // The transform from the child's coordinates to this box's.
    [[nodiscard]] QTransform childTransform() const;

    void paint(PaintingContext& context, QPointF offset) override;
    void applyPaintTransform(const RenderObject& child, QTransform& transform) const override;

protected:
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;
    void performLayout() override;
    bool hitTestChildren(HitTestResult& result, QPointF position) override;

private:
    [[nodiscard]] QSizeF sizeFor(const BoxConstraints& constraints, QSizeF natural) const;
    [[nodiscard]] QRectF drawnRect() const;

    BoxFit m_fit;
    Alignment m_alignment;
};

} // namespace toolkit
