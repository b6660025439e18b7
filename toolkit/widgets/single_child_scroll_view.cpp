/*
 * Builds a scrollable around a single, optionally padded child. The scrollable supplies the
 * offset, and its builder wraps the child in a viewport component that passes offset and direction
 * on to the render box.
 */
#include "toolkit/widgets/single_child_scroll_view.h"

#include "toolkit/rendering/render_single_child_viewport.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/render_component.h"

namespace toolkit {

namespace {

class SingleChildViewport final : public RenderComponent {
public:
    SingleChildViewport(ViewportOffset& offset, AxisDirection axisDirection, ComponentPtr child)
        : RenderComponent(onlyChild(std::move(child))), m_offset(&offset),
          m_axisDirection(axisDirection)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext&) const override
    {
        return std::make_unique<RenderSingleChildViewport>(*m_offset, m_axisDirection);
    }
    void updateRenderBox(BuildContext&, RenderBox& box) const override
    {
        auto& viewport = static_cast<RenderSingleChildViewport&>(box);
        // Both values are set again on each update, since a rebuild may bring another offset
        // object or direction to the same box.
        viewport.setOffset(*m_offset);
        viewport.setAxisDirection(m_axisDirection);
    }

private:
    ViewportOffset* m_offset;
    AxisDirection m_axisDirection;
};

} // namespace

ComponentPtr SingleChildScrollView::build(BuildContext&) const
{
    ComponentPtr child = m_child;
    // The padding goes inside the viewport, so it scrolls along with the child.
    if (m_padding != EdgeInsets{})
        child = std::make_shared<Padding>(m_padding, std::move(child));
    const AxisDirection direction = m_options.axisDirection;
    return std::make_shared<Scrollable>(
        m_options, [direction, child](BuildContext&, ViewportOffset& offset) {
            return std::make_shared<SingleChildViewport>(offset, direction, child);
        });
}

} // namespace toolkit
