#include "lumiq_ui/gallery/selection_scenes.h"

#include "lumiq_ui/gallery/glyph_scene.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/shape_badge.h"
#include "lumiq_ui/shapes/material_shapes.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/toggles/checkbox.h"
#include "lumiq_ui/toggles/chip.h"
#include "lumiq_ui/toggles/segmented_control.h"
#include "lumiq_ui/toggles/slider.h"
#include "lumiq_ui/toggles/switch.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <numbers>

namespace lumiq::gallery {
namespace {

constexpr double kGap = 16;
// Switches are 60 wide and 48 high, in the gallery's 16 px frame.
constexpr double kSwitchStep = 60 + kGap;
constexpr QPointF kFirstSwitch{16 + 30, 16 + 24};

toolkit::FlexOptions spaced(double spacing = kGap)
{
    toolkit::FlexOptions options;
    options.spacing = spacing;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    options.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    return options;
}

toolkit::FlexOptions stacked()
{
    toolkit::FlexOptions options = spaced();
    options.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    return options;
}

// A switch whose owner takes every change, as a settings row does.
class OwnedSwitch final : public toolkit::StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

class OwnedSwitchState final : public toolkit::StateOf<OwnedSwitch> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<Switch>(SwitchOptions{
            .value = m_on, .onChanged = [this](bool on) { setState([this, on] { m_on = on; }); }});
    }

private:
    bool m_on = false;
};

std::unique_ptr<toolkit::State> OwnedSwitch::createState() const
{
    return std::make_unique<OwnedSwitchState>();
}

const auto kNothing = [](bool) {};

} // namespace

toolkit::ComponentPtr switchScene()
{
    return toolkit::Flex::row(
        {
            std::make_shared<Switch>(SwitchOptions{.value = false, .onChanged = kNothing}),
            std::make_shared<Switch>(SwitchOptions{.value = true, .onChanged = kNothing}),
            std::make_shared<Switch>(SwitchOptions{.value = false, .onChanged = kNothing}),
            std::make_shared<Switch>(SwitchOptions{.value = false}),
            std::make_shared<Switch>(SwitchOptions{.value = true}),
            std::make_shared<OwnedSwitch>(),
        },
        spaced());
}

void pressAndToggleSwitches(toolkit::HeadlessView& view)
{
    view.pump();
    view.pointerDown(kFirstSwitch + QPointF(2 * kSwitchStep, 0), toolkit::PointerDeviceKind::Touch,
                     1);
    view.tap(kFirstSwitch + QPointF(5 * kSwitchStep, 0), toolkit::PointerDeviceKind::Touch);
}

toolkit::ComponentPtr sliderScene()
{
    const auto nothing = [](double) {};
    const auto wide = [](toolkit::ComponentPtr slider) {
        return toolkit::ConstrainedBox::sized(280, std::nullopt, std::move(slider));
    };
    return toolkit::Flex::column(
        {
            wide(std::make_shared<Slider>(
                SliderOptions{.value = 0.3, .onChanged = nothing, .min = 0, .max = 1})),
            wide(std::make_shared<Slider>(SliderOptions{
                .value = 1.1, .onChanged = nothing, .min = 0.8, .max = 1.4, .divisions = 6})),
            wide(std::make_shared<Slider>(
                SliderOptions{.value = 0.6, .min = 0, .max = 1, .divisions = 5})),
            wide(std::make_shared<toolkit::DirectionScope>(
                toolkit::TextDirection::RightToLeft,
                std::make_shared<Slider>(
                    SliderOptions{.value = 0.3, .onChanged = nothing, .min = 0, .max = 1}))),
        },
        stacked());
}

