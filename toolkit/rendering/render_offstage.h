#pragma once

#include "toolkit/rendering/render_proxy_box.h"

namespace toolkit {

// Lays its child out as usual but, while offstage, neither paints it nor lets the pointer reach
// it: the child keeps its size and state, ready to show again without a new layout.
class RenderOffstage final : public RenderProxyBox {
public:
    explicit RenderOffstage(bool offstage = true) : m_offstage(offstage) {}

    [[nodiscard]] bool offstage() const { return m_offstage; }
    void setOffstage(bool offstage);
    void paint(PaintingContext& context, QPointF offset) override;
    bool hitTest(HitTestResult& result, QPointF position) override;

private:
    bool m_offstage;
};

} // namespace toolkit
