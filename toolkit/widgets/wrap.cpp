#include "toolkit/widgets/wrap.h"

#include "toolkit/widgets/direction_scope.h"

namespace toolkit {

WrapOptions Wrap::resolved(BuildContext& context) const
{
    WrapOptions options = m_options;
    if (auto direction = DirectionScope::maybeOf(context))
        options.textDirection = *direction;
    return options;
}

std::unique_ptr<RenderBox> Wrap::createRenderBox(BuildContext& context) const
{
    return std::make_unique<RenderWrap>(resolved(context));
}

void Wrap::updateRenderBox(BuildContext& context, RenderBox& box) const
{
    static_cast<RenderWrap&>(box).setOptions(resolved(context));
}

} // namespace toolkit
