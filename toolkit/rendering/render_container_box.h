#pragma once

#include "toolkit/rendering/render_box.h"

#include <vector>

namespace toolkit {

// A box with any number of children in paint order; later children paint over and hit-test
// before earlier ones.
class RenderContainerBox : public RenderBox {
public:
    [[nodiscard]] const std::vector<RenderBox*>& children() const { return m_children; }
    void visitChildren(const std::function<void(RenderObject&)>& visitor) override;
    void paint(PaintingContext& context, QPointF offset) override;

protected:
    void replaceChildren(const std::vector<RenderObject*>& children) override;
    bool hitTestChildren(HitTestResult& result, QPointF position) override;
    // The smallest baseline among the children that have one, in this box's coordinates.
    [[nodiscard]] std::optional<double> highestChildBaseline() const;

private:
    std::vector<RenderBox*> m_children;
};

} // namespace toolkit
