/*
 * Shows the theme page, its sections, its colour sheets and its miniature screens in gallery
 * windows. The pages pick their settings container by the brightness around them, and these
 * containers live in function statics, so settings outlast rebuilds and are shared between windows
 * that ask for the same one. The colour sheets take two steps: colorSheetScene builds pages that
 * note their build contexts, and openTheColorSheets later opens a sheet over each noted context.
 * The miniatures need no container, as each is drawn from a look value filled in on the spot.
 */
#include "app/gallery/theme_scenes.h"

#include "app/gallery/scene_window.h"
#include "app/providers/settings_holders.h"
#include "app/views/theme/custom_color_sheet_view.h"
#include "app/views/theme/font_family_card.h"
#include "app/views/theme/preview/mini_screen.h"
#include "app/views/theme/text_scale_view.h"
#include "app/views/theme/theme_color_view.h"
#include "app/views/theme/theme_view.h"

#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateless_component.h"
#include <map>
#include <memory>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;
using views::theme::MiniScreen;
using views::theme::MiniScreenLook;
using views::theme::MiniScreenThumb;

// The settings of a scene in the brightness of the theme around it, so that the live preview
// follows the page rather than the machine's own brightness.
reactive::Container& themeSceneState(bool dark)
{
    // Starts from default settings and changes the theme mode alone.
    const auto made = [](models::ThemeMode mode) {
        auto container = std::make_unique<reactive::Container>();
        container->notifier(providers::themeSettingProvider)->update([mode](auto props) {
            props.themeMode = mode;
            return props;
        });
        return container;
    };
    // Both containers are made on the first call and live until the process ends, so the returned
    // reference stays valid. Windows of the same brightness share one: a setting changed in the
    // wide page also reaches the narrow one, and is still there when another scene asks for that
    // brightness.
    static const std::unique_ptr<reactive::Container> light = made(models::ThemeMode::Light);
    static const std::unique_ptr<reactive::Container> darkOne = made(models::ThemeMode::Dark);
    return dark ? *darkOne : *light;
}

// The theme page over the settings of the brightness around it.
class SceneThemePage final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return std::make_shared<views::theme::ThemeView>(
            themeSceneState(lumiq::colorSchemeOf(context).isDark()));
    }
};

// Where each window's theme page was built, for the colour sheets the scene opens over them.
struct ColorSheetHomes {
    // Borrowed pointers, null until the window's page has been built.
    toolkit::BuildContext* wide = nullptr;
    toolkit::BuildContext* narrow = nullptr;
};

// One shared record for the scene, the pages that fill it and the function that reads it. It holds
// a single pair, so the latest scene made owns it.
ColorSheetHomes& colorSheetHomes()
{
    static ColorSheetHomes homes;
    return homes;
}

// The theme page, noting where it was built.
class ColorSheetHome final : public toolkit::StatelessComponent {
public:
    // The slot is written on each build, so it must outlive the component; the scene passes
    // addresses inside the static record.
    explicit ColorSheetHome(toolkit::BuildContext** slot) : m_slot(slot) {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        *m_slot = &context;
        return std::make_shared<SceneThemePage>();
    }

private:
    toolkit::BuildContext** m_slot;
};

constexpr double kMiniWidth = 168;
// Width to height is 9 to 17, so 168 wide gives about 317.3 high. The width is repeated here as a
// number and must be changed along with kMiniWidth.
constexpr double kMiniHeight = 168 * 17.0 / 9.0;

// The miniatures in the scheme of the theme around them and in a dark one beside it.
class MiniaturesBoard final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        // Takes the opposite brightness: under a light theme the second scheme is dark, under a
        // dark theme it is light.
        const lumiq::ColorScheme other = lumiq::ColorScheme::fromSeed(
            scheme.isDark() ? lumiq::Brightness::Light : lumiq::Brightness::Dark, 0xFF007AFF);
        const auto look = [&scheme](bool floating, bool glass, int page) {
            MiniScreenLook made;
            made.scheme = scheme;
            made.floatingBar = floating;
            made.glass = glass;
            made.page = page;
            return made;
        };
        // A tab change frozen halfway from page 1 to page 2. Progress is a fixed 0.5, so the
        // picture does not depend on when it is taken.
        const auto moving = [&](models::TabAnimation animation) {
            MiniScreenLook made = look(true, false, 2);
            made.previousPage = 1;
            made.progress = 0.5;
            made.tabAnimation = animation;
            return made;
        };
        const auto large = [](ComponentPtr child) {
            return toolkit::ConstrainedBox::sized(kMiniWidth, kMiniHeight, std::move(child));
        };
        // Used for the second half of both split screens, the large one and the thumb.
        MiniScreenLook otherLook = look(true, true, 0);
        otherLook.scheme = other;
        toolkit::FlexOptions row;
        row.spacing = 16;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        // Six screens of 168 with five gaps of 16 make a row 1088 wide.
        ComponentPtr screens = toolkit::Flex::row(
            {large(std::make_shared<MiniScreen>(look(true, false, 0))),
             large(std::make_shared<MiniScreen>(look(true, true, 1))),
             large(std::make_shared<MiniScreen>(look(false, true, 2))),
             large(std::make_shared<MiniScreen>(moving(models::TabAnimation::Slide))),
             large(std::make_shared<MiniScreen>(moving(models::TabAnimation::Fade))),
             large(std::make_shared<views::theme::MiniSplitScreen>(
                 std::make_shared<MiniScreen>(look(true, true, 3)),
                 std::make_shared<MiniScreen>(otherLook)))},
            row);
        const auto thumb = [](ComponentPtr child) -> ComponentPtr {
            return std::make_shared<MiniScreenThumb>(std::move(child));
        };
        std::vector<ComponentPtr> thumbs;
        // Four pages in three bar styles give 12 thumbs, page by page, and the three added below
        // make 15. Glass without the floating bar is left out here; the third large screen shows
        // it.
        for (int page = 0; page < 4; ++page)
            for (const auto& [floating, glass] :
                 {std::pair(true, false), std::pair(true, true), std::pair(false, false)})
                thumbs.push_back(thumb(std::make_shared<MiniScreen>(look(floating, glass, page))));
        thumbs.push_back(thumb(std::make_shared<MiniScreen>(moving(models::TabAnimation::Slide))));
        thumbs.push_back(thumb(std::make_shared<MiniScreen>(moving(models::TabAnimation::Fade))));
        thumbs.push_back(thumb(std::make_shared<views::theme::MiniSplitScreen>(
            std::make_shared<MiniScreen>(look(true, false, 0)),
            std::make_shared<MiniScreen>(otherLook))));
        toolkit::FlexOptions thumbRow;
        thumbRow.spacing = 12;
        toolkit::FlexOptions column;
        column.spacing = 24;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::all(16),
            toolkit::Flex::column(
                {std::move(screens), toolkit::Flex::row(std::move(thumbs), thumbRow)}, column));
    }
};

} // namespace