toolkit::ComponentPtr checksChipsScene()
{
    class Chips final : public toolkit::StatelessComponent {
    public:
        toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
        {
            const ColorScheme& scheme = colorSchemeOf(context);
            const auto tap = [] {};
            using Segments = std::vector<SegmentedControl<int>::Segment>;
            return toolkit::Flex::column(
                {
                    toolkit::Flex::row({std::make_shared<Checkbox>(false, kNothing),
                                        std::make_shared<Checkbox>(true, kNothing)},
                                       spaced(0)),
                    toolkit::Flex::row(
                        {std::make_shared<Chip>(
                             ChipOptions{.label = "Selected", .onPressed = tap, .selected = true}),
                         std::make_shared<Chip>(ChipOptions{.label = "Filter", .onPressed = tap}),
                         std::make_shared<Chip>(
                             ChipOptions{.label = "Keyword", .onDeleted = tap, .selected = true})},
                        spaced(8)),
                    toolkit::Flex::row(
                        {std::make_shared<TonalChip>(TonalChipOptions{
                             .label = "HTTPS",
                             .color = toolkit::Color(scheme.primaryContainer),
                             .foregroundColor = toolkit::Color(scheme.onPrimaryContainer)}),
                         std::make_shared<TonalChip>(TonalChipOptions{
                             .label = "Direct",
                             .color = toolkit::Color(scheme.tertiaryContainer),
                             .foregroundColor = toolkit::Color(scheme.onTertiaryContainer),
                             .onPressed = tap}),
                         std::make_shared<MetaChip>("128 ms"),
                         toolkit::ConstrainedBox::sized(
                             90, std::nullopt,
                             std::make_shared<MetaChip>("A label far too long to fit"))},
                        spaced(8)),
                    toolkit::ConstrainedBox::sized(
                        320, std::nullopt,
                        std::make_shared<SegmentedControl<int>>(
                            Segments{{0, "Grid"}, {1, "Spectrum"}, {2, "Sliders"}}, 1,
                            [](const int&) {})),
                    toolkit::ConstrainedBox::sized(
                        320, std::nullopt,
                        std::make_shared<SegmentedControl<int>>(Segments{{0, "Off"}, {1, "On"}}, 7,
                                                                [](const int&) {})),
                },
                stacked());
        }
    };
    return std::make_shared<Chips>();
}

toolkit::ComponentPtr shapeBadgeScene()
{
    class Badges final : public toolkit::StatelessComponent {
    public:
        toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
        {
            const ColorScheme& scheme = colorSchemeOf(context);
            namespace catalogue = shapes::material_shapes;
            const toolkit::Color fill(scheme.primaryContainer);
            const auto badge = [&](const shapes::RoundedPolygon& shape, ShapeBadgeOptions options,
                                   toolkit::ComponentPtr child = nullptr) {
                return std::make_shared<ShapeBadge>(shape, options, std::move(child));
            };
            toolkit::BorderSide outside;
            outside.color = toolkit::Color(scheme.primary);
            outside.width = 2;
            outside.strokeAlign = toolkit::BorderSide::kStrokeAlignOutside;
            toolkit::BorderSide inside = outside;
            inside.strokeAlign = toolkit::BorderSide::kStrokeAlignInside;
            const auto glyph = std::make_shared<GlyphIcon>(
                sampleGlyphs().at(4),
                GlyphIconOptions{.size = 28, .color = toolkit::Color(scheme.onPrimaryContainer)});
            return toolkit::Flex::column(
                {
                    toolkit::Flex::row({badge(catalogue::circle(), {.color = fill}),
                                        badge(catalogue::cookie6Sided(), {.color = fill}),
                                        badge(catalogue::cookie9Sided(), {.color = fill}),
                                        badge(catalogue::cookie12Sided(), {.color = fill}),
                                        badge(catalogue::clover4Leaf(), {.color = fill})},
                                       spaced()),
                    toolkit::Flex::row(
                        {badge(catalogue::clover4Leaf(),
                               {.color = fill, .rotation = std::numbers::pi / 4}),
                         badge(catalogue::cookie9Sided(), {.color = fill, .border = outside}),
                         badge(
                             catalogue::cookie12Sided(),
                             {.color = toolkit::Color(scheme.tertiaryContainer), .border = inside}),
                         badge(catalogue::cookie9Sided(),
                               {.color = fill, .size = 64, .rotation = 0.3}, glyph)},
                        spaced()),
                },
                stacked());
        }
    };
    return std::make_shared<Badges>();
}

} // namespace lumiq::gallery
