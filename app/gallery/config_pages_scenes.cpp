/*
 * Shows the script, filter and icon set pages in a wide and a narrow window, and drives them to a
 * given state by taps and typed queries. The scenes read from one shared world of sample data,
 * built on first use, whose core answers filter checks by itself. Building a scene renews two
 * global keys, through which the search driver finds a window's page again. Taps are aimed by text
 * or tooltip within a window's area, as both windows can hold the same labels. Each driver first
 * lets the pages load, so it has to run on a mounted scene.
 */
#include "app/gallery/config_pages_scenes.h"

#include "app/core/core_handler_interface.h"
#include "app/database/sql/connection.h"
#include "app/gallery/icon_grid_scenes.h"
#include "app/gallery/page_scene_frame.h"
#include "app/gallery/scene_database.h"
#include "app/gallery/scene_elements.h"
#include "app/gallery/scene_text_tap.h"
#include "app/gallery/scene_window.h"
#include "app/providers/actions/scripts_action.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/settings_holders.h"
#include "app/providers/updating_keys.h"
#include "app/settings/app_path.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/wall_clock_scope.h"
#include "app/views/config/filters_view.h"
#include "app/views/config/icon_set_preview_view.h"
#include "app/views/config/icon_sets_view.h"
#include "app/views/config/scripts_view.h"
#include "app/widgets/icons/icon_store.h"
#include "app/widgets/icons/icon_views.h"

#include "lumiq_ui/indicators/illustration_seed_scope.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "reactive/container.h"
#include "reactive/shared_completer.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/semantics_data.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/layout_components.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <array>

