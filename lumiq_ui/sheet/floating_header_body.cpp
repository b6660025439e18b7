#include "lumiq_ui/sheet/floating_header_body.h"

#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/scroll/scroll_behavior.h"
#include "lumiq_ui/sheet/sheet_header.h"

#include "toolkit/widgets/stack_components.h"

namespace lumiq {
namespace {

// The tool bar is solid down to its bottom edge, so no row scrolled beneath shows through its
// title; the scrim fades out over this much of the content below it.
constexpr double kSheetHeaderFade = 10.0;

} // namespace

toolkit::ComponentPtr FloatingHeaderBody::build(toolkit::BuildContext&) const
{
    toolkit::Positioned::Edges top;
    top.left = top.top = top.right = 0.0;
    std::vector<toolkit::ComponentPtr> layers{
        std::make_shared<toolkit::ScrollConfiguration>(std::make_shared<ShowBarScrollBehavior>(),
                                                       m_body),
        std::make_shared<toolkit::Positioned>(
            top, std::make_shared<FloatingHeader>(m_color, 1.0, kSheetHeaderFade, m_toolBar))};
    if (m_foot) {
        toolkit::Positioned::Edges bottom;
        bottom.left = bottom.bottom = bottom.right = 0.0;
        layers.push_back(std::make_shared<toolkit::Positioned>(
            bottom, std::make_shared<SheetOverhangLift>(
                        std::make_shared<Surface>(SurfaceOptions{}, m_foot))));
    }
    return std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::topLeft,
                                            toolkit::StackFit::Loose);
}

} // namespace lumiq
