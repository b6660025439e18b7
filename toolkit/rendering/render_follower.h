#pragma once

#include "toolkit/rendering/render_shifted_box.h"

#include <functional>

namespace toolkit {

// A box that shows its child at a point of another box, wherever it is itself laid out: what an
// overlay shows beside a box deep in a page (a selection handle beside its text). The place is
// taken when painting and hit testing, so it follows the target as it was last laid out. The
// box hit-tests its child wherever the child is, not only within its own bounds.
class RenderFollower final : public RenderShiftedBox {
public:
    // None while the target is gone: the child is then neither painted nor hit.
    using Target = std::function<const RenderBox*()>;

    RenderFollower(Target target, QPointF targetOffset);

    void setTarget(Target target);
    void setTargetOffset(QPointF offset);

    bool hitTest(HitTestResult& result, QPointF position) override;
    void paint(PaintingContext& context, QPointF offset) override;

protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;

private:
    // Places the child at the target's point; false while there is no target to follow.
    bool follow();

    Target m_target;
    QPointF m_targetOffset;
};

} // namespace toolkit
