/*
 * Builds a row of three press controls of equal size, two PressSurface with different looks and
 * one PressRegion, and a function that holds all three down at once in a headless view. PressRow
 * takes its colours and text styles from the theme whenever it is built. The row and pressAll
 * share the size and gap constants, so the presses reach the centres of the controls without a
 * search through the tree.
 */
#include "lumiq_ui/gallery/press_scene.h"

#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/press/press_surface.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {
namespace {

// Changing this size or the gap moves the press points along with the controls. The first centre
// works out as (16 + 60, 16 + 24) = (76, 40).
constexpr QSizeF kControl{120, 48};
constexpr double kGap = 16;
// The scene sits in the gallery's 16 px frame.
constexpr QPointF kFirstCentre{16 + kControl.width() / 2, 16 + kControl.height() / 2};

std::shared_ptr<const toolkit::ShapeBorder> rounded()
{
    return std::make_shared<toolkit::RoundedSuperellipseBorder>(
        toolkit::BorderRadius::circular(14));
}

class PressRow final : public toolkit::StatelessComponent {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        const toolkit::Color card(colorIn(raisedSurfaceLevelOf(context), scheme));
        // Surfaces give their labels the foreground colour; the region's is set here.
        const auto label = [](const QString& text, toolkit::TextStyle style = {}) {
            return std::make_shared<toolkit::Text>(text, std::move(style));
        };
        // All three controls go through this box, because pressAll steps from one to the next by a
        // single fixed width.
        const auto sized = [](toolkit::ComponentPtr child) {
            return toolkit::ConstrainedBox::sized(kControl.width(), kControl.height(),
                                                  std::move(child));
        };
        // Refers to locals of build by reference, so it must not outlive this call. The text style
        // goes to the surface and the label keeps an empty one, whereas the region further down
        // has its style set on the label itself.
        const auto surface = [&](PressLook look, toolkit::Color color, toolkit::Color foreground,
                                 const QString& text) {
            return sized(std::make_shared<PressSurface>(
                PressSurfaceOptions{.color = color,
                                    .shape = rounded(),
                                    .pressLook = look,
                                    .foregroundColor = foreground,
                                    .textStyle = std::make_shared<const toolkit::TextStyle>(
                                        resolveTextStyle(AppTextStyle::Subheadline, context)),
                                    .onPressed = [] {},
                                    .tightChild = true},
                std::make_shared<toolkit::Align>(label(text))));
        };
        toolkit::FlexOptions row;
        row.spacing = kGap;
        return toolkit::Flex::row(
            {surface(PressLook::Ink, card, toolkit::Color(scheme.onSurface), "ink"),
             surface(PressLook::Tint, toolkit::Color(scheme.primary),
                     toolkit::Color(scheme.onPrimary), "tint"),
             sized(std::make_shared<PressRegion>(
                 PressRegionOptions{.onTap = [] {},
                                    .shape = rounded(),
                                    .color = card,
                                    .overlayColor = StateOverlay{}},
                 std::make_shared<toolkit::Align>(
                     label("region", resolveTextStyle(AppTextStyle::Subheadline, context)))))},
            row);
    }
};

} // namespace

toolkit::ComponentPtr pressScene()
{
    return std::make_shared<PressRow>();
}

void pressAll(toolkit::HeadlessView& view)
{
    // Lay the scene out first, so that the presses find their controls.
    view.pump();
    // One step is 120 + 16 = 136 px, so the presses land at x = 76, 212 and 348, all at y = 40.
    const QPointF step(kControl.width() + kGap, 0);
    view.pointerDown(kFirstCentre, toolkit::PointerDeviceKind::Mouse);
    // The two fingers carry different pointer numbers, so that both can be down at the same time.
    // No pointer is lifted here, which leaves the controls held while the caller lets time pass.
    view.pointerDown(kFirstCentre + step, toolkit::PointerDeviceKind::Touch, 1);
    view.pointerDown(kFirstCentre + 2 * step, toolkit::PointerDeviceKind::Touch, 2);
}

} // namespace lumiq::gallery
