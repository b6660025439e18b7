/*
 * Builds four app windows over two rule databases and then drives two of the windows by their
 * global keys. The first three windows share the populated world and the fourth has the empty one.
 * The scene must be built and mounted in the view before selectAndSearchTheRules runs, because
 * that call finds its windows through the keys set by the last build.
 */
#include "app/gallery/added_rules_scenes.h"

#include "app/database/sql/connection.h"
#include "app/database/stores/rules_dao.h"
#include "app/features/config_pages/added_rules_view.h"
#include "app/gallery/list_page_scene_act.h"
#include "app/gallery/page_scene_frame.h"
#include "app/gallery/scene_database.h"
#include "app/gallery/scene_window.h"

#include "lumiq_ui/kit/keyed_subtree.h"

#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/element.h"

#include <array>
#include <string>
#include <vector>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// Rules of every target kind: a policy, a group's name, the final rule's target and a reject.
const std::vector<std::string> kAddedRulesSceneRules{
    "DOMAIN-SUFFIX,google.com,Proxy",
    "DOMAIN-KEYWORD,youtube,Streaming",
    "DOMAIN,ads.example.com,REJECT",
    "IP-CIDR,192.168.0.0/16,DIRECT,no-resolve",
    "GEOIP,CN,DIRECT",
    "PROCESS-NAME,steam.exe,DIRECT",
    "DST-PORT,22,MATCH",
    "DOMAIN-SUFFIX,github.com,Proxy",
};

// One window's state: a database in memory holding the rules, its stores and the container.
struct RulesWorld {
    explicit RulesWorld(std::vector<std::string> lines)
        : data([lines = std::move(lines)](database::Connection& connection) {
              std::int64_t id = 0;
              for (const std::string& line : lines) {
                  ++id;
                  models::Rule rule = models::Rule::parse(line, id);
                  // Gives the rules sort keys in list order: the first gets "a1" and the eighth
                  // "a8". A single character is appended, so the keys follow the digits only up to
                  // nine rules.
                  rule.order = "a" + std::string(1, char('0' + id));
                  database::RulesDao::addRule(connection, rule, std::nullopt);
              }
          })
    {}

    SceneDatabase data;
};

// Both worlds are created on the first call, whichever is asked for, and later scenes reuse them,
// so a change made to the rules in one scene shows in the next.
RulesWorld& rulesWorld(bool empty)
{
    // Kept to the end of the process and never destroyed: ending a world joins its database
    // thread, which can wait forever once the application object has gone at exit.
    static RulesWorld& populated = *new RulesWorld(kAddedRulesSceneRules);
    static RulesWorld& none = *new RulesWorld({});
    return empty ? none : populated;
}

std::array<toolkit::GlobalKey, 4>& addedRulesSceneWindows()
{
    static std::array<toolkit::GlobalKey, 4> windows;
    return windows;
}

ComponentPtr rulesWindow(QSizeF size, RulesWorld& world, toolkit::GlobalKey key)
{
    return std::make_shared<lumiq::KeyedSubtree>(
        key.key(), std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                       .size = size,
                       .home = std::make_shared<features::config_pages::AddedRulesView>(
                           world.data.container)}));
}

toolkit::Element* addedRulesWindowElement(const toolkit::GlobalKey& key)
{
    // A null context stays null through the cast, so callers get null for a window that is not
    // mounted.
    return dynamic_cast<toolkit::Element*>(key.currentContext());
}

} // namespace

ComponentPtr addedRulesScene()
{
    // A global key may be mounted in only one place at a time. New keys let this scene be built
    // while an earlier one is still mounted; the array then leads to the newest scene only.
    for (toolkit::GlobalKey& key : addedRulesSceneWindows())
        key = toolkit::GlobalKey();
    std::array<toolkit::GlobalKey, 4>& windows = addedRulesSceneWindows();
    return sceneWindowRow({rulesWindow(kWide, rulesWorld(false), windows[0]),
                           rulesWindow(kNarrow, rulesWorld(false), windows[1]),
                           rulesWindow(kNarrow, rulesWorld(false), windows[2]),
                           rulesWindow(kNarrow, rulesWorld(true), windows[3])},
                          kAddedRulesSceneGap);
}

void selectAndSearchTheRules(toolkit::HeadlessView& view)
{
    // Windows 1 and 2 are the first two narrow ones; the wide window and the empty one stay
    // untouched.
    selectTwoAndSearch(view, addedRulesWindowElement(addedRulesSceneWindows()[1]),
                       addedRulesWindowElement(addedRulesSceneWindows()[2]),
                       QStringLiteral("domain"));
}

} // namespace ui::gallery
