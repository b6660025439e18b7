/*
 * Builds two gallery scenes out of Scaffold pages and drives the first through its search
 * animation. searchMorphScene files the keys of its pages in one static MorphStage, and
 * openAndCloseSearches later reaches the live ScaffoldState objects through those keys. The scene
 * therefore has to be built first, and the driver works on the one built last. actionsScene stands
 * apart: it touches no shared state and needs no driving.
 */
#include "app/gallery/morph_scenes.h"

#include "app/gallery/scene_window.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/scaffold/scaffold_glyphs.h"

#include "lumiq_ui/gallery/gallery_glyphs.h"
#include "lumiq_ui/kit/inherited.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

#include <array>

namespace ui::gallery {
namespace {

using std::chrono::milliseconds;
using toolkit::ComponentPtr;

// Milliseconds given to the page push before the searches open. It has to stay below
// kSearchMorphClose, because the searches stay open for the difference: 1200 - 500 = 700.
constexpr int kMorphPushSettle = 500;

// The callback is empty, so a press changes nothing in the scene. Callers that want a loading or
// selected button set that flag on the returned value.
lumiq::IconButtonData sceneAction(const lumiq::GlyphPtr& glyph, const QString& tooltip)
{
    return {.glyph = glyph, .onPressed = lumiq::sharedCallback([] {}), .tooltip = tooltip};
}

ComponentPtr sceneBody()
{
    return std::make_shared<toolkit::Align>(std::make_shared<toolkit::Text>("Rule 1"));
}

// The frames of the morph scene and the navigator of its pushed page; the scene is built once
// per view, so they are fresh for each.
struct MorphStage {
    // Indexed by place in the scene: 0 and 1 in the upper row, 2 and 3 in the lower. Entry 1 is on
    // no page while the scene is built; its page comes when openAndCloseSearches pushes it.
    std::array<toolkit::GlobalKey, 4> frames;
    toolkit::GlobalKey pushedNavigator;
};

// One instance for the whole process, which links the scene to its driver without passing keys
// between them. Its address never changes, so a reference into it stays valid after either
// function returns.
MorphStage& morphStage()
{
    static MorphStage stage;
    return stage;
}

// The key goes on the Scaffold itself, which is what lets currentState<ScaffoldState>() find the
// page later. The search callback ignores its text, as nothing here filters.
ComponentPtr searchablePage(const toolkit::GlobalKey& key, bool withAction)
{
    ScaffoldOptions options{.body = sceneBody(),
                            .title = "Rules",
                            .searchState = std::make_shared<AppBarSearchState>(
                                AppBarSearchState{[](const QString&) {}}),
                            .keepSearchInBar = true};
    if (withAction)
        options.actions = {sceneAction(lumiq::gallery::plusGlyph(), "Add")};
    return std::make_shared<Scaffold>(std::move(options), key.key());
}

// The route's lambda holds its own shared pointer to first, so the route can be rebuilt at any
// time and gets the same component each time.
ComponentPtr navigatorWith(ComponentPtr first, const toolkit::GlobalKey& key)
{
    toolkit::NavigatorOptions options;
    options.initialRouteObject =
        std::make_shared<toolkit::PageRoute>([first](toolkit::BuildContext&) { return first; });
    return std::make_shared<toolkit::Navigator>(options, key.key());
}

} // namespace

ComponentPtr searchMorphScene()
{
    MorphStage& stage = morphStage();
    // Replaces all five keys, so the pages of a second view share none with those of the first. It
    // must come before the pages below take their keys.
    stage = MorphStage{};
    const QSizeF compact(300, 120);
    const QSizeF wide(460, 120);
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = 12;
    // Copied before its spacing is changed: the rows keep Min and Start and use a gap of 16, while
    // the column stays at 12.
    toolkit::FlexOptions row = column;
    row.spacing = 16;
    return toolkit::Flex::column(
        {toolkit::Flex::row(
             {sizedSceneWindow(compact, true, searchablePage(stage.frames[0], false)),
              sizedSceneWindow(compact, true, navigatorWith(sceneBody(), stage.pushedNavigator))},
             row),
         toolkit::Flex::row(
             {sizedSceneWindow(wide, false, searchablePage(stage.frames[2], false)),
              sizedSceneWindow(compact, false, searchablePage(stage.frames[3], true))},
             row)},
        column);
}

// Expects a view that shows the scene from searchMorphScene. It moves the view's clock by 1200 ms
// in all, 500 for the push and 700 with the searches open, and returns just as the closing starts,
// so the caller can step through that animation.
void openAndCloseSearches(toolkit::HeadlessView& view)
{
    MorphStage& stage = morphStage();
    // The first frame mounts the components; until then pushedNavigator has no state to push on.
    view.pump();
    // The pinch needs a back button: its page is pushed over another.
    const toolkit::GlobalKey& pushed = stage.frames[1];
    (void)stage.pushedNavigator.currentState<toolkit::NavigatorState>()->push(
        std::make_shared<toolkit::PageRoute>(
            [&pushed](toolkit::BuildContext&) { return searchablePage(pushed, false); }));
    // The loop below also visits frames[1], which gains a ScaffoldState only once the pushed page
    // has been built.
    view.advance(milliseconds(kMorphPushSettle));
    // Each field holds a query, so that losing the focus to the next one leaves it open.
    for (const toolkit::GlobalKey& frame : stage.frames) {
        frame.currentState<ScaffoldState>()->handleToSearch();
        frame.currentState<ScaffoldState>()->searchController().setText("dns");
    }
    view.advance(milliseconds(kSearchMorphClose - kMorphPushSettle));
    for (const toolkit::GlobalKey& frame : stage.frames)
        frame.currentState<ScaffoldState>()->handleExitAppBarLayer();
}

ComponentPtr actionsScene()
{
    // One size for all six bars. Each body is zero-sized, so that a window shows its bar and
    // nothing else.
    const QSizeF size(440, 84);
    const auto bar = [size](ScaffoldOptions options) {
        return sizedSceneWindow(size, false, std::make_shared<Scaffold>(std::move(options)));
    };
    const auto plus = sceneAction(lumiq::gallery::plusGlyph(), "Add");
    const auto bin = sceneAction(lumiq::gallery::binGlyph(), "Clear");
    const auto sort = sceneAction(sortGlyph(), "Group");
    // One search state serves both the Grouped and the Selection bar; the other four have none.
    const auto search =
        std::make_shared<AppBarSearchState>(AppBarSearchState{[](const QString&) {}});
    lumiq::IconButtonData loading = sceneAction(lumiq::gallery::searchGlyph(), "Refresh");
    loading.isLoading = true;
    lumiq::IconButtonData selected = sceneAction(lumiq::gallery::backGlyph(), "Pin");
    selected.isSelected = true;
    const auto menuItem =
        std::make_shared<const lumiq::PopupMenuItem>(lumiq::PopupMenuItem{.label = "Export"});
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = 8;
    return toolkit::Flex::column({bar({.body = toolkit::ConstrainedBox::sized(0, 0),
                                       .title = "Grouped",
                                       .actions = {plus, bin},
                                       .searchState = search}),
                                  bar({.body = toolkit::ConstrainedBox::sized(0, 0),
                                       .title = "Overflowing",
                                       .actions = {plus, bin, sort, selected}}),
                                  bar({.body = toolkit::ConstrainedBox::sized(0, 0),
                                       .title = "Selection",
                                       .actions = {plus, bin},
                                       .searchState = search,
                                       .selectionActions = {selected, plus}}),
                                  bar({.body = toolkit::ConstrainedBox::sized(0, 0),
                                       .title = "Loading",
                                       .actions = {loading, plus},
                                       .menuItems = {menuItem}}),
                                  bar({.body = toolkit::ConstrainedBox::sized(0, 0),
                                       .title = "Sortable",
                                       .actions = {plus},
                                       .sortable = true}),
                                  bar({.body = toolkit::ConstrainedBox::sized(0, 0),
                                       .title = "Title menu",
                                       .titleMenuItems = {menuItem},
                                       .actions = {plus}})},
                                 column);
}

} // namespace ui::gallery
