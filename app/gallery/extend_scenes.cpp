#include "app/gallery/extend_scenes.h"

#include "app/core/core_handler_interface.h"
#include "app/database/sql/connection.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/rule_list.h"
#include "app/database/stores/rules_dao.h"
#include "app/database/stores/scripts_dao.h"
#include "app/gallery/list_page_scene_act.h"
#include "app/gallery/page_scene_frame.h"
#include "app/gallery/scene_database.h"
#include "app/gallery/scene_elements.h"
#include "app/gallery/scene_window.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/settings_holders.h"
#include "app/settings/app_path.h"
#include "app/views/profiles/extend/edit_global_added_rules.h"
#include "app/views/profiles/extend/extend_view.h"

#include "lumiq_ui/kit/keyed_subtree.h"

#include "reactive/container.h"
#include "reactive/subscription.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/element.h"

#include <QTemporaryDir>

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace ui::gallery {
namespace {

using namespace std::chrono_literals;
using records::Json;
using toolkit::ComponentPtr;

// The ids fill gives the two profiles. The page builders pass them on, and ExtendWorld makes the
// first one current.
constexpr std::int64_t kStandardProfile = 1;
constexpr std::int64_t kScriptProfile = 2;

// What the core reads from the current profile's file: two groups and two proxies.
class SceneOutboundsCore final : public core::CoreHandlerInterface {
public:
    // The arguments are ignored, so both profiles get the same answer. Of the targets fill uses,
    // "Proxy" and "Streaming" are groups here, while the office profile's "Gone" is in neither
    // list. Other methods get an empty object rather than an error.
    QCoro::Task<Json> invoke(core::CoreMethod method, Json,
                             std::optional<reactive::Milliseconds>) override
    {
        if (method != core::CoreMethod::ProfileOutbounds)
            co_return Json::object();
        co_return Json{
            {"proxy-groups", Json::array({{{"name", "Proxy"}, {"type", "select"}},
                                          {{"name", "Streaming"}, {"type", "url-test"}}})},
            {"proxies", Json::array({{{"name", "hk-01"}, {"type", "ss"}},
                                     {{"name", "jp-02"}, {"type", "trojan"}}})}};
    }
    QCoro::Task<core::CoreLifecycleResult> start() override
    {
        co_return core::CoreLifecycleResult{};
    }
    QCoro::Task<core::CoreLifecycleResult> restart() override
    {
        co_return core::CoreLifecycleResult{};
    }
};

// Parses a line under `id` and makes an order key from the id's last digit: 3 gives "a3" and 12
// gives "a2". The keys rise with the ids within 1 to 4 and within 11 to 15, as fill uses them; 19
// and 20 would give "a9" and "a0", the wrong way round.
models::Rule rule(std::int64_t id, const std::string& line)
{
    models::Rule made = models::Rule::parse(line, id);
    made.order = "a" + std::string(1, char('0' + id % 10));
    return made;
}

// The rows refer to one another by id: home's scriptId 6 is the second script below, and the rule
// switched off is number 12 of the second group. Changing an id here means changing it in those
// places too.
void fill(database::Connection& connection)
{
    models::Profile office =
        models::Profile::create(kStandardProfile, "Office", "https://sub.example.com/office");
    // openTheMatchTargetSheets finds the row to tap by this exact text, so the two must change
    // together.
    office.matchTarget = "Gone";
    models::Profile home =
        models::Profile::create(kScriptProfile, "Home", "https://sub.example.com/home");
    home.extendType = models::ExtendType::Script;
    home.scriptId = 6;
    database::ProfilesDao::insertAll(connection, {office, home});
    for (const models::Rule& each :
         {rule(1, "DOMAIN-SUFFIX,corp.example,DIRECT"), rule(2, "DOMAIN-KEYWORD,video,Streaming"),
          rule(3, "IP-CIDR,10.0.0.0/8,DIRECT,no-resolve"), rule(4, "DST-PORT,25,REJECT")})
        database::RulesDao::addRule(connection, each, kStandardProfile);
    // Added without a profile id, unlike the four above, which makes these the global rules.
    for (const models::Rule& each :
         {rule(11, "DOMAIN-SUFFIX,google.com,Proxy"), rule(12, "DOMAIN,ads.example.com,REJECT"),
          rule(13, "GEOIP,CN,DIRECT"), rule(14, "PROCESS-NAME,steam.exe,DIRECT"),
          rule(15, "DOMAIN-SUFFIX,github.com,Proxy")})
        database::RulesDao::addRule(connection, each);
    // Switched off under the standard profile's id, the one editGlobalRulesScene opens its page
    // with.
    database::RulesDao::disableRule(connection, kStandardProfile, 12);
    std::vector<models::Script> scripts(2);
    scripts[0].id = 5;
    scripts[0].label = "Rename the groups";
    scripts[1].id = 6;
    scripts[1].label = "Drop the ads rules";
    // A fixed time instead of the clock's keeps the stored scripts the same from run to run.
    for (models::Script& script : scripts)
        script.lastUpdateTime = models::DateTime::fromMillisecondsSinceEpoch(1'700'000'000'000);
    database::ScriptsDao::insertAllRows(connection, scripts);
}

// The scenes' state: a database in memory, its stores, the core's reading of the profile and
// the container, with the standard profile current.
struct ExtendWorld {
    ExtendWorld()
        : data(fill, {providers::coreHandlerProvider.overrideWithValue(&core),
                      providers::appPathProvider.overrideWithValue(&paths)})
    {
        data.container.notifier(providers::currentProfileIdProvider)->setState(kStandardProfile);
        // The pages read the configuration of a profile the list already holds, as they do in
        // the program, where the list has long loaded before a page opens.
        heldProfiles = holdSceneProfiles(data.container);
    }

    QTemporaryDir dir;
    // Both folders lead into the temporary directory, so paths asked of this provider stay out of
    // the user's own folders. The lambda reads dir while paths is being initialised, so dir has to
    // be declared before it; each folder function then keeps its own copy of the path.
    settings::AppPath paths{[this] {
        settings::PlatformFolders folders;
        folders.applicationSupport = [path = dir.path()] { return std::optional(path); };
        folders.applicationCache = [path = dir.path()] { return std::optional(path); };
        return folders;
    }()};
    SceneOutboundsCore core;
    // Its overrides hold the addresses of core and paths, so it is declared after them: members
    // are built in this order and destroyed in the reverse one.
    SceneDatabase data;
    reactive::Subscription heldProfiles;
};

ExtendWorld& extendWorld()
{
    // Kept to the end of the process and never destroyed: ending a world joins its database
    // thread, which can wait forever once the application object has gone at exit.
    static ExtendWorld& world = *new ExtendWorld();
    return world;
}

// The keys of the scene built last, the wide window at 0 and the narrow one at 1. windowsOf writes
// them and extendWindowElement reads them.
std::array<toolkit::GlobalKey, 2>& extendSceneWindows()
{
    static std::array<toolkit::GlobalKey, 2> windows;
    return windows;
}

// Calls `page` once for each size with the same container, so both windows show the same data.
ComponentPtr windowsOf(const std::function<ComponentPtr(reactive::Container&)>& page)
{
    std::array<toolkit::GlobalKey, 2>& windows = extendSceneWindows();
    // New keys for each build: from here on the acting functions reach this scene's windows and no
    // longer those of one built before.
    windows = {toolkit::GlobalKey(), toolkit::GlobalKey()};
    const QSizeF sizes[] = {kWide, kNarrow};
    std::vector<ComponentPtr> shown;
    for (std::size_t at = 0; at < windows.size(); ++at)
        shown.push_back(std::make_shared<lumiq::KeyedSubtree>(
            windows[at].key(),
            std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                .size = sizes[at], .home = page(extendWorld().data.container)})));
    return sceneWindowRow(std::move(shown), kExtendSceneGap);
}

