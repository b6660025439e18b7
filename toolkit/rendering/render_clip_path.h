#pragma once

#include "toolkit/painting/clip_path_layer.h"
#include "toolkit/rendering/render_proxy_box.h"

#include <functional>

namespace toolkit {

// Clips painting and hit testing of its child to a path computed from its size (the whole box
// without a clipper).
class RenderClipPath final : public RenderProxyBox {
public:
    using Clipper = std::function<QPainterPath(QSizeF size)>;

    explicit RenderClipPath(Clipper clipper = {}, ClipBehavior behavior = ClipBehavior::AntiAlias)
        : m_clipper(std::move(clipper)), m_behavior(behavior)
    {}

    // A new clipper always repaints: functions cannot be compared.
    void setClipper(Clipper clipper);
    void setClipBehavior(ClipBehavior behavior);
    [[nodiscard]] QPainterPath clipPath() const;

    void paint(PaintingContext& context, QPointF offset) override;

protected:
    bool hitTestChildren(HitTestResult& result, QPointF position) override;

private:
    Clipper m_clipper;
    ClipBehavior m_behavior;
};

} // namespace toolkit
