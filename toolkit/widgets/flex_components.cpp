#include "toolkit/widgets/flex_components.h"

#include "toolkit/widgets/direction_scope.h"

namespace toolkit {

ComponentPtr Flex::row(std::vector<ComponentPtr> children, FlexOptions options)
{
    options.direction = Axis::Horizontal;
    return std::make_shared<Flex>(options, std::move(children));
}

ComponentPtr Flex::column(std::vector<ComponentPtr> children, FlexOptions options)
{
    options.direction = Axis::Vertical;
    return std::make_shared<Flex>(options, std::move(children));
}

FlexOptions Flex::resolved(BuildContext& context) const
{
    FlexOptions options = m_options;
    if (auto direction = DirectionScope::maybeOf(context))
        options.textDirection = *direction;
    return options;
}

std::unique_ptr<RenderBox> Flex::createRenderBox(BuildContext& context) const
{
    return std::make_unique<RenderFlex>(resolved(context));
}

void Flex::updateRenderBox(BuildContext& context, RenderBox& box) const
{
    static_cast<RenderFlex&>(box).setOptions(resolved(context));
}

bool Flexible::applyParentData(RenderBox& box) const
{
    auto& data = box.ensureParentData<FlexParentData>();
    if (data.flex == m_flex && data.fit == m_fit)
        return false;
    data.flex = m_flex;
    data.fit = m_fit;
    return true;
}

} // namespace toolkit