namespace ui::gallery {
namespace {

using namespace std::chrono_literals;
using toolkit::ComponentPtr;

// Where each window's page lies in the scene.
const QRectF kWideArea(16, 16, 1280, 720);
// Must agree with the row that twoWindows lays out, which uses the same gap. If they drift apart,
// the taps limited to this area find nothing.
const QRectF kNarrowArea(16 + 1280 + kConfigPagesSceneGap, 16, 600, 720);

// The scene's "now": every age on the pages is counted from it.
const QDateTime kSceneNow = QDateTime::fromSecsSinceEpoch(1'766'000'000);
// The world's constructor marks this script as updating and nothing here releases the mark, so its
// row stays in that state.
constexpr std::int64_t kSyncingScriptId = 3;
constexpr std::int64_t kPreviewedSetId = 1;
// The stored sets have the ids 1 to 3, so looking this one up finds no set.
constexpr std::int64_t kDeletedSetId = 99;

// Counts back from the fixed scene time and not from the real clock, so ages read the same on each
// run. Hours convert to minutes without loss: 3h becomes 180 minutes, or 10,800,000 milliseconds.
models::DateTime sceneTimeAgo(std::chrono::minutes ago)
{
    return models::DateTime::fromMillisecondsSinceEpoch(kSceneNow.toMSecsSinceEpoch() -
                                                        std::chrono::milliseconds(ago).count());
}

// A core that finds an unclosed group in an expression and never answers about one that
// names "slow", so that a form waits on it.
class FilterCheckingCore final : public core::CoreHandlerInterface {
public:
    // Answers with a list of issues, where an empty list means the expression is accepted. Every
    // method other than the filter check gets that empty list at once. Only the first filter of
    // the request is read, so the request must hold at least one, as a string.
    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds>) override
    {
        records::Json issues = records::Json::array();
        if (method != core::CoreMethod::FilterValidate)
            co_return issues;
        const std::string regex = arguments["filters"][0].get<std::string>();
        // The coroutine suspends here for good, because nothing completes m_never. The search
        // respects case, which is why the sample filter named "Slow" has the lowercase expression
        // "slow".
        if (regex.find("slow") != std::string::npos) {
            auto waiting = m_never.future();
            co_await waiting;
        }
        // Compares plain counts and does not parse: "(hk" has one opening and no closing bracket
        // and gets an issue, while "(?i)japan|tokyo|osaka" has one of each and passes. The issue's
        // index is 0 because only the first filter was looked at.
        if (std::count(regex.begin(), regex.end(), '(') >
            std::count(regex.begin(), regex.end(), ')'))
            issues.push_back(
                {{"index", 0},
                 {"message", "error parsing regexp: missing closing ): `" + regex + "`"}});
        co_return issues;
    }
    QCoro::Task<core::CoreLifecycleResult> start() override
    {
        co_return core::CoreLifecycleResult{};
    }
    QCoro::Task<core::CoreLifecycleResult> restart() override
    {
        co_return core::CoreLifecycleResult{};
    }

private:
    // Never completed on purpose of the waiting in invoke, so it must live as long as the core
    // does.
    reactive::SharedCompleter<void> m_never;
};

// Fourteen icons drawn from eight colours and six marks. Both cycle with the same counter, so a
// pairing repeats only after 24 icons, and no two here look alike. The ninth, for example, has
// colour 0 again but mark 2. Three names contain "japan", which is what searchTheIconSetPreview
// types.
std::vector<models::IconSetIcon> flagIcons()
{
    constexpr const char* kColours[] = {"#E53935", "#1E88E5", "#43A047", "#FB8C00",
                                        "#8E24AA", "#00897B", "#6D4C41", "#3949AB"};
    std::vector<models::IconSetIcon> icons;
    int mark = 0;
    for (const char* name :
         {"hong_kong.svg", "japan.png", "singapore.png", "taiwan.svg", "united_states.png",
          "united_kingdom.png", "germany.svg", "france.png", "canada.png", "korea.png",
          "netherlands.svg", "australia.png", "japan_tokyo.png", "japan_osaka.png"}) {
        icons.push_back({name, sceneIconAddress(kColours[mark % std::size(kColours)], mark % 6)});
        ++mark;
    }
    return icons;
}

// The pages' state: stored scripts and icon sets in a database in memory, the scripts' files in
// a folder of their own, the filters in the settings and a core that checks expressions.
struct ConfigPagesWorld {
    // The folders are given as functions that capture the temporary path by value. The data then
    // receives the addresses of paths and core as provider overrides, so the pages reach these two
    // objects and not the application's own.
    ConfigPagesWorld()
        : paths([this] {
              settings::PlatformFolders folders;
              folders.applicationSupport = [path = home.path()] { return std::optional(path); };
              folders.applicationCache = [path = home.path()] {
                  return std::optional(path + "/cache");
              };
              return folders;
          }()),
          data({}, {providers::appPathProvider.overrideWithValue(&paths),
                    providers::coreHandlerProvider.overrideWithValue(&core)})
    {
        // Covers scripts with and without an address, at ages from 90 minutes to 40 days, so that
        // the rows differ in what they show.
        data.feeds.scripts().put({1, "Rename nodes", sceneTimeAgo(90min), std::nullopt, 0});
        data.feeds.scripts().put({2, "Add region groups", sceneTimeAgo(5 * 24h),
                                  "https://scripts.example.com/regions.js", 1});
        data.feeds.scripts().put({kSyncingScriptId, "Drop expired nodes", sceneTimeAgo(3h),
                                  "https://scripts.example.com/expired.js", 2});
        data.feeds.scripts().put({4, "Streaming rules", sceneTimeAgo(40 * 24h), std::nullopt, 3});
        // The first two sets share the same icons and the third has none, which gives the page
        // both a filled and an empty set to show.
        data.feeds.iconSets().put({kPreviewedSetId, "Flags", "https://icons.example.com/flags.json",
                                   flagIcons(), sceneTimeAgo(45min), 0});
        data.feeds.iconSets().put({2, "Services", "", flagIcons(), sceneTimeAgo(3 * 24h), 1});
        data.feeds.iconSets().put({3,
                                   "Streaming",
                                   "https://icons.example.com/streaming.json",
                                   {},
                                   sceneTimeAgo(12 * 24h),
                                   2});
        data.container.notifier(providers::appSettingProvider)
            ->update([](models::AppSettingProps settings) {
                // The last two entries exist for submitTheFilterForms, which taps them by name:
                // "Slow" keeps the core waiting and "Broken" fails its bracket count. "Japan" is
                // the one name that contains "ja", the query typed by searchTheFilters.
                settings.filters = {{"Hong Kong", "(?i)hong ?kong|\\bhk\\b"},
                                    {"Japan", "(?i)japan|tokyo|osaka"},
                                    {"Singapore", "(?i)singapore|\\bsg\\b"},
                                    {"United States", "(?i)united states|\\bus\\b"},
                                    {"Low rate", "0\\.[1-5]x"},
                                    {"Slow", "slow"},
                                    {"Broken", "(hk"}};
                return settings;
            });
        (void)data.container.notifier(providers::updatingKeysProvider)
            ->acquire(providers::ScriptsAction::updatingKey(kSyncingScriptId));
    }

