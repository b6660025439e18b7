#include "app/ui/scaffold/docked_search_bar.h"

#include "app/ui/scaffold/scaffold_glyphs.h"
#include "app/ui/scaffold/search_motion.h"
#include "app/ui/scaffold/search_views.h"

#include "lumiq_ui/controls/app_bar_action_button.h"
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/glass/glass_presets.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/goo/goo_pane.h"
#include "lumiq_ui/goo/goo_surface.h"
#include "lumiq_ui/inputs/search_field.h"
#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/motion/spring_curve.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/tonal/tonal_button_size.h"
#include "lumiq_ui/tonal/tonal_button_theme.h"

#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/editable_text.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/tap_region.h"
#include "toolkit/widgets/text_editing_controller.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>

namespace ui {
namespace {

constexpr std::chrono::milliseconds kDockedSwing{450};

const lumiq::SpringCurve& dockedSearchCurve()
{
    static const lumiq::SpringCurve curve(search_springs::open(), 0.45);
    return curve;
}

class DockedSearchBarState final : public toolkit::StateOf<DockedSearchBar> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

protected:
    void initState() override
    {
        const DockedSearchBarOptions& options = component().options();
        m_swing = toolkit::TickerMode::createAnimationController(context(), {});
        m_focusListener = options.focusNode->addListener([this] { follow(); });
        m_textListener = options.controller->addListener([this] { follow(); });
        m_active = isActive();
        m_swing->setValue(m_active ? 1 : 0);
    }
    void dispose() override
    {
        component().options().focusNode->removeListener(m_focusListener);
        component().options().controller->removeListener(m_textListener);
    }

private:
    [[nodiscard]] bool isActive() const
    {
        const DockedSearchBarOptions& options = component().options();
        return options.focusNode->hasFocus() || !options.controller->text().isEmpty();
    }
    void follow()
    {
        const bool active = isActive();
        if (active == m_active)
            return;
        m_active = active;
        const auto duration = lumiq::motionDurationOf(context(), kDockedSwing);
        m_swing->animateTo(active ? 1 : 0, duration, &dockedSearchCurve());
        setState();
    }

    std::unique_ptr<toolkit::AnimationController> m_swing;
    toolkit::ListenerId m_focusListener = 0;
    toolkit::ListenerId m_textListener = 0;
    bool m_active = false;
};

toolkit::ComponentPtr DockedSearchBarState::build(toolkit::BuildContext& context)
{
    const DockedSearchBarOptions& options = component().options();
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const bool glass = lumiq::LiquidGlassScope::isEnabledOf(context);
    const bool dark = scheme.isDark();
    const toolkit::Color surface(
        lumiq::colorIn(dark ? lumiq::SurfaceLevel::Block : lumiq::SurfaceLevel::Card, scheme));
    std::vector<toolkit::BoxShadow> shadows;
    if (!glass) {
        const double m = dark ? 3 : 1;
        const toolkit::Color shadow(scheme.shadow);
        shadows = {{shadow.withAlpha(0.08 * m), QPointF(0, 8), 24},
                   {shadow.withAlpha(0.04 * m), QPointF(0, 1), 3}};
    }
    const bool rightToLeft =
        toolkit::DirectionScope::of(context) == toolkit::TextDirection::RightToLeft;
    const bool active = m_active;
    const QString cancel = lumiq::UiLocalizations::of(context).cancel();

    auto field = std::make_shared<lumiq::SearchField>(
        lumiq::SearchFieldOptions{.controller = options.controller,
                                  .focusNode = options.focusNode,
                                  .height = DockedSearchBar::kHeight,
                                  .glyph = searchGlyph(),
                                  .onChanged = options.onChanged});
    auto cancelButton = std::make_shared<toolkit::TapRegion>(
        toolkit::kEditableTextTapGroup, nullptr,
        std::make_shared<lumiq::TonalButtonTheme>(
            lumiq::TonalBackground::Own,
            glass ? lumiq::TonalMaterial::Glass : lumiq::TonalMaterial::Surface,
            lumiq::TonalButtonSize::Docked,
            std::make_shared<lumiq::AppBarActionButton>(lumiq::IconButtonData{
                .glyph = closeGlyph(),
                .onPressed = lumiq::sharedCallback([onCancel = options.onCancel] {
                    if (onCancel)
                        onCancel();
                }),
                .tooltip = cancel})));
    toolkit::AnimationController& swing = *m_swing;
    auto row = std::make_shared<toolkit::ListenableBuilder>(
        swing, [&swing, field, cancelButton, rightToLeft, active](toolkit::BuildContext&) {
            const double v = swing.value();
            const double shown = std::max(v, 0.0);
            toolkit::Positioned::Edges fieldAt = fillEdges();
            (rightToLeft ? fieldAt.left : fieldAt.right) = DockedSearchBar::kCancelRoom * shown;
            toolkit::Positioned::Edges cancelAt;
            cancelAt.top = 0;
            cancelAt.width = cancelAt.height = DockedSearchBar::kHeight;
            (rightToLeft ? cancelAt.left : cancelAt.right) = 0;
            const double slide = 24 * (1 - v) * (rightToLeft ? 1 : -1);
            QTransform transform;
            transform.translate(slide, 0);
            transform.scale(shown, shown);
            toolkit::ComponentPtr button = std::make_shared<toolkit::Opacity>(
                std::clamp((v - 0.5) / 0.4, 0.0, 1.0),
                std::make_shared<toolkit::Transform>(transform, cancelButton,
                                                     rightToLeft ? toolkit::Alignment::centerRight
                                                                 : toolkit::Alignment::centerLeft));
            if (!active) {
                toolkit::FocusOptions focus;
                focus.canRequestFocus = false;
                focus.descendantsAreFocusable = false;
                button = std::make_shared<toolkit::PointerBarrier>(
                    toolkit::PointerPolicy::Ignore,
                    std::make_shared<toolkit::ExcludeSemantics>(
                        std::make_shared<toolkit::Focus>(std::move(focus), std::move(button))));
            }
            return std::make_shared<toolkit::Stack>(std::vector<toolkit::ComponentPtr>{
                std::make_shared<toolkit::Positioned>(
                    fieldAt, std::make_shared<lumiq::GooPane>(std::make_shared<lumiq::ElasticPress>(
                                 lumiq::ElasticPressOptions{}, field))),
                std::make_shared<toolkit::Positioned>(cancelAt, std::move(button))});
        });
    const double bottom = toolkit::MediaScope::paddingOf(context).bottom;
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{DockedSearchBar::kPadding, 0, DockedSearchBar::kPadding,
                            DockedSearchBar::kPadding + bottom},
        std::make_shared<lumiq::GooSurface>(
            lumiq::GooSurfaceOptions{.color = surface,
                                     .shadows = std::move(shadows),
                                     .glass = glass ? std::optional(lumiq::dockGlassStyle(scheme))
                                                    : std::nullopt},
            toolkit::ConstrainedBox::sized(std::nullopt, DockedSearchBar::kHeight,
                                           std::move(row))));
}

} // namespace

std::unique_ptr<toolkit::State> DockedSearchBar::createState() const
{
    return std::make_unique<DockedSearchBarState>();
}

} // namespace ui
