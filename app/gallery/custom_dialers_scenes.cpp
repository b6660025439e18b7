/*
 * Shows the dialer page of a custom profile in four windows and opens a choice in two of them.
 * `storeProfile` fills a database in memory with proxies, groups and dialer links; there are two
 * such worlds, one whose groups name stored proxies and one whose group does not, and three
 * windows share the first. Global keys tie the scene to its step: `customDialersScene` gives each
 * window a new key, and `openADialerChoice` finds the mounted windows through them, so it must
 * follow the scene it is to act on.
 */
#include "app/gallery/custom_dialers_scenes.h"

#include "app/database/sql/connection.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_dialers_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/gallery/page_scene_frame.h"
#include "app/gallery/scene_database.h"
#include "app/gallery/scene_elements.h"
#include "app/gallery/scene_window.h"
#include "app/views/profiles/custom/dialers/custom_proxy_dialers_view.h"
#include "app/views/profiles/custom/dialers/proxy_dialer_item.h"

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

constexpr std::int64_t kCustomDialersProfile = 1;
// Names the proxy in the store, in its group and in the search for its row, so the three agree.
const std::string kChosen = "Osaka";

models::ProxyGroup groupOf(std::int64_t id, std::string name, models::GroupType type,
                           std::vector<std::string> proxies)
{
    models::ProxyGroup group;
    group.id = id;
    group.name = std::move(name);
    group.type = type;
    group.proxies = std::move(proxies);
    return group;
}

void storeProfile(database::Connection& connection, bool empty)
{
    models::Profile custom =
        models::Profile::create(kCustomDialersProfile, std::string("Hand-made"));
    custom.type = models::ProfileType::Custom;
    database::ProfilesDao::upsert(connection, custom);
    // Stored for both worlds: `empty` leaves out the group entries that name them, not the
    // proxies. "Unlisted spare" is in no group in either world.
    const std::vector<std::pair<std::int64_t, std::string>> proxies{
        {1, "Tokyo"},
        {2, kChosen},
        {3, "Seoul"},
        {4, "Frankfurt residential exit through the provider's second data centre, kept for "
            "streaming at night"},
        {5, "Unlisted spare"}};
    for (const auto& [id, name] : proxies)
        database::CustomProxiesDao::addProxy(
            connection,
            models::CustomProxy::create({{"name", name}, {"type", id == 3 ? "vmess" : "ss"}}, id),
            std::nullopt);
    if (empty) {
        database::ProxyGroupsDao::addGroup(
            connection, kCustomDialersProfile, "a0",
            groupOf(1, "Proxy", models::GroupType::Selector, {"DIRECT"}));
        return;
    }
    // The long name is taken from the list, index 3 being id 4, so that the group's entry matches
    // the stored name exactly.
    database::ProxyGroupsDao::addGroup(connection, kCustomDialersProfile, "a0",
                                       groupOf(1, "Proxy", models::GroupType::Selector,
                                               {"Tokyo", kChosen, "Seoul", proxies[3].second}));
    database::ProxyGroupsDao::addGroup(
        connection, kCustomDialersProfile, "a1",
        groupOf(2, "Auto", models::GroupType::URLTest, {"Tokyo", "Seoul"}));
    // Three cases by proxy id. Osaka (2) dials through Auto, which does not hold it. Seoul (3)
    // names a dialer that is neither a proxy nor a group here. The Frankfurt proxy (4) dials
    // through Proxy, a group that lists it, so the link leads back to itself.
    database::ProxyDialersDao::setDialer(connection, kCustomDialersProfile, 2, "Auto");
    database::ProxyDialersDao::setDialer(connection, kCustomDialersProfile, 3, "Removed relay");
    database::ProxyDialersDao::setDialer(connection, kCustomDialersProfile, 4, "Proxy");
}

// One window's state: a database in memory holding the profile, its stores and the container.
struct DialersWorld {
    explicit DialersWorld(bool empty)
        : data([empty](database::Connection& connection) { storeProfile(connection, empty); })
    {}

    SceneDatabase data;
};

DialersWorld& dialersWorld(bool empty)
{
    // Kept to the end of the process and never destroyed: ending a world joins its database
    // thread, which can wait forever once the application object has gone at exit.
    static DialersWorld& populated = *new DialersWorld(false);
    // The first call builds both worlds, whichever one is asked for.
    static DialersWorld& none = *new DialersWorld(true);
    return empty ? none : populated;
}

std::array<toolkit::GlobalKey, 4>& customDialersSceneWindows()
{
    static std::array<toolkit::GlobalKey, 4> windows;
    return windows;
}

ComponentPtr dialersWindow(QSizeF size, DialersWorld& world, toolkit::GlobalKey key)
{
    // The key goes on a wrapper around one window, so a search below its context cannot reach the
    // others.
    return std::make_shared<lumiq::KeyedSubtree>(
        key.key(), std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                       .size = size,
                       .home = std::make_shared<views::profiles::CustomProxyDialersView>(
                           world.data.container, kCustomDialersProfile, kIllustrationSeed)}));
}

void customDialersSettle(toolkit::HeadlessView& view)
{
    // Two rounds, since work that has arrived may start more once frames have run.
    letTheWorkArrive();
    view.advance(1000ms);
    letTheWorkArrive();
    view.advance(1000ms);
}

// Taps the row of the proxy that dials through a group.
void chooseForTheGroupDialer(toolkit::Element& window)
{
    // Kept as a copy and called after the walk, because a tap may change the elements being
    // visited. Without a matching row nothing happens; with several the last one wins.
    std::function<void()> tap;
    visitBelow(window, [&tap](toolkit::Element& child) {
        if (const auto* row =
                dynamic_cast<const views::profiles::ProxyDialerItem*>(&child.component());
            row && row->proxy().name() == kChosen)
            tap = row->onTap();
    });
    if (tap)
        tap();
}

} // namespace

ComponentPtr customDialersScene()
{
    std::array<toolkit::GlobalKey, 4>& windows = customDialersSceneWindows();
    // Fresh keys for each scene built, so that `openADialerChoice` acts on the latest scene and
    // not on an earlier one.
    for (toolkit::GlobalKey& key : windows)
        key = toolkit::GlobalKey();
    return sceneWindowRow({dialersWindow(kWide, dialersWorld(false), windows[0]),
                           dialersWindow(kNarrow, dialersWorld(false), windows[1]),
                           dialersWindow(kNarrow, dialersWorld(false), windows[2]),
                           dialersWindow(kNarrow, dialersWorld(true), windows[3])},
                          kCustomDialersSceneGap);
}

void openADialerChoice(toolkit::HeadlessView& view)
{
    // The first frame mounts the windows, without which the keys have no context; settling then
    // brings in the rows to look for.
    view.pump();
    customDialersSettle(view);
    // Windows 0 and 1 are the wide one and the first narrow one, so their places in the row
    // matter; the other two stay at rest. A window that is not mounted is passed over.
    for (std::size_t at = 0; at < 2; ++at)
        if (auto* window =
                dynamic_cast<toolkit::Element*>(customDialersSceneWindows()[at].currentContext()))
            chooseForTheGroupDialer(*window);
    customDialersSettle(view);
}

} // namespace ui::gallery