    // The order of these members matters. They are constructed from top to bottom: paths takes its
    // folder from home, and data takes pointers to paths and core, so each must be declared after
    // what it uses.
    QTemporaryDir home;
    settings::AppPath paths;
    FilterCheckingCore core;
    SceneDatabase data;
};

// All scenes get the same world, so a change made to its data in one scene is still there in the
// next.
ConfigPagesWorld& world()
{
    // Kept to the end of the process and never destroyed: ending it joins its database thread,
    // which can wait forever once the application object has gone at exit.
    static ConfigPagesWorld& shown = *new ConfigPagesWorld();
    return shown;
}

// The scenes' icons are held already: nothing is downloaded.
widgets::IconStore& sceneIconStore()
{
    static widgets::IconStore store{widgets::IconStore::Options{}};
    return store;
}

// Index 0 is the wide window and index 1 the narrow one. The drivers pass these numbers to
// searchIn.
std::array<toolkit::GlobalKey, 2>& configPagesSceneWindows()
{
    static std::array<toolkit::GlobalKey, 2> windows;
    return windows;
}

// Gives null while the key is not attached to a mounted window, so callers have to check.
toolkit::Element* configPagesWindowElement(std::size_t at)
{
    return dynamic_cast<toolkit::Element*>(configPagesSceneWindows()[at].currentContext());
}

// The key sits around the whole window so that a search from its element reaches everything in the
// page. The clock scope returns the fixed scene time, the same one the sample ages are counted
// from.
ComponentPtr pageWindow(QSizeF size, const toolkit::GlobalKey& key, ComponentPtr page)
{
    return std::make_shared<lumiq::KeyedSubtree>(
        key.key(), std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                       .size = size,
                       .home = std::make_shared<WallClockScope>(
                           [] { return kSceneNow.toMSecsSinceEpoch(); }, std::move(page))}));
}

ComponentPtr twoWindows(ComponentPtr wide, ComponentPtr narrow)
{
    // Fresh keys give each scene windows of their own identity, not tied to those of a scene shown
    // before. They must be replaced before pageWindow reads them below, or the array would hold
    // keys that no window carries.
    std::array<toolkit::GlobalKey, 2>& keys = configPagesSceneWindows();
    for (toolkit::GlobalKey& key : keys)
        key = toolkit::GlobalKey();
    // The empty state's artwork looks the same on every run.
    return std::make_shared<lumiq::IllustrationSeedScope>(
        kIllustrationSeed,
        std::make_shared<widgets::IconStoreScope>(
            sceneIconStore(), sceneWindowRow({pageWindow(kWide, keys[0], std::move(wide)),
                                              pageWindow(kNarrow, keys[1], std::move(narrow))},
                                             kConfigPagesSceneGap)));
}

// Opens the bar search of the window's page and types the query.
void searchIn(toolkit::HeadlessView& view, std::size_t window, const QString& query)
{
    // Does nothing, not even advance the clock, if the window is not mounted or has no scaffold
    // below it.
    toolkit::Element* element = configPagesWindowElement(window);
    auto* frame = element ? stateBelow<ScaffoldState>(*element) : nullptr;
    if (!frame)
        return;
    // The search is opened through the scaffold's state and not by a tap. The 600 ms that follow
    // let the field come in before the text is sent, since text sent to the input method needs a
    // field to receive it.
    frame->handleToSearch();
    view.advance(600ms);
    view.inputMethod({}, query);
    view.mouseLeave();
    view.advance(1000ms);
}

// The page requires a builder for its script editor. These scenes do not open that editor, so an
// empty box stands in for it.
ComponentPtr scriptsPage()
{
    return std::make_shared<views::config::ScriptsView>(
        world().data.container, [](features::form::QuickEditorRequest) {
            return toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt);
        });
}

