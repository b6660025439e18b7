#include "lumiq_ui/toggles/segmented_control.h"

#include "lumiq_ui/press/press_surface.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/animation/curves.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"

namespace lumiq {
namespace {

constexpr double kHeight = 44;
constexpr double kInset = 4;

// The indicator's place from -1 (start edge) to 1 (end edge).
double placeOf(int selected, std::size_t count)
{
    return count <= 1 ? 0.0 : 2.0 * selected / double(count - 1) - 1;
}

class SegmentBarState final : public toolkit::StateOf<SegmentBar> {
protected:
    void initState() override
    {
        // The slide keeps its duration under reduced motion: it is the selection's only cue.
        toolkit::AnimationControllerOptions slide;
        slide.duration = kSegmentSlide;
        slide.value = 1.0;
        m_slide = toolkit::TickerMode::createAnimationController(context(), slide);
        m_from = m_to = placeOf(component().selected(), component().labels().size());
    }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        const auto& before = static_cast<const SegmentBar&>(old);
        if (before.selected() == component().selected() &&
            before.labels().size() == component().labels().size())
            return;
        const double target = placeOf(component().selected(), component().labels().size());
        if (component().selected() < 0 || before.selected() < 0 ||
            before.labels().size() != component().labels().size()) {
            // An indicator that appears, goes or changes width has nowhere to slide from.
            m_from = m_to = target;
            return;
        }
        m_from = current();
        m_to = target;
        m_slide->forward(0.0);
    }

    void dispose() override { m_slide.reset(); }

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        const SegmentBar& bar = component();
        const std::size_t count = bar.labels().size();
        const int selected = bar.selected();

        std::vector<toolkit::ComponentPtr> segments;
        for (std::size_t i = 0; i < count; ++i) {
            const bool isSelected = int(i) == selected;
            toolkit::TextStyle style =
                Theme::of(context).textStyle(AppTextStyle::Subheadline, isSelected);
            style.color = toolkit::Color(isSelected ? scheme.onPrimary : scheme.onSurfaceVariant);
            toolkit::TextOptions text;
            text.maxLines = 1;
            text.overflow = toolkit::TextOverflow::Ellipsis;
            text.softWrap = false;
            text.align = toolkit::TextAlign::Center;
            PressSurfaceOptions surface;
            surface.shape = superellipseShape(1000);
            surface.selected = isSelected;
            surface.pressLook = isSelected ? PressLook::None : PressLook::Ink;
            surface.onPressed = isSelected ? std::function<void()>([] {})
                                           : std::function<void()>([select = bar.onSelect(), i] {
                                                 if (select)
                                                     select(int(i));
                                             });
            segments.push_back(toolkit::Flexible::expanded(std::make_shared<PressSurface>(
                std::move(surface),
                std::make_shared<toolkit::Align>(
                    std::make_shared<toolkit::Text>(bar.labels()[i], std::move(style), text)))));
        }

        std::vector<toolkit::ComponentPtr> layers;
        if (selected >= 0) {
            const toolkit::Color indicator(scheme.primary);
            layers.push_back(std::make_shared<toolkit::LayoutBuilder>(
                [this, count, indicator](toolkit::BuildContext& inner,
                                         const toolkit::BoxConstraints& constraints) {
                    const bool rtl =
                        toolkit::DirectionScope::of(inner) == toolkit::TextDirection::RightToLeft;
                    return std::make_shared<toolkit::ListenableBuilder>(
                        *m_slide, [this, count, indicator, rtl, width = constraints.maxWidth,
                                   height = constraints.maxHeight](toolkit::BuildContext&) {
                            const double place = rtl ? -current() : current();
                            toolkit::ShapeDecoration pill;
                            pill.color = indicator;
                            pill.shape = superellipseShape(1000);
                            return std::make_shared<toolkit::Align>(
                                toolkit::ConstrainedBox::sized(
                                    width / double(count), height,
                                    std::make_shared<toolkit::DecoratedBox>(std::move(pill))),
                                toolkit::Alignment{place, 0});
                        });
                }));
        }
        layers.push_back(toolkit::Flex::row(std::move(segments)));

        toolkit::ShapeDecoration track;
        track.color = toolkit::Color(colorIn(raisedSurfaceLevelOf(context), scheme));
        track.shape = superellipseShape(1000);
        return toolkit::ConstrainedBox::sized(
            std::nullopt, kHeight,
            std::make_shared<toolkit::DecoratedBox>(
                std::move(track),
                std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets::all(kInset),
                    std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::topLeft,
                                                     toolkit::StackFit::Expand))));
    }

private:
    [[nodiscard]] double current() const
    {
        const double t = toolkit::curves::easeOutCubic().transform(m_slide->value());
        return m_from + (m_to - m_from) * t;
    }

    std::unique_ptr<toolkit::AnimationController> m_slide;
    double m_from = 0.0;
    double m_to = 0.0;
};

} // namespace

std::unique_ptr<toolkit::State> SegmentBar::createState() const
{
    return std::make_unique<SegmentBarState>();
}

} // namespace lumiq
