#include "lumiq_ui/chrome/window_header_bar.h"

#include "lumiq_ui/lists/list_row_separator.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/theme_cache.h"

#include "toolkit/rendering/hit_test_behavior.h"
#include "toolkit/rendering/render_pointer_policy.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stack_components.h"

namespace lumiq {
namespace {

constexpr double kCaptionPressedOverlay = 0.1;
constexpr double kCaptionHoveredOverlay = 0.08;
constexpr double kCaptionFocusedOverlay = 0.1;
constexpr double kHeaderHairlineAlpha = 0.14;

// The one entry per theme of the caption buttons' styles.
struct CaptionThemeKey {
    bool operator==(const CaptionThemeKey&) const = default;
};

ButtonThemeData makeCaptionButtonTheme(const ColorScheme& scheme)
{
    const toolkit::Color variant(scheme.onSurfaceVariant);
    ButtonStyle style;
    style.foregroundColor = StateValue<toolkit::Color>::all(toolkit::Color(scheme.onSurface));
    style.overlayColor = StateValue<toolkit::Color>::firstOf({
        {{InteractionState::Pressed}, variant.withAlpha(kCaptionPressedOverlay)},
        {{InteractionState::Hovered}, variant.withAlpha(kCaptionHoveredOverlay)},
        {{InteractionState::Focused}, variant.withAlpha(kCaptionFocusedOverlay)},
    });
    style.shape = superellipseShape(0);
    style.padding = DirectionalInsets{};
    style.minimumSize = WindowHeaderBar::kCaptionButtonSize;
    style.maximumSize = WindowHeaderBar::kCaptionButtonSize;
    // The icon default already ignores the theme's density; saying so here keeps the buttons
    // at their size should that default ever follow it.
    style.visualDensity = VisualDensity{};
    style.tapTargetSize = TapTargetSize::ShrinkWrap;
    style.pressLook = PressLook::None;
    return ButtonThemeData{.icon = std::move(style)};
}

} // namespace

std::shared_ptr<const ButtonThemeData> captionButtonThemeOf(const ThemeData& theme)
{
    thread_local ThemeCache<CaptionThemeKey, ButtonThemeData> cache;
    return cache.get(theme, CaptionThemeKey{},
                     [&theme] { return makeCaptionButtonTheme(theme.colorScheme()); });
}

toolkit::ComponentPtr WindowHeaderBar::build(toolkit::BuildContext& context) const
{
    const ThemeData& theme = Theme::of(context);
    const ColorScheme& scheme = theme.colorScheme();
    const toolkit::Color fill(scheme.controlFill());

    toolkit::GestureCallbacks drag;
    if (m_options.onStartDragging) {
        drag.onPanStart = [start = m_options.onStartDragging](const toolkit::DragStartDetails&) {
            start();
        };
    }
    drag.onDoubleTap = m_options.onDoubleTap;
    std::vector<toolkit::ComponentPtr> layers;
    layers.push_back(toolkit::Positioned::fill(std::make_shared<toolkit::GestureDetector>(
        std::move(drag),
        toolkit::DecoratedBox::colored(
            m_options.backgroundOpacity ? fill.withAlpha(*m_options.backgroundOpacity) : fill,
            nullptr),
        toolkit::HitTestBehavior::Opaque)));
    if (m_options.actions) {
        toolkit::Positioned::Edges end;
        end.top = end.right = end.bottom = 0.0;
        layers.push_back(std::make_shared<toolkit::Positioned>(
            end, std::make_shared<ButtonTheme>(captionButtonThemeOf(theme), m_options.actions)));
    }
    // The surface's bottom side, drawn over the content as a surface draws its side.
    toolkit::Positioned::Edges bottom;
    bottom.left = bottom.right = bottom.bottom = 0.0;
    bottom.height = hairlineThickness(toolkit::MediaScope::devicePixelRatioOf(context));
    layers.push_back(std::make_shared<toolkit::Positioned>(
        bottom, std::make_shared<toolkit::PointerBarrier>(
                    toolkit::PointerPolicy::Ignore,
                    toolkit::DecoratedBox::colored(
                        toolkit::Color(scheme.onSurface).withAlpha(kHeaderHairlineAlpha)))));

    return std::make_shared<Surface>(
        SurfaceOptions{.color = m_options.backgroundOpacity ? toolkit::Color(0)
                                                            : toolkit::Color(scheme.surface)},
        toolkit::ConstrainedBox::sized(
            std::nullopt, kHeight,
            std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::center)));
}

} // namespace lumiq
