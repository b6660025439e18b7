#include "toolkit/widgets/scroll_notification.h"

#include "toolkit/rendering/render_viewport.h"
#include "toolkit/widgets/render_component.h"

namespace toolkit {

void ScrollNotification::visitAncestor(const Element& element)
{
    const auto* render = dynamic_cast<const RenderElement*>(&element);
    if (render && dynamic_cast<const RenderViewport*>(&render->renderObject()))
        ++m_depth;
}

} // namespace toolkit
