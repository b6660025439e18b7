/*
 * Builds two rows of application windows over in-memory databases, the providers page in one and a
 * provider's settings in the other, and drives them to the state to be shown. A scene function
 * renews the global keys and wraps each window in a subtree under its key; the matching driver
 * then finds the mounted windows through those keys. Windows with the same data share one
 * process-wide world, so its database is filled once. Both scenes use the same four keys, so a
 * driver must run on the scene that was built last.
 */
#include "app/gallery/custom_providers_scenes.h"

#include "app/database/sql/connection.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/quelt_providers.h"
#include "app/database/stores/rules_dao.h"
#include "app/gallery/page_scene_frame.h"
#include "app/gallery/scene_database.h"
#include "app/gallery/scene_elements.h"
#include "app/gallery/scene_window.h"
#include "app/views/profiles/custom/providers/custom_providers_view.h"
#include "app/views/profiles/custom/providers/provider_rows.h"

#include "lumiq_ui/kit/keyed_subtree.h"

#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/element.h"

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace ui::gallery {
namespace {

using namespace std::chrono_literals;
using toolkit::ComponentPtr;

// The ids are fixed because the rows written by storeProfiles and the page built by
// providersWindow must name the same profile.
constexpr std::int64_t kCustomProvidersProfile = 1;
constexpr std::int64_t kOtherCustom = 2;
constexpr std::int64_t kSubscription = 3;
// No file is there, as for rule sets never downloaded.
const QString kRuleProvidersDir = QStringLiteral(":/no-rule-providers");

models::ProxyProviderOptions storedOptions()
{
    // Fields not set here keep the defaults of the struct, so the settings page opens with a mix
    // of stored and untouched values.
    models::ProxyProviderOptions options;
    options.healthCheck.interval = 300;
    options.healthCheck.timeout = 5000;
    options.override.additionalPrefix = "[HK] ";
    options.override.udp = true;
    options.override.ipVersion = models::IpVersion::Ipv4Prefer;
    return options;
}

void storeProfiles(database::Connection& connection, bool empty)
{
    // With empty set, this profile is the whole database: it has no provider options, and no group
    // or rule that could name a provider.
    models::Profile custom =
        models::Profile::create(kCustomProvidersProfile, std::string("Hand-made"));
    custom.type = models::ProfileType::Custom;
    if (!empty)
        custom.overrides.proxyProviders.set("hk-sub", storedOptions());
    database::ProfilesDao::upsert(connection, custom);
    if (empty)
        return;
    // This profile is of the custom type, while the one labelled "hk-sub" keeps the type that
    // create gives it. The group below uses both labels, which gives the page one name of each
    // kind.
    models::Profile other = models::Profile::create(kOtherCustom, std::string("Other"));
    other.type = models::ProfileType::Custom;
    database::ProfilesDao::upsert(connection, other);
    database::ProfilesDao::upsert(connection,
                                  models::Profile::create(kSubscription, std::string("hk-sub")));
    models::ProxyGroup group;
    group.name = "Proxy";
    group.proxies = std::vector<std::string>{"DIRECT"};
    // These names are matched as text. "hk-sub" is also the label of the profile with id 3, the
    // key of the stored options and the row name editTheSubscription looks for, so a new spelling
    // has to be made in all four places.
    group.use = std::vector<std::string>{"hk-sub", "Other"};
    database::ProxyGroupsDao::addGroup(connection, kCustomProvidersProfile, "a0", group);
    std::int64_t id = 0;
    // Of the two rule sets named here, "ads" gets a stored provider in ProvidersWorld and
    // "streaming" gets none.
    for (const char* line : {"RULE-SET,ads,REJECT", "RULE-SET,streaming,Proxy", "MATCH,Proxy"}) {
        ++id;
        models::Rule rule = models::Rule::parse(line, id);
        // The keys become "a1", "a2" and "a3". They are text, so a tenth rule would get "a10",
        // which sorts before "a2".
        rule.order = "a" + std::to_string(id);
        database::RulesDao::addRule(connection, rule, kCustomProvidersProfile);
    }
}

// One window's state: a database in memory holding the profiles, its stores and the container.
struct ProvidersWorld {
    explicit ProvidersWorld(bool empty)
        : data([empty](database::Connection& connection) { storeProfiles(connection, empty); })
    {
        if (empty)
            return;
        // This goes in through the feed of the finished SceneDatabase and not through its set-up
        // callback, so it has to stay in the constructor's body. The label must equal the name in
        // "RULE-SET,ads,REJECT".
        models::QueltProvider ads;
        ads.id = 1;
        ads.label = "ads";
        ads.url = "https://rules.example.com/ads.yaml";
        data.feeds.queltProviders().put(ads);
    }

    SceneDatabase data;
};

ProvidersWorld& providersWorld(bool empty)
{
    // Kept to the end of the process and never destroyed: ending a world joins its database
    // thread, which can wait forever once the application object has gone at exit.
    static ProvidersWorld& populated = *new ProvidersWorld(false);
    // The first call builds both worlds, whichever one is asked for, since control passes both
    // statics before the choice.
    static ProvidersWorld& none = *new ProvidersWorld(true);
    return empty ? none : populated;
}

std::array<toolkit::GlobalKey, 4>& customProvidersSceneWindows()
{
    // externalResourcesScene fills the first three places; the fourth then holds a fresh key that
    // is mounted nowhere.
    static std::array<toolkit::GlobalKey, 4> windows;
    return windows;
}

ComponentPtr providersWindow(QSizeF size, ProvidersWorld& world, toolkit::GlobalKey key)
{
    return std::make_shared<lumiq::KeyedSubtree>(
        key.key(), std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                       .size = size,
                       .home = std::make_shared<views::profiles::CustomProvidersView>(
                           world.data.container, kCustomProvidersProfile, kRuleProvidersDir,
                           kIllustrationSeed)}));
}

