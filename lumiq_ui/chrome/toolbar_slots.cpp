#include "lumiq_ui/chrome/toolbar_slots.h"

#include "toolkit/rendering/render_container_box.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/layout_components.h"

#include <algorithm>

namespace lumiq {
namespace {

class RenderToolbarSlots final : public toolkit::RenderContainerBox {
public:
    void configure(TitlePlacement placement, double titleSpacing, toolkit::TextDirection direction)
    {
        if (placement == m_placement && titleSpacing == m_titleSpacing && direction == m_direction)
            return;
        m_placement = placement;
        m_titleSpacing = titleSpacing;
        m_direction = direction;
        markNeedsLayout();
    }

protected:
    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override
    {
        return constraints.biggest();
    }

    void performLayout() override
    {
        setSize(constraints().biggest());
        const std::vector<toolkit::RenderBox*>& parts = children();
        Q_ASSERT(parts.size() == 3);
        toolkit::RenderBox& leading = *parts[0];
        toolkit::RenderBox& title = *parts[1];
        toolkit::RenderBox& actions = *parts[2];
        const double width = size().width();
        const double height = size().height();

        leading.layout({0, width, 0, height}, toolkit::ParentUsesSize::Yes);
        const double start = leading.size().width();
        actions.layout({0, std::max(0.0, width - start), 0, height}, toolkit::ParentUsesSize::Yes);
        const double end = actions.size().width();

        const bool centred = m_placement == TitlePlacement::Centered;
        const double gap = !centred && start > 0 ? m_titleSpacing : 0.0;
        const double room = std::max(0.0, width - start - gap - end);
        title.layout({0, room, 0, height}, toolkit::ParentUsesSize::Yes);
        const double titleWidth = title.size().width();
        double titleX = start + gap;
        // Clear of the end slot first, then of the start slot: in a bar too narrow for both the
        // title keeps to the start, where a reader looks for it.
        if (centred)
            titleX = std::max(start, std::min((width - titleWidth) / 2, width - end - titleWidth));

        const bool rightToLeft = m_direction == toolkit::TextDirection::RightToLeft;
        const auto place = [&](toolkit::RenderBox& box, double x) {
            const double left = rightToLeft ? width - x - box.size().width() : x;
            box.parentData()->offset = QPointF(left, (height - box.size().height()) / 2);
        };
        place(leading, 0);
        place(title, titleX);
        place(actions, width - end);
    }

private:
    TitlePlacement m_placement = TitlePlacement::Start;
    double m_titleSpacing = 0.0;
    toolkit::TextDirection m_direction = toolkit::TextDirection::LeftToRight;
};

toolkit::ComponentPtr slotOrEmpty(toolkit::ComponentPtr slot)
{
    return slot ? std::move(slot) : toolkit::ConstrainedBox::sized(0, 0);
}

} // namespace

ToolbarSlots::ToolbarSlots(toolkit::ComponentPtr leading, toolkit::ComponentPtr title,
                           toolkit::ComponentPtr actions, TitlePlacement placement,
                           double titleSpacing)
    : RenderComponent({slotOrEmpty(std::move(leading)), slotOrEmpty(std::move(title)),
                       slotOrEmpty(std::move(actions))}),
      m_placement(placement), m_titleSpacing(titleSpacing)
{}

std::unique_ptr<toolkit::RenderBox>
ToolbarSlots::createRenderBox(toolkit::BuildContext& context) const
{
    auto box = std::make_unique<RenderToolbarSlots>();
    updateRenderBox(context, *box);
    return box;
}

void ToolbarSlots::updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const
{
    static_cast<RenderToolbarSlots&>(box).configure(m_placement, m_titleSpacing,
                                                    toolkit::DirectionScope::of(context));
}

} // namespace lumiq
