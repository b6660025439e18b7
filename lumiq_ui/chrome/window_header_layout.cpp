#include "lumiq_ui/chrome/window_header_layout.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/stack_components.h"

namespace lumiq {
namespace {

class WindowHeaderLayoutState final : public toolkit::StateOf<WindowHeaderLayout> {
public:
    void initState() override
    {
        // The entry builds from the current component: every build of this state rebuilds the
        // overlay and with it the entry, so one entry serves every update.
        m_entry = std::make_shared<toolkit::OverlayEntry>(
            [this](toolkit::BuildContext&) { return content(); });
    }

    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<toolkit::Overlay>(std::vector<toolkit::OverlayEntryPtr>{m_entry});
    }

private:
    [[nodiscard]] toolkit::ComponentPtr content() const
    {
        toolkit::FlexOptions column;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        toolkit::ComponentPtr below = toolkit::Flex::column(
            {toolkit::ConstrainedBox::sized(std::nullopt, WindowHeaderLayout::kHeaderExtent),
             toolkit::Flexible::expanded(component().child())},
            column);
        std::vector<toolkit::ComponentPtr> layers{std::move(below)};
        if (component().header()) {
            toolkit::Positioned::Edges top;
            top.left = top.top = top.right = 0.0;
            layers.push_back(std::make_shared<toolkit::Positioned>(top, component().header()));
        }
        return std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::topLeft,
                                                toolkit::StackFit::Expand);
    }

    toolkit::OverlayEntryPtr m_entry;
};

} // namespace

std::unique_ptr<toolkit::State> WindowHeaderLayout::createState() const
{
    return std::make_unique<WindowHeaderLayoutState>();
}

} // namespace lumiq
