#pragma once

#include "toolkit/foundation/text_direction.h"
#include "toolkit/painting/clip_path_layer.h"
#include "toolkit/painting/shape_border.h"
#include "toolkit/rendering/render_proxy_box.h"

#include <functional>
#include <memory>

namespace toolkit {

// Clips painting and hit testing of its child to a path computed from its size: a clipper's, a
// shape's outline, or the whole box without either.
class RenderClipPath final : public RenderProxyBox {
public:
    using Clipper = std::function<QPainterPath(QSizeF size)>;

    explicit RenderClipPath(Clipper clipper = {}, ClipBehavior behavior = ClipBehavior::AntiAlias)
        : m_clipper(std::move(clipper)), m_behavior(behavior)
    {}

    // A new clipper always repaints: functions cannot be compared.
    void setClipper(Clipper clipper);
    // Clips to the shape's outline instead of a clipper's path. A card rebuilt with an equal
    // shape keeps its recording: only a shape that differs, or another direction, repaints.
    void setShape(std::shared_ptr<const ShapeBorder> shape, TextDirection direction);
    void setClipBehavior(ClipBehavior behavior);
    [[nodiscard]] QPainterPath clipPath() const;

    void paint(PaintingContext& context, QPointF offset) override;

protected:
    bool hitTestChildren(HitTestResult& result, QPointF position) override;

private:
    Clipper m_clipper;
    std::shared_ptr<const ShapeBorder> m_shape;
    TextDirection m_direction = TextDirection::LeftToRight;
    ClipBehavior m_behavior;
};

} // namespace toolkit
