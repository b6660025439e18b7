#include "lumiq_ui/press/focus_ring.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/paint_components.h"

namespace lumiq {
namespace {

class FocusRingState final : public toolkit::StateOf<FocusRing> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const toolkit::BorderSide ring =
            m_focused ? focusBorderSide(colorSchemeOf(context), component().standsOff())
                      : toolkit::BorderSide::none();
        toolkit::FocusOptions focus;
        focus.canRequestFocus = false;
        focus.skipTraversal = true;
        focus.debugLabel = "focus ring";
        focus.onFocusChange = [this](bool focused) { handleFocusChange(focused); };
        toolkit::ShapeDecoration outline;
        outline.shape = component().shape()->withSide(ring);
        return std::make_shared<toolkit::Focus>(
            std::move(focus),
            std::make_shared<toolkit::DecoratedBox>(std::move(outline), component().child(),
                                                    toolkit::DecorationPosition::Foreground));
    }

private:
    void handleFocusChange(bool focused)
    {
        if (focused != m_focused)
            setState([this, focused] { m_focused = focused; });
    }

    bool m_focused = false;
};

} // namespace

std::unique_ptr<toolkit::State> FocusRing::createState() const
{
    return std::make_unique<FocusRingState>();
}

} // namespace lumiq
