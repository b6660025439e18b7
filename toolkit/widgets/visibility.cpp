#include "toolkit/widgets/visibility.h"

#include "toolkit/rendering/render_offstage.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/ticker_mode.h"

namespace toolkit {

std::unique_ptr<RenderBox> Offstage::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderOffstage>(m_offstage);
}

void Offstage::updateRenderBox(BuildContext&, RenderBox& box) const
{
    static_cast<RenderOffstage&>(box).setOffstage(m_offstage);
}

ComponentPtr Visibility::build(BuildContext&) const
{
    if (m_keepState == KeepState::Yes) {
        // Out of sight is out of the keyboard's reach too: the focus leaves a child as it hides,
        // and traversal passes it by. The focus stays in the tree either way, so that showing
        // and hiding keep the child's state.
        FocusOptions reach;
        reach.canRequestFocus = false;
        reach.skipTraversal = true;
        reach.descendantsAreFocusable = m_visible;
        reach.debugLabel = "Visibility";
        return std::make_shared<Offstage>(
            !m_visible, std::make_shared<TickerMode>(
                            m_visible, std::make_shared<Focus>(std::move(reach), m_child)));
    }
    return m_visible ? m_child : ConstrainedBox::sized(0.0, 0.0);
}

} // namespace toolkit
