#pragma once

#include "toolkit/rendering/render_proxy_box.h"

namespace toolkit {

// Paints and hit-tests its child shifted by a fraction of its own size (1 = one full width or
// height), without a new layout: a page sliding in moves only at paint time.
class RenderFractionalTranslation final : public RenderProxyBox {
public:
    explicit RenderFractionalTranslation(QPointF translation = {}) : m_translation(translation) {}

    [[nodiscard]] QPointF translation() const { return m_translation; }
    void setTranslation(QPointF translation);
    void paint(PaintingContext& context, QPointF offset) override;
    void applyPaintTransform(const RenderObject& child, QTransform& transform) const override;

protected:
    bool hitTestChildren(HitTestResult& result, QPointF position) override;

private:
    [[nodiscard]] QPointF shift() const;

    QPointF m_translation;
};

} // namespace toolkit
