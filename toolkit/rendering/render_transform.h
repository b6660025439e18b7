#pragma once

#include "toolkit/painting/alignment.h"
#include "toolkit/rendering/render_proxy_box.h"

namespace toolkit {

// Paints and hit-tests its child through a transform about an origin given as an alignment of
// its own box (the centre by default). Layout is unaffected.
class RenderTransform final : public RenderProxyBox {
public:
    explicit RenderTransform(QTransform transform, Alignment origin = Alignment::center)
        : m_transform(transform), m_origin(origin)
    {}

    void setTransform(const QTransform& transform);
    void setOrigin(Alignment origin);
    // The transform from the child's coordinates to this box's.
    [[nodiscard]] QTransform effectiveTransform() const;

    void paint(PaintingContext& context, QPointF offset) override;
    void applyPaintTransform(const RenderObject& child, QTransform& transform) const override;

protected:
    bool hitTestChildren(HitTestResult& result, QPointF position) override;

private:
    QTransform m_transform;
    Alignment m_origin;
};

} // namespace toolkit
