/*
 * Gives its child a fixed width, the child's widest natural width held within the constraints, and
 * takes the child's size. Dry and real layout share one width calculation, so they agree.
 */
#include "toolkit/widgets/intrinsic_width.h"

#include "toolkit/rendering/render_proxy_box.h"

namespace toolkit {

namespace {

class RenderIntrinsicWidth final : public RenderProxyBox {
protected:
    QSizeF computeDryLayout(const BoxConstraints& constraints) override
    {
        return child() ? child()->dryLayout(childConstraints(constraints)) : constraints.smallest();
    }

    void performLayout() override
    {
        if (!child()) {
            setSize(constraints().smallest());
            return;
        }
        child()->layout(childConstraints(constraints()), ParentUsesSize::Yes);
        setSize(child()->size());
    }

private:
    // Needs a child, which both callers check first. A tight width leaves nothing to choose, so
    // the child is not measured.
    [[nodiscard]] BoxConstraints childConstraints(const BoxConstraints& constraints)
    {
        if (constraints.hasTightWidth())
            return constraints;
        BoxConstraints inner = constraints;
        // With widths from 100 to 300 allowed, a natural width of 340 becomes 300 and one of 60
        // becomes 100.
        inner.minWidth = inner.maxWidth =
            constraints.constrainWidth(child()->maxIntrinsicWidth(constraints.maxHeight));
        return inner;
    }
};

} // namespace

std::unique_ptr<RenderBox> IntrinsicWidth::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderIntrinsicWidth>();
}

} // namespace toolkit