ComponentPtr extendPage(reactive::Container& container, std::int64_t profile)
{
    return std::make_shared<views::profiles::ExtendView>(
        container, profile, [](reactive::Container&) -> ComponentPtr { return nullptr; });
}

// Null while the key has no mounted element, so callers have to allow for that. `at` is 0 or 1.
toolkit::Element* extendWindowElement(std::size_t at)
{
    return dynamic_cast<toolkit::Element*>(extendSceneWindows()[at].currentContext());
}

// Where a window lays out `text`, the first time it does.
std::optional<QPointF> textIn(toolkit::RenderObject& at, const QString& text)
{
    // The whole text has to match, so "Gone" is not found inside a longer paragraph. The centre is
    // mapped through every ancestor, which gives the view's coordinates that tap takes.
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at);
        paragraph && paragraph->text().toPlainText() == text)
        return paragraph->transformTo(nullptr)
            .mapRect(QRectF(QPointF(), paragraph->size()))
            .center();
    // The walk is depth first. Once a child has given a point, its later siblings are still
    // visited but no longer searched, so the first match stays.
    std::optional<QPointF> found;
    at.visitChildren([&](toolkit::RenderObject& child) {
        if (!found)
            found = textIn(child, text);
    });
    return found;
}

} // namespace

// The pump builds the pages, which sets their loads going. What arrives in one round may make the
// page ask for more, so the wait is repeated; each call moves the view's clock on by 1.5 seconds.
void letTheExtensionLoad(toolkit::HeadlessView& view)
{
    view.pump();
    for (int round = 0; round < 3; ++round) {
        letTheWorkArrive();
        view.advance(500ms);
    }
}