// Walks the whole tree below the node and returns the centre of the last match in tree order, or
// nothing. A match must carry the exact tooltip, be a box, as only a box has a size, and have its
// centre inside the area.
std::optional<QPointF> centreOfTooltip(toolkit::RenderObject& at, const QString& tooltip,
                                       const QRectF& area)
{
    std::optional<QPointF> found;
    if (const toolkit::SemanticsData* data = at.semantics();
        data && data->tooltip == tooltip && dynamic_cast<toolkit::RenderBox*>(&at)) {
        const QPointF centre =
            at.transformTo(nullptr)
                .mapRect(QRectF(QPointF(), static_cast<toolkit::RenderBox&>(at).size()))
                .center();
        // Keeps the two windows apart: an "Add" button in the wide window has its centre outside
        // kNarrowArea and is passed over.
        if (area.contains(centre))
            found = centre;
    }
    // A match among the children replaces the node's own, and a later child replaces an earlier
    // one, so the innermost and last match wins.
    at.visitChildren([&](toolkit::RenderObject& child) {
        if (std::optional<QPointF> inside = centreOfTooltip(child, tooltip, area))
            found = inside;
    });
    return found;
}

void tapTooltip(toolkit::HeadlessView& view, const QString& tooltip, const QRectF& area)
{
    // Without a match no tap is sent, but the clock still advances, so a wrong tooltip shows up as
    // an unchanged scene and not as an error.
    if (const std::optional<QPointF> at = centreOfTooltip(view.root().renderView(), tooltip, area))
        view.tap(*at);
    view.advance(600ms);
}

// The stored data comes from a database with its own thread, so advancing the view's clock alone
// does not bring it in. The second round picks up work that the first results set off and gives
// the pages time to settle.
void letThePagesFill(toolkit::HeadlessView& view)
{
    view.pump();
    letTheWorkArrive();
    view.advance(500ms);
    letTheWorkArrive();
    view.advance(500ms);
}

} // namespace

ComponentPtr scriptsScene()
{
    return twoWindows(scriptsPage(), scriptsPage());
}

void openTheScriptsAddMenu(toolkit::HeadlessView& view)
{
    letThePagesFill(view);
    tapTooltip(view, QStringLiteral("Add"), kNarrowArea);
    // Together with the wait in tapTooltip, the menu has 1200 ms to open.
    view.advance(600ms);
}

ComponentPtr filtersScene()
{
    return twoWindows(std::make_shared<views::config::FiltersView>(world().data.container),
                      std::make_shared<views::config::FiltersView>(world().data.container));
}

// Searches the narrow window alone, so the wide one keeps showing the full list beside it.
void searchTheFilters(toolkit::HeadlessView& view)
{
    letThePagesFill(view);
    searchIn(view, 1, QStringLiteral("ja"));
}

// Starts from the plain filter pages. The forms appear once submitTheFilterForms has tapped an
// entry in each window.
ComponentPtr filterFormScene()
{
    return filtersScene();
}

// Leaves the two forms in different states. In the wide window the check of "slow" never returns,
// so the form stays waiting. In the narrow one "(hk" comes back with an issue for the form to
// show.
void submitTheFilterForms(toolkit::HeadlessView& view)
{
    letThePagesFill(view);
    tapSceneText(view, QStringLiteral("Slow"), kWideArea);
    // The wide window's sheet is a dialog whose save is a text button.
    tapSceneText(view, QStringLiteral("Save"), kWideArea);
    tapSceneText(view, QStringLiteral("Broken"), kNarrowArea);
    // Here the save button is found by its tooltip, not by a text as in the wide window. The work
    // that follows carries the core's answer back to the form before the last advance.
    tapTooltip(view, QStringLiteral("Save"), kNarrowArea);
    letTheWorkArrive();
    view.advance(600ms);
}

ComponentPtr iconSetsScene()
{
    return twoWindows(std::make_shared<views::config::IconSetsView>(world().data.container),
                      std::make_shared<views::config::IconSetsView>(world().data.container));
}

// The wide window previews the stored "Flags" set, and the narrow one asks for an id that has no
// set, which shows how the page deals with a missing one.
ComponentPtr iconSetPreviewScene()
{
    return twoWindows(
        std::make_shared<views::config::IconSetPreviewView>(world().data.container,
                                                            kPreviewedSetId),
        std::make_shared<views::config::IconSetPreviewView>(world().data.container, kDeletedSetId));
}

// Searches the wide window, since the narrow one has no set to search. Of the fourteen icons,
// japan.png, japan_tokyo.png and japan_osaka.png contain the query.
void searchTheIconSetPreview(toolkit::HeadlessView& view)
{
    letThePagesFill(view);
    searchIn(view, 0, QStringLiteral("japan"));
}

} // namespace ui::gallery
