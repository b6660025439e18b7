/*
 * Holds the table of gallery scenes and the wrapping they are shown in. Each entry pairs a name
 * with a builder, a size and, where the scene needs it, input and timing. A runner looks a scene
 * up in scenes(), builds it, and passes the result to inTheme with a theme from galleryTheme; only
 * then does it give the scene's input, since that acts on a view already showing the scene. The
 * sizes in the table include the margin inTheme adds.
 */
#include "lumiq_ui/gallery/gallery_scenes.h"

#include "lumiq_ui/gallery/app_control_scenes.h"
#include "lumiq_ui/gallery/app_scenes.h"
#include "lumiq_ui/gallery/chrome_scenes.h"
#include "lumiq_ui/gallery/container_scenes.h"
#include "lumiq_ui/gallery/control_scenes.h"
#include "lumiq_ui/gallery/dialog_scenes.h"
#include "lumiq_ui/gallery/dock_scenes.h"
#include "lumiq_ui/gallery/glass_scene.h"
#include "lumiq_ui/gallery/glyph_scene.h"
#include "lumiq_ui/gallery/goo_scene.h"
#include "lumiq_ui/gallery/input_scenes.h"
#include "lumiq_ui/gallery/keyed_list_scenes.h"
#include "lumiq_ui/gallery/list_scenes.h"
#include "lumiq_ui/gallery/navigation_scenes.h"
#include "lumiq_ui/gallery/popup_scenes.h"
#include "lumiq_ui/gallery/press_scene.h"
#include "lumiq_ui/gallery/scroll_chart_scenes.h"
#include "lumiq_ui/gallery/selection_scenes.h"
#include "lumiq_ui/gallery/sheet_scenes.h"
#include "lumiq_ui/gallery/sidebar_scenes.h"
#include "lumiq_ui/gallery/sortable_scenes.h"
#include "lumiq_ui/gallery/status_scenes.h"
#include "lumiq_ui/gallery/surface_scene.h"
#include "lumiq_ui/gallery/text_menu_scenes.h"
#include "lumiq_ui/gallery/tonal_scene.h"
#include "lumiq_ui/gallery/typography_scene.h"
#include "lumiq_ui/gallery/window_header_scenes.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/foundation/toolkit_defaults.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

