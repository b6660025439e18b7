#include "app/gallery/custom_rules_scenes.h"

#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/gallery/list_page_scene_act.h"
#include "app/gallery/scene_window.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "app/views/profiles/custom/rules/custom_rules_view.h"

#include "lumiq_ui/keyed_subtree.h"

#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/element.h"

#include <array>
#include <string>
#include <vector>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kWide(1280, 720);
constexpr QSizeF kNarrow(600, 720);
constexpr std::int64_t kProfile = 1;

// The profile has the group "Proxy" only, so the rule to "Streaming" has an issue.
const std::vector<std::string> kSceneRules{
    "DOMAIN-SUFFIX,google.com,Proxy",
    "DOMAIN-KEYWORD,youtube,Streaming",
    "DOMAIN,ads.example.com,REJECT",
    "IP-CIDR,192.168.0.0/16,DIRECT,no-resolve",
    "GEOIP,CN,DIRECT",
    "PROCESS-NAME,steam.exe,DIRECT",
    "DOMAIN-SUFFIX,github.com,Proxy",
    "MATCH,Proxy",
};

void storeProfile(database::Connection& connection, const std::vector<std::string>& lines)
{
    models::Profile profile = models::Profile::create(kProfile, std::string("Hand-made"));
    profile.type = models::ProfileType::Custom;
    database::ProfilesDao::upsert(connection, profile);
    models::ProxyGroup proxy;
    proxy.name = "Proxy";
    proxy.proxies = std::vector<std::string>{"DIRECT"};
    database::ProxyGroupsDao::addGroup(connection, kProfile, "a0", proxy);
    std::int64_t id = 0;
    for (const std::string& line : lines) {
        ++id;
        models::Rule rule = models::Rule::parse(line, id);
        rule.order = "a" + std::string(1, char('0' + id));
        database::RulesDao::addRule(connection, rule, kProfile);
    }
}

// One window's state: a database in memory holding the profile, its stores and the container.
struct CustomRulesWorld {
    explicit CustomRulesWorld(std::vector<std::string> lines)
        : executor([lines = std::move(lines)] {
              auto connection = database::Connection::open(":memory:");
              database::createSchema(*connection);
              storeProfile(*connection, lines);
              return connection;
          }),
          feeds(executor, database::logOptimisticFailure), container(overrides())
    {}

    std::vector<reactive::Override> overrides()
    {
        std::vector<reactive::Override> all = feeds.overrides();
        all.push_back(providers::dialogsProvider.overrideWithValue(&sceneDialogs()));
        return all;
    }

    database::Executor executor;
    providers::DatabaseStoreFeeds feeds;
    reactive::Container container;
};

CustomRulesWorld& customRulesWorld(bool empty)
{
    // Kept to the end of the process and never destroyed: ending a world joins its database
    // thread, which can wait forever once the application object has gone at exit.
    static CustomRulesWorld& populated = *new CustomRulesWorld(kSceneRules);
    static CustomRulesWorld& none = *new CustomRulesWorld({});
    return empty ? none : populated;
}

std::array<toolkit::GlobalKey, 4>& sceneWindows()
{
    static std::array<toolkit::GlobalKey, 4> windows;
    return windows;
}

ComponentPtr rulesWindow(QSizeF size, CustomRulesWorld& world, toolkit::GlobalKey key)
{
    return std::make_shared<lumiq::KeyedSubtree>(
        key.key(), std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                       .size = size,
                       .home = std::make_shared<custom_rules::CustomRulesView>(
                           world.container, kProfile, form::QuickEditorPage{})}));
}

toolkit::Element* windowElement(const toolkit::GlobalKey& key)
{
    return dynamic_cast<toolkit::Element*>(key.currentContext());
}

} // namespace

ComponentPtr customRulesScene()
{
    for (toolkit::GlobalKey& key : sceneWindows())
        key = toolkit::GlobalKey();
    std::array<toolkit::GlobalKey, 4>& windows = sceneWindows();
    return sceneWindowRow({rulesWindow(kWide, customRulesWorld(false), windows[0]),
                           rulesWindow(kNarrow, customRulesWorld(false), windows[1]),
                           rulesWindow(kNarrow, customRulesWorld(false), windows[2]),
                           rulesWindow(kNarrow, customRulesWorld(true), windows[3])},
                          kCustomRulesSceneGap);
}

void selectAndSearchTheCustomRules(toolkit::HeadlessView& view)
{
    selectTwoAndSearch(view, windowElement(sceneWindows()[1]), windowElement(sceneWindows()[2]),
                       QStringLiteral("domain"));
}

} // namespace ui::gallery
