/*
 * Lays out the theme page as a list of sections, most of which are built here around small
 * pictures of the application. A section watches a provider that gathers just the values it draws,
 * builds one labelled choice per option from them, and hands the group a callback. The callback
 * writes the chosen value to the theme or application settings; the provider picks the new value
 * up from there, so a section keeps no selection of its own.
 */
#include "app/views/theme/theme_view.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/settings_holders.h"
#include "app/providers/theme_state.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/ui/scaffold/base_scaffold.h"
#include "app/ui/watch.h"
#include "app/views/theme/font_family_card.h"
#include "app/views/theme/preview/mini_screen.h"
#include "app/views/theme/preview/preview_choice_group.h"
#include "app/views/theme/preview/theme_live_preview.h"
#include "app/views/theme/text_scale_view.h"
#include "app/views/theme/theme_color_view.h"
#include "app/views/theme/theme_glyphs.h"
#include "app/views/theme/theme_page_state.h"
#include "app/views/theme/theme_section.h"

#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <functional>

namespace views::theme {
namespace {

using theme::MiniScreen;
using theme::MiniScreenLook;
using theme::MiniScreenThumb;
using theme::PreviewChoice;
using theme::PreviewChoiceGroup;
using toolkit::ComponentPtr;

// The bar style every miniature shows unless its choice sets its own.
struct ThemePageBar {
    // The defaults only serve a value built without the provider; themePageBarProvider sets both
    // fields.
    bool floating = true;
    bool glass = false;
    bool operator==(const ThemePageBar&) const = default;
};

// Joins an application setting (floating) with one derived from the theme settings (glass), so
// sections that draw a bar need to watch only this one value.
const reactive::Provider<ThemePageBar> themePageBarProvider{[](reactive::Ref& ref) {
    return ThemePageBar{ref.watch(providers::floatingBarProvider), ref.watch(liquidGlassProvider)};
}};

// Holds both schemes whatever the current mode, because the section shows light and dark next to
// each other.
struct ThemeModeFacts {
    models::ThemeMode mode = models::ThemeMode::System;
    lumiq::ColorScheme light;
    lumiq::ColorScheme dark;
    ThemePageBar bar;
    bool operator==(const ThemeModeFacts&) const = default;
};

// Both keys leave their last two parts unset and differ in brightness alone. Compare
// pureBlackFactsProvider, which fixes the last part.
const reactive::Provider<ThemeModeFacts> themeModeFactsProvider{[](reactive::Ref& ref) {
    return ThemeModeFacts{ref.watch(providers::themeSettingProvider.select(
                              [](const models::ThemeProps& theme) { return theme.themeMode; })),
                          ref.watch(providers::genColorSchemeProvider(
                              {models::Brightness::Light, std::nullopt, std::nullopt})),
                          ref.watch(providers::genColorSchemeProvider(
                              {models::Brightness::Dark, std::nullopt, std::nullopt})),
                          ref.watch(themePageBarProvider)};
}};

// The two schemes are both dark ones: the choice is shown in dark colours even while the
// application is light.
struct PureBlackFacts {
    bool pureBlack = false;
    lumiq::ColorScheme standard;
    lumiq::ColorScheme black;
    ThemePageBar bar;
    bool operator==(const PureBlackFacts&) const = default;
};

// The keys differ only in the last part, false against true. It is given outright rather than
// taken from the setting, so each picture keeps its look whichever option is selected.
const reactive::Provider<PureBlackFacts> pureBlackFactsProvider{[](reactive::Ref& ref) {
    return PureBlackFacts{ref.watch(providers::themeSettingProvider.select(
                              [](const models::ThemeProps& theme) { return theme.pureBlack; })),
                          ref.watch(providers::genColorSchemeProvider(
                              {models::Brightness::Dark, std::nullopt, false})),
                          ref.watch(providers::genColorSchemeProvider(
                              {models::Brightness::Dark, std::nullopt, true})),
                          ref.watch(themePageBarProvider)};
}};

// The animation is kept in the application settings, not in the theme settings, so this section
// reads from one holder and its bar partly from the other.
struct TabAnimationFacts {
    models::TabAnimation animation = models::TabAnimation::Fade;
    ThemePageBar bar;
    bool operator==(const TabAnimationFacts&) const = default;
};

const reactive::Provider<TabAnimationFacts> tabAnimationFactsProvider{[](reactive::Ref& ref) {
    return TabAnimationFacts{
        ref.watch(providers::appSettingProvider.select(
            [](const models::AppSettingProps& app) { return app.tabAnimation; })),
        ref.watch(themePageBarProvider)};
}};

// fromStdString reads the bytes as UTF-8, so the localised strings must be in that encoding.
QString text(const std::string& words)
{
    return QString::fromStdString(words);
}

// Takes the look by value and moves it on, so a caller can pass a temporary or keep its own copy.
ComponentPtr thumb(MiniScreenLook look)
{
    return std::make_shared<MiniScreenThumb>(std::make_shared<MiniScreen>(std::move(look)));
}

// Sets what every miniature here needs and leaves the rest of the look at its defaults; callers
// that show a page change set those fields afterwards. The two flags are both bool, so swapping
// them still compiles: floating comes first, then glass.
MiniScreenLook lookOf(const lumiq::ColorScheme& scheme, bool floating, bool glass)
{
    MiniScreenLook look;
    look.scheme = scheme;
    look.floatingBar = floating;
    look.glass = glass;
    return look;
}

// Stores a copy of the theme settings with one field changed; an equal copy stores nothing.
void writeTheme(reactive::Container& container,
                const std::function<void(models::ThemeProps&)>& change)
{
    // The change works on the copy that update passes in, so fields it doesn't touch keep their
    // current values. It is captured by reference and therefore has to run before this function
    // returns.
    container.notifier(providers::themeSettingProvider)
        ->update([&change](models::ThemeProps props) {
            change(props);
            return props;
        });
}

// The counterpart of writeTheme for the application settings, which hold the floating bar and the
// tab animation. A field must be written through the holder its section reads from, or the
// selection would not follow the tap.
void writeApp(reactive::Container& container,
              const std::function<void(models::AppSettingProps&)>& change)
{
    container.notifier(providers::appSettingProvider)
        ->update([&change](models::AppSettingProps props) {
            change(props);
            return props;
        });
}

// Choosing Dark, for example, stores themeMode as Dark; themeModeFactsProvider then yields facts
// with that mode, and the group is built again with Dark as its selected value.
ComponentPtr themeModeSection(reactive::Container& container)
{
    return std::make_shared<ui::Watch<ThemeModeFacts>>(
        container, themeModeFactsProvider,
        [&container](toolkit::BuildContext& context, const ThemeModeFacts& facts) -> ComponentPtr {
            const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
            // Each look is used twice, once in the split picture for System and once alone, so it
            // is copied into the miniatures rather than moved.
            const MiniScreenLook light = lookOf(facts.light, facts.bar.floating, facts.bar.glass);
            const MiniScreenLook dark = lookOf(facts.dark, facts.bar.floating, facts.bar.glass);
            using Mode = models::ThemeMode;
            return std::make_shared<PreviewChoiceGroup<Mode>>(
                lumiq::Info{text(words.themeMode()), themeModeGlyph()},
                std::vector<PreviewChoice<Mode>>{
                    {Mode::System, text(words.auto_()),
                     std::make_shared<MiniScreenThumb>(std::make_shared<theme::MiniSplitScreen>(
                         std::make_shared<MiniScreen>(light), std::make_shared<MiniScreen>(dark)))},
                    {Mode::Light, text(words.light()), thumb(light)},
                    {Mode::Dark, text(words.dark()), thumb(dark)}},
                facts.mode, [&container](const Mode& mode) {
                    // The stored callback runs after build has returned. It therefore holds only
                    // the container, by reference, and copies the mode into the inner function;
                    // the facts and the context are not kept.
                    writeTheme(container,
                               [mode](models::ThemeProps& props) { props.themeMode = mode; });
                });
        });
}

// The group's values are the setting itself: false for the standard dark scheme, true for the
// black one.
ComponentPtr pureBlackSection(reactive::Container& container)
{
    return std::make_shared<ui::Watch<PureBlackFacts>>(
        container, pureBlackFactsProvider,
        [&container](toolkit::BuildContext& context, const PureBlackFacts& facts) -> ComponentPtr {
            const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
            return std::make_shared<PreviewChoiceGroup<bool>>(
                lumiq::Info{text(words.pureBlackMode()), pureBlackGlyph()},
                std::vector<PreviewChoice<bool>>{
                    {false, text(words.standard()),
                     thumb(lookOf(facts.standard, facts.bar.floating, facts.bar.glass))},
                    {true, text(words.pureBlack()),
                     thumb(lookOf(facts.black, facts.bar.floating, facts.bar.glass))}},
                facts.pureBlack, [&container](const bool& black) {
                    writeTheme(container,
                               [black](models::ThemeProps& props) { props.pureBlack = black; });
                });
        });
}

ComponentPtr navigationBarSection(reactive::Container& container)
{
    return std::make_shared<ui::Watch<ThemePageBar>>(
        container, themePageBarProvider,
        [&container](toolkit::BuildContext& context, const ThemePageBar& bar) -> ComponentPtr {
            const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
            // Taken from the context, so these pictures wear the colours the page has now, unlike
            // the mode and pure black sections, which ask for fixed schemes.
            const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
            // Only the floating picture can show glass. With glass on, the pair is drawn as
            // floating with glass and docked without; with glass off, neither has it.
            return std::make_shared<PreviewChoiceGroup<bool>>(
                lumiq::Info{text(words.navigationBarStyle()), bottomBarGlyph()},
                std::vector<PreviewChoice<bool>>{
                    {true, text(words.floating()), thumb(lookOf(scheme, true, bar.glass))},
                    {false, text(words.docked()), thumb(lookOf(scheme, false, false))}},
                bar.floating, [&container](const bool& floating) {
                    // The value is written to the application settings, from where
                    // floatingBarProvider and then themePageBarProvider are expected to bring it
                    // back as bar.floating.
                    writeApp(container, [floating](models::AppSettingProps& props) {
                        props.floatingNavigationBar = floating;
                    });
                });
        });
}

ComponentPtr tabAnimationSection(reactive::Container& container)
{
    return std::make_shared<ui::Watch<TabAnimationFacts>>(
        container, tabAnimationFactsProvider,
        [&container](toolkit::BuildContext& context,
                     const TabAnimationFacts& facts) -> ComponentPtr {
            const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
            const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
            using Animation = models::TabAnimation;
            // Draws a page change stopped on its way: from page 0 to page 1, at 0.55, just past
            // the middle. Both options get the same look but for the animation, so the pictures
            // differ by nothing else. It captures by reference and is called only while this build
            // runs.
            const auto frozen = [&](Animation animation) {
                MiniScreenLook look = lookOf(scheme, facts.bar.floating, facts.bar.glass);
                look.page = 1;
                look.previousPage = 0;
                look.progress = 0.55;
                look.tabAnimation = animation;
                return thumb(std::move(look));
            };
            return std::make_shared<PreviewChoiceGroup<Animation>>(
                lumiq::Info{text(words.tabAnimation()), tabAnimationGlyph()},
                std::vector<PreviewChoice<Animation>>{
                    {Animation::Slide, text(words.slide()), frozen(Animation::Slide)},
                    {Animation::Fade, text(words.fade()), frozen(Animation::Fade)}},
                facts.animation, [&container](const Animation& animation) {
                    writeApp(container, [animation](models::AppSettingProps& props) {
                        props.tabAnimation = animation;
                    });
                });
        });
}

// Watches the mode itself rather than liquidGlassProvider, since a bool could not tell Standard
// from Ultra and the group has to mark the right one.
ComponentPtr liquidGlassSection(reactive::Container& container)
{
    return std::make_shared<ui::Watch<models::LiquidGlassMode>>(
        container, providers::themeSettingProvider.select([](const models::ThemeProps& theme) {
            return theme.liquidGlass;
        }),
        [&container](toolkit::BuildContext& context,
                     const models::LiquidGlassMode& mode) -> ComponentPtr {
            const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
            const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
            using Glass = models::LiquidGlassMode;
            const auto onPage = [&scheme](bool glass) {
                // The bar is drawn floating here whatever the setting says, so that the glass can
                // be seen. The look holds glass as a bool, so Standard and Ultra get the same
                // picture and are told apart by their labels.
                MiniScreenLook look = lookOf(scheme, true, glass);
                look.page = 1;
                return thumb(std::move(look));
            };
            return std::make_shared<PreviewChoiceGroup<Glass>>(
                lumiq::Info{text(words.liquidGlass()), liquidGlassGlyph()},
                std::vector<PreviewChoice<Glass>>{
                    {Glass::None, text(words.none()), onPage(false)},
                    {Glass::Standard, text(words.standard()), onPage(true)},
                    {Glass::Ultra, text(words.ultra()), onPage(true)}},
                mode, [&container](const Glass& glass) {
                    writeTheme(container,
                               [glass](models::ThemeProps& props) { props.liquidGlass = glass; });
                });
        });
}

// The one section built here with a switch in place of pictures, so it goes through themeSection
// and a list item instead of a choice group.
ComponentPtr sidebarBlurSection(reactive::Container& container)
{
    return std::make_shared<ui::Watch<bool>>(
        container, providers::themeSettingProvider.select([](const models::ThemeProps& theme) {
            return theme.sidebarBlur;
        }),
        [&container](toolkit::BuildContext& context, const bool& blur) -> ComponentPtr {
            const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
            // Moved into the toggle below and called later, so it refers to the container and not
            // to anything local to the build.
            auto store = [&container](bool on) {
                writeTheme(container, [on](models::ThemeProps& props) { props.sidebarBlur = on; });
            };
            return themeSection(
                lumiq::Info{text(words.sidebar()), sidebarGlyph()},
                {ui::buildListSection({ui::ListItem::toggle(
                    std::move(store), std::make_shared<toolkit::Text>(text(words.backgroundBlur())),
                    blur)})});
        });
}

} // namespace

// The page's order is the order of this vector: a new section is added by inserting its builder at
// the wanted place, and the count follows by itself.
ComponentPtr ThemeView::build(toolkit::BuildContext& context) const
{
    // Through this local name the builders capture the container itself and not `this`, so they
    // don't depend on the component that made them.
    reactive::Container& container = m_container;
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    // Functions rather than finished components: a section is made when the list asks for its
    // index, and made anew each time it is asked for.
    std::vector<std::function<ComponentPtr()>> sections{
        [&container] { return std::make_shared<theme::ThemeLivePreview>(container); },
        [&container] { return themeModeSection(container); },
        [&container] { return pureBlackSection(container); },
        [&container] { return std::make_shared<ThemeColorView>(container); },
        [&container] { return navigationBarSection(container); },
        [&container] { return tabAnimationSection(container); },
        [&container] { return liquidGlassSection(container); },
        [&container] { return sidebarBlurSection(container); },
        [&container] { return fontFamilySection(container); },
        [&container] { return std::make_shared<TextScaleView>(container); }};
    // The top inset keeps the first section clear of the toolbar, and 32 is added to the bottom
    // clearance: a clearance of 80 gives 112.
    const toolkit::EdgeInsets padding{0, lumiq::toolbarExtentOf(context), 0,
                                      lumiq::bottomClearanceOf(context) + 32};
    // Read before the vector is moved into the item builder, after which its size can't be relied
    // on.
    const int count = static_cast<int>(sections.size());
    return std::make_shared<ui::BaseScaffold>(
        text(words.theme()),
        std::make_shared<lumiq::LumiqListView>(
            lumiq::LumiqListItems{
                .itemCount = count,
                .itemBuilder =
                    [sections = std::move(sections)](toolkit::BuildContext&, int index) {
                        // The index is not checked here, so it has to lie between 0 and itemCount
                        // − 1.
                        return sections[static_cast<std::size_t>(index)]();
                    },
                .spacing = 16,
                .estimatedExtent = 240},
            toolkit::ScrollViewOptions{}, padding));
}

} // namespace views::theme