namespace lumiq::gallery {

namespace {

// The moments a motion is shown at, from the input that starts it.
const std::vector<int> kFilmstrip{0, 50, 100, 200, 400};

} // namespace

// The table is built on the first call and shared from then on. That call copies kFilmstrip, so it
// has to come after this file's own globals are initialised, as it does when made from main. To
// add a scene, include its header and give it an entry here; the name is what the command line
// takes and the default name of the picture.
const std::map<QString, Scene>& scenes()
{
    // Entries fill Scene's fields in order: build, size, act, filmstrip, filmstripFrom,
    // keepsMoving, devicePixelRatios. A later field can be reached only by writing out those
    // before it, hence the empty braces: the hairlines entry passes an empty act, an empty
    // filmstrip, 0 and false to get to its ratios. An empty act is a null function, so it must be
    // tested before it is called. The map sorts by name, so the order here does not show in a
    // listing, and of two entries with the same name only the first would be kept.
    static const std::map<QString, Scene> kScenes{
        {"typography", {typographyScene, {520, 370}}},
        {"glyphs", {glyphScene, {280, 310}}},
        {"surfaces", {surfaceScene, {480, 344}}},
        {"press", {pressScene, {440, 80}, pressAll, {0, 50, 100, 200, 400}}},
        // The loading action button keeps turning.
        {"buttons", {buttonScene, {640, 330}, {}, {}, 0, true}},
        {"cards", {cardScene, {560, 300}}},
        {"rows", {rowScene, {420, 360}}},
        {"caption-glyphs", {captionGlyphScene, {200, 120}, selectGlyph, {0, 100, 200}}},
        {"goo", {gooScene, {500, 380}}},
        {"alert", {alertScene, {1316, 332}}},
        {"banners", {bannerScene, {588, 440}}},
        {"tooltip", {tooltipScene, {360, 200}, hoverTooltip, {200}}},
        {"glass-standard", {[] { return glassScene(LiquidGlassQuality::Standard); }, {520, 320}}},
        {"glass-ultra", {[] { return glassScene(LiquidGlassQuality::Ultra); }, {520, 320}}},
        {"tonal", {tonalScene, {480, 320}, hoverAcrossGroup, {500, 550, 900}}},
        {"popup-menu",
         {[] { return popupMenuScene(false); }, {372, 360}, openPopupMenu, kFilmstrip}},
        {"popup-menu-glass",
         {[] { return popupMenuScene(true); }, {372, 360}, openPopupMenu, kFilmstrip}},
        {"submenu", {[] { return submenuScene(false); }, {460, 300}, unfoldSubmenu, kFilmstrip}},
        {"submenu-glass",
         {[] { return submenuScene(true); }, {460, 300}, unfoldSubmenu, kFilmstrip}},
        {"context-menu", {contextMenuScene, {420, 320}, openContextMenu, {300}}},
        {"snap-sheet", {snapSheetScene, {1280, 592}, settleSheets}},
        {"form-sheet", {formSheetScene, {852, 592}, settleSheets}},
        {"side-sheet", {sideSheetScene, {932, 592}, settleSheets}},
        {"paged-sheet", {pagedSheetScene, {332, 592}, settleSheets}},
        // Shown once the focus outline and the error line have come in.
        {"text-fields", {textFieldScene, {520, 330}, {}, {}, 300, true}},
        {"search-field", {searchFieldScene, {270, 180}}},
        {"input-dialog", {inputDialogScene, {1232, 292}, {}, {}, 300, true}},
        {"error-banner", {errorBannerScene, {392, 252}}},
        {"switch", {switchScene, {488, 80}, pressAndToggleSwitches, {0, 100, 200, 400}}},
        {"slider", {sliderScene, {312, 252}}},
        {"checks-chips", {checksChipsScene, {420, 300}}},
        {"shape-badges", {shapeBadgeScene, {360, 176}}},
        // Shown once the relay has risen; the indicators never rest.
        {"progress", {progressScene, {420, 236}, {}, {}, 600, true}},
        {"empty-states", {emptyStatesScene, {672, 392}, {}, {0, 300, 900}}},
        {"card-push", {cardPushScene, {360, 480}, pushCard, kFilmstrip}},
        {"drag-back", {cardPushScene, {360, 480}, dragCardBack, kFilmstrip, kDragBackRelease}},
        {"fade-through", {fadeThroughScene, {360, 320}, swapPanel, kFilmstrip}},
        {"selection-menu", {selectionMenuScene, {360, 300}, openSelectionMenu, {300}, 0, true}},
        {"edit-menu", {editMenuScene, {360, 240}, openEditMenu, {0, 100, 400}, 0, true}},
        {"loupe", {loupeScene, {360, 240}, showLoupe, {600}}},
        // Focused, so its caret blinks; the handles come a frame after the text is laid out.
        {"selection-handles", {selectionHandlesScene, {360, 140}, {}, {}, 100, true}},
        {"open-container", {openContainerScene, {360, 480}, openFontRow, {0, 100, 200, 400}}},
        {"grouped-list", {groupedListScene, {400, 560}}},
        {"hairlines", {hairlineScene, {320, 256}, {}, {}, 0, false, {1.0, 1.5, 2.0, 3.0}}},
        {"table", {tableScene, {392, 176}}},
        {"sort-mode", {sortModeScene, {360, 384}, enterSortMode, {0, 100, 200, 400}}},
        {"keyed-list", {keyedListScene, {420, 380}, changeKeyedScene, {0, 100, 200, 300}}},
        {"entries", {entriesScene, {420, 272}, changeKeyedScene, {0, 100, 200, 300}}},
        {"collapsible", {collapsibleScene, {400, 440}, openFirstGroup, {400}}},
        {"scrollbars", {scrollbarScene, {560, 300}, hoverAndDragScrollbars, {300}}},
        // The pills breathe: full at the clock's start of a cycle, half in its middle.
        {"skeleton", {skeletonScene, {320, 200}, {}, {0, 800}, 0, true}},
        {"line-chart", {lineChartScene, {488, 300}}},
        {"tab-view", {tabViewScene, {360, 272}, swipeTabViewHalfway, {0}}},
        {"fade-boxes", {fadeBoxesScene, {448, 124}, switchFadeBoxes, {0, 100, 200, 300}}},
        {"selection-badge", {selectionBadgeScene, {160, 164}}},
        {"scaffold", {scaffoldScene, {964, 432}}},
        {"app-bar", {appBarScene, {452, 372}}},
        {"navigation-bar", {navigationBarScene, {392, 224}}},
        // Shown once the held lenses have lifted and the press glow has come in.
        {"dock", {dockScene, {768, 460}, liftDockLenses, {400}}},
        {"app-root", {appRootScene, {608, 272}}},
        // Counted from the fade's first frame, one frame after the tap.
        {"theme-crossfade",
         {themeCrossFadeScene,
          {312, 272},
          flipTheme,
          {0, 100, 200},
          int(toolkit::defaults::kFrameInterval.count())}},
        {"app-controls", {appControlsScene, {452, 300}}},
        // Shown once the hovered caption button's overlay has come in.
        {"window-header", {windowHeaderScene, {452, 436}, hoverCaptionButton, {}, 200}},
        // Shown once the floating copy in the last window has opened.
        {"sidebar", {sidebarScene, {848, 548}, openFloatingSidebar, {}, 400}},
    };
    // The reference stays good until the program ends, so callers may keep iterators into the map,
    // as runGallery does.
    return kScenes;
}

// Everything but the colour scheme is left at the theme's defaults, so two pictures of a scene
// differ only by brightness and seed.
std::shared_ptr<const ThemeData> galleryTheme(Brightness brightness, Argb seed)
{
    return ThemeData::create({.colorScheme = ColorScheme::fromSeed(brightness, seed)});
}

// Lays the scene inside a margin of 16, the margin inside the background and all of it under the
// theme, so the page colour reaches the edges of the view. A scene's size must allow for 32 more
// than its content each way: the glass tiles take 236 + 16 + 236 = 488 across and are listed at
// 520. Code that gives input by position has to add the 16 as well. The theme must not be null.
toolkit::ComponentPtr inTheme(std::shared_ptr<const ThemeData> theme, toolkit::ComponentPtr scene)
{
    // Read in a statement of its own because the theme is moved away below, and the order in which
    // a call's arguments are evaluated is not fixed.
    const toolkit::Color background(theme->scaffoldBackgroundColor());
    return std::make_shared<Theme>(
        std::move(theme), toolkit::DecoratedBox::colored(
                              background, std::make_shared<toolkit::Padding>(
                                              toolkit::EdgeInsets::all(16), std::move(scene))));
}

} // namespace lumiq::gallery