// Both windows stand in the same surrounding theme, so they run over one settings container.
ComponentPtr themePageScene()
{
    return sceneWindowRow(
        {std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
             .size = kThemePageWide, .home = std::make_shared<SceneThemePage>()}),
         std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
             .size = kThemePageNarrow, .home = std::make_shared<SceneThemePage>()})},
        kThemeSceneGap);
}

ComponentPtr themeSectionsScene()
{
    const auto sections = [](bool custom) -> ComponentPtr {
        // A class local to the lambda: the brightness is known only inside build, so the container
        // cannot be chosen when the scene is made.
        class Sections final : public toolkit::StatelessComponent {
        public:
            explicit Sections(bool custom) : m_custom(custom) {}
            [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
            {
                const bool dark = lumiq::colorSchemeOf(context).isDark();
                // Keyed by brightness and variant, so at most four containers are made, and they
                // persist across rebuilds and scenes. References to map entries stay valid when
                // others are added.
                static std::map<std::pair<bool, bool>, std::unique_ptr<reactive::Container>> kept;
                std::unique_ptr<reactive::Container>& state = kept[{dark, m_custom}];
                // Looking up a new key leaves a null pointer, which marks the first use; later
                // builds skip the setup and keep what was changed since.
                if (!state) {
                    state = std::make_unique<reactive::Container>();
                    // A local copy, so that the lambda captures the flag by value instead of this.
                    const bool custom = m_custom;
                    state->notifier(providers::themeSettingProvider)->update([=](auto props) {
                        props.themeMode = dark ? models::ThemeMode::Dark : models::ThemeMode::Light;
                        if (custom) {
                            props.fontFamily = "DejaVu Serif";
                            props.textScale = {true, 1.2};
                            props.colorStyle = models::ColorStyle::Tinted;
                            props.primaryColor = std::nullopt;
                        }
                        return props;
                    });
                }
                toolkit::FlexOptions column;
                column.mainAxisSize = toolkit::MainAxisSize::Min;
                column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
                column.spacing = 16;
                return std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets{0, 24, 0, 0},
                    toolkit::Flex::column({std::make_shared<views::theme::ThemeColorView>(*state),
                                           views::theme::fontFamilySection(*state),
                                           std::make_shared<views::theme::TextScaleView>(*state)},
                                          column));
            }

        private:
            bool m_custom;
        };
        return std::make_shared<Sections>(custom);
    };
    return sceneWindowRow({std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = kThemeSectionsWindow, .home = sections(false)}),
                           std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = kThemeSectionsWindow, .home = sections(true)})},
                          kThemeSceneGap);
}

ComponentPtr colorSheetScene()
{
    ColorSheetHomes& homes = colorSheetHomes();
    // Clears contexts noted by an earlier scene, which may be gone by now. The record is assigned
    // in place, so the addresses handed out below stay good.
    homes = {};
    return sceneWindowRow(
        {std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
             .size = kThemePageWide, .home = std::make_shared<ColorSheetHome>(&homes.wide)}),
         std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
             .size = kThemePageNarrow, .home = std::make_shared<ColorSheetHome>(&homes.narrow)})},
        kThemeSceneGap);
}

// The scene from colorSheetScene must be in the view. Time is advanced first, because the contexts
// are noted when the pages build.
void openTheColorSheets(toolkit::HeadlessView& view)
{
    view.advance(std::chrono::milliseconds(kColorSheetsOpenAt));
    // A window that has not been built has a null context and is skipped. Each sheet opens over
    // the settings of its own page's brightness, and the empty callback drops the chosen colour.
    for (toolkit::BuildContext* home : {colorSheetHomes().wide, colorSheetHomes().narrow})
        if (home)
            views::theme::showCustomColorSheet(
                *home, themeSceneState(lumiq::colorSchemeOf(*home).isDark()), 0xFFFF2D55,
                [](models::ArgbColor) {});
    // Runs the microtasks queued so far before the caller goes on, rather than leaving them for a
    // later turn.
    reactive::MicrotaskQueue::main().drain();
}

ComponentPtr miniaturesScene()
{
    return std::make_shared<MiniaturesBoard>();
}

} // namespace ui::gallery