toolkit::Element* customProvidersWindowElement(const toolkit::GlobalKey& key)
{
    // An unmounted key has a null context, which the cast passes on as null, so callers test the
    // result before use.
    return dynamic_cast<toolkit::Element*>(key.currentContext());
}

void customProvidersSettle(toolkit::HeadlessView& view)
{
    // Two rounds are run because the frames advanced after the first arrival can ask for more
    // data; the second round waits for that and lets it be drawn.
    letTheWorkArrive();
    view.advance(1000ms);
    letTheWorkArrive();
    view.advance(1000ms);
}

// Presses Edit on the subscription's row, as a tap on it does.
void editTheSubscription(toolkit::Element& window)
{
    // The callback is copied out and run after the walk, since opening a page during it could
    // change the tree being visited. It stays empty if no row has the name, and calling an empty
    // std::function would throw.
    std::function<void()> edit;
    visitBelow(window, [&edit](toolkit::Element& child) {
        if (const auto* row =
                dynamic_cast<const views::profiles::ProxyProviderRow*>(&child.component());
            row && row->options().name == "hk-sub")
            edit = row->options().onEdit;
    });
    if (edit)
        edit();
}

} // namespace

ComponentPtr externalResourcesScene()
{
    // Fresh keys on each build keep the new windows from sharing a key with windows of an earlier
    // scene that may still be mounted.
    for (toolkit::GlobalKey& key : customProvidersSceneWindows())
        key = toolkit::GlobalKey();
    std::array<toolkit::GlobalKey, 4>& windows = customProvidersSceneWindows();
    return sceneWindowRow({providersWindow(kWide, providersWorld(false), windows[0]),
                           providersWindow(kNarrow, providersWorld(false), windows[1]),
                           providersWindow(kNarrow, providersWorld(true), windows[2])},
                          kCustomProvidersSceneGap);
}

void letTheResourcesArrive(toolkit::HeadlessView& view)
{
    // The first frame mounts the pages; until then nothing has asked for the data that the
    // settling waits for.
    view.pump();
    customProvidersSettle(view);
}

ComponentPtr proxyProviderOptionsScene()
{
    for (toolkit::GlobalKey& key : customProvidersSceneWindows())
        key = toolkit::GlobalKey();
    std::array<toolkit::GlobalKey, 4>& windows = customProvidersSceneWindows();
    std::vector<ComponentPtr> row;
    // Place 0 is the wide window and places 1 to 3 are narrow. All four show the populated world,
    // because each needs the "hk-sub" row to open its settings from.
    for (std::size_t at = 0; at < windows.size(); ++at)
        row.push_back(
            providersWindow(at == 0 ? kWide : kNarrow, providersWorld(false), windows[at]));
    return sceneWindowRow(std::move(row), kCustomProvidersSceneGap);
}

void openTheProxyProviderOptions(toolkit::HeadlessView& view)
{
    view.pump();
    // The provider rows have to be there before Edit can be pressed on them, so the lists settle
    // first.
    customProvidersSettle(view);
    for (const toolkit::GlobalKey& key : customProvidersSceneWindows())
        if (toolkit::Element* window = customProvidersWindowElement(key))
            editTheSubscription(*window);
    // The settings must be open before their rows can be pressed. Windows 2 and 3 get one press
    // each, while 0 and 1 stay on the plain settings page; the elements are looked up again
    // because the tree has changed since.
    customProvidersSettle(view);
    if (toolkit::Element* window = customProvidersWindowElement(customProvidersSceneWindows()[2]))
        pressFormRow(*window, QStringLiteral("Add setting"));
    if (toolkit::Element* window = customProvidersWindowElement(customProvidersSceneWindows()[3]))
        pressFormRow(*window, QStringLiteral("IP version"));
    customProvidersSettle(view);
}

} // namespace ui::gallery
