/*
 * Draws the text scaling section: a choice between system and custom factor, and a card with a
 * sample, a percentage and a slider. The state object owns a TextScaleSection, which holds the
 * rules and the pending drag value, while build turns its answers into components. The callbacks
 * change the section and ask for a rebuild themselves, because the drag value is a plain field
 * that no provider announces. A change of the stored text scale also rebuilds through the watch.
 */
#include "app/views/theme/text_scale_view.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/settings_holders.h"
#include "app/ui/screen_state.h"
#include "app/views/theme/reset_button.h"
#include "app/views/theme/text_scale_section.h"
#include "app/views/theme/theme_glyphs.h"
#include "app/views/theme/theme_page_state.h"
#include "app/views/theme/theme_section.h"

#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/toggles/segmented_control.h"
#include "lumiq_ui/toggles/slider.h"
#include "reactive/container.h"
#include "toolkit/animation/curves.h"
#include "toolkit/painting/stadium_border.h"
#include "toolkit/widgets/animated_size.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

#include <optional>

namespace views::theme {
namespace {

using namespace std::chrono_literals;
using toolkit::ComponentPtr;

// The subtree at a text scale of its own, whatever the application's.
ComponentPtr atTextScale(toolkit::BuildContext& context, double scale, ComponentPtr child)
{
    // Starts from a copy of the surrounding facts so that everything except the text scale still
    // reaches the child; with no scope above, default facts are used.
    const toolkit::MediaFacts* facts = toolkit::MediaScope::maybeOf(context);
    toolkit::MediaFacts scaled = facts ? *facts : toolkit::MediaFacts{};
    scaled.textScale = scale;
    return std::make_shared<toolkit::MediaScope>(scaled, std::move(child));
}

ComponentPtr styledText(toolkit::BuildContext& context, const QString& text,
                        lumiq::AppTextStyle entry, bool emphasized = false,
                        std::optional<toolkit::Color> color = std::nullopt)
{
    toolkit::TextStyle style = lumiq::resolveTextStyle(entry, context, emphasized);
    if (color)
        style.color = *color;
    return std::make_shared<toolkit::Text>(text, style);
}

class TextScaleViewState final : public ui::ScreenState<TextScaleView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        // The section reads the stored scale itself; watching it rebuilds on its change alone.
        (void)watch(providers::themeSettingProvider.select(
            [](const models::ThemeProps& theme) { return theme.textScale; }));
        TextScaleSection& section = *m_section;
        // Taken once for the sample, the percentage and the slider, so the three agree within a
        // build.
        const double shown = section.shownFactor();
        const QString percent = QString::fromStdString(textScalePercent(shown));

        // Stays empty while the system factor is followed or the custom one is exactly 1.0, which
        // leaves the section without a reset button.
        std::vector<ComponentPtr> actions;
        if (section.showsReset())
            actions.push_back(std::make_shared<ResetButton>([this] {
                m_section->reset();
                setState();
            }));

        toolkit::FlexOptions sampleColumn;
        sampleColumn.mainAxisSize = toolkit::MainAxisSize::Min;
        sampleColumn.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        sampleColumn.spacing = 4;
        // The sample's size depends on the factor, so a size change is spread over 200 ms from the
        // top left corner instead of jumping at a slider step.
        ComponentPtr sample = std::make_shared<toolkit::AnimatedSize>(
            atTextScale(context, shown,
                        toolkit::Flex::column(
                            {styledText(context, "Aa", lumiq::AppTextStyle::Title3),
                             styledText(context, QString::fromStdString(words.textScalePreview()),
                                        lumiq::AppTextStyle::Subheadline, false,
                                        toolkit::Color(scheme.onSurfaceVariant))},
                            sampleColumn)),
            200ms, toolkit::curves::easeOutCubic(), toolkit::Alignment::topLeft);