ComponentPtr extendStandardScene()
{
    return windowsOf(
        [](reactive::Container& container) { return extendPage(container, kStandardProfile); });
}

// Loads before the put, so that the page has shown the profile without the rule, and again after
// it, so that the change shows. Id 21 is free, as fill takes 1 to 4 and 11 to 15.
void addARuleToTheCurrentProfile(toolkit::HeadlessView& view)
{
    letTheExtensionLoad(view);
    extendWorld()
        .data.container.read(providers::profileRulesStoreProvider(kStandardProfile))
        ->put(models::Rule::parse("DOMAIN,intranet.corp.example,DIRECT", 21));
    letTheExtensionLoad(view);
}

ComponentPtr extendScriptScene()
{
    return windowsOf(
        [](reactive::Container& container) { return extendPage(container, kScriptProfile); });
}

ComponentPtr editGlobalRulesScene()
{
    return windowsOf([](reactive::Container& container) -> ComponentPtr {
        return std::make_shared<views::profiles::EditGlobalAddedRules>(container, kStandardProfile);
    });
}

void searchTheGlobalRules(toolkit::HeadlessView& view)
{
    selectTwoAndSearch(view, nullptr, extendWindowElement(1), QStringLiteral("domain"));
}

ComponentPtr matchTargetSheetScene()
{
    return extendStandardScene();
}

// The text to tap is there once the profile has been read, hence the load first. A window that is
// not mounted or does not show the text is passed over without a word.
void openTheMatchTargetSheets(toolkit::HeadlessView& view)
{
    letTheExtensionLoad(view);
    // The narrow window's row is the lower one: tap each window's own.
    for (std::size_t at = 0; at < extendSceneWindows().size(); ++at)
        if (toolkit::Element* window = extendWindowElement(at))
            if (auto* box = dynamic_cast<toolkit::RenderObject*>(window->findRenderObject()))
                if (const std::optional<QPointF> row = textIn(*box, QStringLiteral("Gone"))) {
                    // This window's sheet gets 600 ms before the next window's row is looked up,
                    // so that position is read from the layout as it is then.
                    view.tap(*row);
                    view.advance(600ms);
                }
    letTheExtensionLoad(view);
}

} // namespace ui::gallery
