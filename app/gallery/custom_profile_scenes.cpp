#include "app/gallery/custom_profile_scenes.h"

#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_dialers_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/gallery/scene_elements.h"
#include "app/gallery/scene_window.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/views/profiles/custom/page/custom_profile_view.h"
#include "app/views/profiles/custom/page/more_sections_view.h"

#include "lumiq_ui/keyed_subtree.h"

#include "reactive/container.h"
#include "reactive/subscription.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/element.h"

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace ui::gallery {
namespace {

using namespace std::chrono_literals;
using toolkit::ComponentPtr;

constexpr QSizeF kProfileWide(1280, 720);
constexpr QSizeF kProfileNarrow(600, 720);
constexpr std::int64_t kNewProfile = 1;
constexpr std::int64_t kFilledProfile = 2;

models::ProxyGroup sceneGroup(std::int64_t id, const std::string& name, models::GroupType type,
                              std::vector<std::string> members)
{
    models::ProxyGroup group;
    group.id = id;
    group.name = name;
    group.type = type;
    group.proxies = std::move(members);
    return group;
}

void fillCustomProfiles(database::Connection& connection)
{
    models::Profile fresh = models::Profile::create(kNewProfile, std::string("Unnamed"));
    fresh.type = models::ProfileType::Custom;
    models::Profile filled = models::Profile::create(kFilledProfile, std::string("Hand-made"));
    filled.type = models::ProfileType::Custom;
    filled.overrides.ntp.enable = true;
    filled.overrides.ntpOverrideKeys.insert(models::NtpOverrideKey::Enable);
    filled.overrides.tunOverrideKeys.insert(models::TunOverrideKey::Mtu);
    filled.overrides.tunOverrideKeys.insert(models::TunOverrideKey::StrictRoute);
    database::ProfilesDao::insertAll(connection, {fresh, filled});

    const std::int64_t dialed = database::CustomProxiesDao::addProxy(
        connection,
        models::CustomProxy::create(
            {{"name", "hk-01"}, {"type", "ss"}, {"server", "1.2.3.4"}, {"port", 8388}}, 21),
        "a0");
    database::CustomProxiesDao::addProxy(
        connection,
        models::CustomProxy::create(
            {{"name", "jp-02"}, {"type", "trojan"}, {"server", "jp.example.com"}, {"port", 443}},
            22),
        "a1");
    const std::array groups{
        sceneGroup(41, "Proxy", models::GroupType::Selector, {"Auto", "hk-01", "jp-02", "DIRECT"}),
        sceneGroup(42, "Auto", models::GroupType::URLTest, {"hk-01", "jp-02"}),
        sceneGroup(43, "Streaming", models::GroupType::Fallback, {"jp-02", "Gone"})};
    int order = 0;
    for (const models::ProxyGroup& group : groups)
        database::ProxyGroupsDao::addGroup(connection, kFilledProfile,
                                           "a" + std::to_string(order++), group);
    database::ProxyDialersDao::setDialer(connection, kFilledProfile, dialed, "Relay");
    std::int64_t id = 30;
    for (const char* line : {"DOMAIN-SUFFIX,netflix.com,Streaming", "GEOIP,CN,DIRECT",
                             "DOMAIN-KEYWORD,ads,Blocked", "MATCH,Proxy"}) {
        models::Rule rule = models::Rule::parse(line, ++id);
        rule.order = "a" + std::to_string(id);
        database::RulesDao::addRule(connection, rule, kFilledProfile);
    }
}

// The scenes' state: a database in memory with both profiles, its stores and the container.
struct CustomProfileWorld {
    CustomProfileWorld()
        : executor([] {
              auto connection = database::Connection::open(":memory:");
              database::createSchema(*connection);
              fillCustomProfiles(*connection);
              return connection;
          }),
          feeds(executor, database::logOptimisticFailure), container(overrides())
    {
        heldProfiles =
            container.listen(providers::profilesProvider, [](const auto*, const auto&) {});
        letTheWorkArrive();
    }

    std::vector<reactive::Override> overrides()
    {
        std::vector<reactive::Override> all = feeds.overrides();
        all.push_back(providers::dialogsProvider.overrideWithValue(&sceneDialogs()));
        return all;
    }

    database::Executor executor;
    providers::DatabaseStoreFeeds feeds;
    reactive::Container container;
    reactive::Subscription heldProfiles;
};

CustomProfileWorld& customProfileWorld()
{
    // Kept to the end of the process and never destroyed: ending a world joins its database
    // thread, which can wait forever once the application object has gone at exit.
    static CustomProfileWorld& world = *new CustomProfileWorld();
    return world;
}

ComponentPtr profileWindow(QSizeF size, ComponentPtr page)
{
    return std::make_shared<SceneAppWindow>(
        SceneAppWindowOptions{.size = size, .home = std::move(page)});
}

ComponentPtr profilePage(std::int64_t id)
{
    return std::make_shared<custom_profile::CustomProfileView>(
        customProfileWorld().container, id,
        id == kNewProfile ? profiles_view::JustCreated::Yes : profiles_view::JustCreated::No,
        form::QuickEditorPage{});
}

void settleTheProfiles(toolkit::HeadlessView& view)
{
    for (int round = 0; round < 3; ++round) {
        letTheWorkArrive();
        view.advance(1000ms);
    }
}

} // namespace

ComponentPtr customProfileScene()
{
    return sceneWindowRow({profileWindow(kProfileWide, profilePage(kNewProfile)),
                           profileWindow(kProfileWide, profilePage(kFilledProfile)),
                           profileWindow(kProfileNarrow, profilePage(kFilledProfile))},
                          kCustomProfileSceneGap);
}

void letTheCustomProfilesLoad(toolkit::HeadlessView& view)
{
    view.pump();
    settleTheProfiles(view);
}

ComponentPtr morePageScene()
{
    const auto more = [] {
        return std::make_shared<custom_profile::MoreSectionsView>(
            customProfileWorld().container, kFilledProfile, form::QuickEditorPage{});
    };
    return sceneWindowRow(
        {profileWindow(kProfileWide, more()), profileWindow(kProfileNarrow, more())},
        kCustomProfileSceneGap);
}

void openTheMorePages(toolkit::HeadlessView& view)
{
    view.pump();
    settleTheProfiles(view);
}

} // namespace ui::gallery