        const lumiq::SurfaceLevel cardLevel = lumiq::raisedSurfaceLevelOf(context);
        // The pill takes the level after the card's, except that an Inset card shares its own. The
        // step is integer arithmetic on the enum, so the order of its enumerators matters here.
        const lumiq::SurfaceLevel pillLevel =
            cardLevel == lumiq::SurfaceLevel::Inset
                ? cardLevel
                : static_cast<lumiq::SurfaceLevel>(static_cast<int>(cardLevel) + 1);
        ComponentPtr pill = std::make_shared<toolkit::DecoratedBox>(
            toolkit::ShapeDecoration{toolkit::Color(lumiq::colorIn(pillLevel, scheme)),
                                     {},
                                     std::make_shared<toolkit::StadiumBorder>(),
                                     {}},
            std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::symmetric(10, 4),
                styledText(context, percent, lumiq::AppTextStyle::Subheadline, true)));

        toolkit::FlexOptions topRow;
        topRow.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        topRow.spacing = 12;
        ComponentPtr sampleRow = toolkit::Flex::row(
            {std::make_shared<toolkit::Flexible>(sample, 1, toolkit::FlexFit::Tight), pill},
            topRow);

        lumiq::SliderOptions slider;
        slider.value = shown;
        slider.min = kLeastTextScale;
        slider.max = kGreatestTextScale;
        // Twelve steps over 0.8 to 1.4 make each one 0.05, so the slider stops at 80%, 85%, 90%
        // and so on.
        slider.divisions = kTextScaleDivisions;
        slider.label = percent;
        // While the system factor is followed, both callbacks stay unset; the slider then shows
        // that factor but has nothing to report a change to.
        if (section.sliderEnabled()) {
            slider.onChanged = [this](double value) {
                setState([this, value] { m_section->drag(value); });
            };
            slider.onChangeEnd = [this](double value) {
                // Writing also clears the pending value, so the rebuild after it shows the stored
                // factor.
                m_section->release(value);
                setState();
            };
        }
        toolkit::FlexOptions sliderRowOptions;
        sliderRowOptions.spacing = 8;
        // Pins this row to scale 1.0, so the slider and its two letters keep their size while the
        // factor they control changes.
        ComponentPtr sliderRow = atTextScale(
            context, 1.0,
            toolkit::Flex::row(
                {std::make_shared<toolkit::ExcludeSemantics>(
                     styledText(context, "A", lumiq::AppTextStyle::Footnote)),
                 std::make_shared<toolkit::Flexible>(std::make_shared<lumiq::Slider>(slider), 1,
                                                     toolkit::FlexFit::Tight),
                 std::make_shared<toolkit::ExcludeSemantics>(
                     styledText(context, "A", lumiq::AppTextStyle::Title2))},
                sliderRowOptions));

        toolkit::FlexOptions cardColumn;
        cardColumn.mainAxisSize = toolkit::MainAxisSize::Min;
        cardColumn.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        cardColumn.spacing = 8;
        ComponentPtr card = std::make_shared<lumiq::Card>(
            lumiq::CardOptions{
                .readOnly = true, .padding = toolkit::EdgeInsets{16, 16, 16, 8}, .radius = 20},
            toolkit::Flex::column({sampleRow, sliderRow}, cardColumn));

        using Segments = lumiq::SegmentedControl<bool>;
        // The segment values are the enable flag itself: false follows the system, true uses the
        // custom factor. Switching keeps the stored factor, so a custom 1.2 is back after a detour
        // to the system.
        ComponentPtr segments = std::make_shared<Segments>(
            std::vector<Segments::Segment>{{false, QString::fromStdString(words.followSystem())},
                                           {true, QString::fromStdString(words.custom())}},
            section.stored().enable, [this](const bool& custom) {
                m_section->setCustom(custom);
                setState();
            });

        return themeSection(
            lumiq::Info{QString::fromStdString(words.textScale()), textScaleGlyph()},
            {std::move(segments), std::move(card)}, std::move(actions));
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        // Build dereferences the section unchecked, so it has to exist before the first build; the
        // container comes from the component, which is why it is created here.
        m_section.emplace(container, container.read(systemTextScaleProvider));
    }

private:
    std::optional<TextScaleSection> m_section;
};

} // namespace

std::unique_ptr<toolkit::State> TextScaleView::createState() const
{
    return std::make_unique<TextScaleViewState>();
}

} // namespace views::theme
