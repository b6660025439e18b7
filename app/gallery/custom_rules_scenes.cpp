/*
 * Shows the custom rules page in four windows and the rule editor in six, all over in-memory
 * databases holding one hand-made profile. Both scenes build the same rules page; for the editor
 * scene the driver opens an editor on top of it and then changes the rule or presses a row, as a
 * table says for each window. Global keys renewed on each build link the scene functions to their
 * drivers, so a scene must be mounted before its driver runs. The stored rules and the rules
 * handed to the editors come from the same list of lines, with ids that are places in it counted
 * from 1.
 */
#include "app/gallery/custom_rules_scenes.h"

#include "app/database/sql/connection.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/gallery/list_page_scene_act.h"
#include "app/gallery/page_scene_frame.h"
#include "app/gallery/scene_database.h"
#include "app/gallery/scene_elements.h"
#include "app/gallery/scene_window.h"
#include "app/providers/editor_holders.h"
#include "app/views/profiles/custom/rules/custom_rule_editor_sheet.h"
#include "app/views/profiles/custom/rules/custom_rule_editor_view.h"
#include "app/views/profiles/custom/rules/custom_rules_view.h"

#include "lumiq_ui/kit/keyed_subtree.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/element.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui::gallery {
namespace {

using namespace std::chrono_literals;
using toolkit::ComponentPtr;

// The profile's id, used alike when storing its rows, building the page and opening an editor.
constexpr std::int64_t kCustomRulesProfile = 1;

// The profile has the group "Proxy" only, so the rule to "Streaming" has an issue.
const std::vector<std::string> kCustomRulesSceneRules{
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
    // Profile and group are stored even when there are no lines, so the empty world still has a
    // profile with the group "Proxy", just without rules.
    models::Profile profile =
        models::Profile::create(kCustomRulesProfile, std::string("Hand-made"));
    profile.type = models::ProfileType::Custom;
    database::ProfilesDao::upsert(connection, profile);
    models::ProxyGroup proxy;
    proxy.name = "Proxy";
    proxy.proxies = std::vector<std::string>{"DIRECT"};
    database::ProxyGroupsDao::addGroup(connection, kCustomRulesProfile, "a0", proxy);
    std::int64_t id = 0;
    for (const std::string& line : lines) {
        // Ids count from 1 in the order of the lines; openTheRuleEditors counts on this when it
        // turns an id back into a line.
        ++id;
        models::Rule rule = models::Rule::parse(line, id);
        // One character follows the "a", so the eight rules get "a1" to "a8" and sort as text in
        // the order of the list. It is a digit for ids up to 9.
        rule.order = "a" + std::string(1, char('0' + id));
        database::RulesDao::addRule(connection, rule, kCustomRulesProfile);
    }
}

// One window's state: a database in memory holding the profile, its stores and the container.
struct CustomRulesWorld {
    // The lines are moved into the callback, which thus owns them and refers to nothing of the
    // caller's.
    explicit CustomRulesWorld(std::vector<std::string> lines)
        : data([lines = std::move(lines)](database::Connection& connection) {
              storeProfile(connection, lines);
          })
    {}

    SceneDatabase data;
};

CustomRulesWorld& customRulesWorld(bool empty)
{
    // Kept to the end of the process and never destroyed: ending a world joins its database
    // thread, which can wait forever once the application object has gone at exit.
    static CustomRulesWorld& populated = *new CustomRulesWorld(kCustomRulesSceneRules);
    // Both worlds are made on the first call, whichever is wanted. All windows but the empty one
    // share the first, so a rule saved in one window would show in the others.
    static CustomRulesWorld& none = *new CustomRulesWorld({});
    return empty ? none : populated;
}

std::array<toolkit::GlobalKey, 4>& customRulesSceneWindows()
{
    // Used by the list scene alone; the editor windows have their own array, so neither scene
    // replaces the keys of the other.
    static std::array<toolkit::GlobalKey, 4> windows;
    return windows;
}

ComponentPtr rulesWindow(QSizeF size, CustomRulesWorld& world, toolkit::GlobalKey key)
{
    // Both scenes build their windows here, as the editor opens from a mounted rules page. The
    // quick editor page passed in is default-made.
    return std::make_shared<lumiq::KeyedSubtree>(
        key.key(),
        std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
            .size = size,
            .home = std::make_shared<views::profiles::CustomRulesView>(
                world.data.container, kCustomRulesProfile, features::form::QuickEditorPage{})}));
}

toolkit::Element* customRulesWindowElement(const toolkit::GlobalKey& key)
{
    // Null comes back for a key that is not mounted, and the drivers deal with it.
    return dynamic_cast<toolkit::Element*>(key.currentContext());
}

// What each editor window opens and does to it before it is shown.
enum class EditorAct { None, DstPort, Network, RuleSet, TypeSheet, TargetSheet };
struct CustomRulesEditorWindow {
    QSizeF size;
    // The stored rule opened; a new one when none.
    std::optional<std::int64_t> rule;
    // Done in a second pass, once the editor is open.
    EditorAct act;
};
// Each stored rule is named by its id: 1 is the google.com suffix, 2 the youtube keyword and 3 the
// ads.example.com domain. Window 0 stays a plain new rule.
constexpr std::array<CustomRulesEditorWindow, 6> kCustomRulesEditorWindows{
    {{kWide, std::nullopt, EditorAct::None},
     {kNarrow, std::nullopt, EditorAct::TargetSheet},
     {kNarrow, 1, EditorAct::DstPort},
     {kNarrow, 2, EditorAct::Network},
     {kNarrow, std::nullopt, EditorAct::RuleSet},
     {kNarrow, 3, EditorAct::TypeSheet}}};

std::array<toolkit::GlobalKey, kCustomRulesEditorWindows.size()>& customRulesEditorWindows()
{
    static std::array<toolkit::GlobalKey, kCustomRulesEditorWindows.size()> windows;
    return windows;
}

toolkit::Element* elementBelow(toolkit::Element& window, const auto& matches)
{
    // The walk goes on after a match, so the test of found is what keeps the first one. Null means
    // that nothing matched.
    toolkit::Element* found = nullptr;
    visitBelow(window, [&](toolkit::Element& child) {
        if (!found && matches(child.component()))
            found = &child;
    });
    return found;
}

template <typename C>
toolkit::Element* componentBelow(toolkit::Element& window)
{
    // The cast also accepts classes derived from C, and it is what makes a later static_cast of
    // the found component to C valid.
    return elementBelow(window, [](const toolkit::Component& component) {
        return dynamic_cast<const C*>(&component) != nullptr;
    });
}

// Edits the rule the window's editor holds, as its rows do.
void changeTheEditedRule(toolkit::Element& window, const std::function<void(models::Rule&)>& edit)
{
    // Without an open editor in the window there is no rule to change, and the call does nothing.
    toolkit::Element* editor = componentBelow<views::profiles::CustomRuleEditorView>(window);
    if (!editor)
        return;
    // The container is the one the editor itself uses, not the world's, so the change reaches the
    // rule that this editor shows.
    reactive::Container& scope =
        static_cast<const views::profiles::CustomRuleEditorView&>(editor->component()).container();
    // A copy is edited and then set as a whole through the notifier, so the editor learns of the
    // change. Editing the copy alone would alter nothing on screen.
    models::Rule rule = scope.read(providers::ruleProvider);
    edit(rule);
    scope.notifier(providers::ruleProvider)->setState(rule);
}

void actOn(toolkit::Element& window, EditorAct act)
{
    // The first three acts change just the rule's type and leave its other fields. Rule 1, for
    // example, becomes a DstPort rule that still carries "google.com". The two sheet acts press a
    // row, found by its title, so those texts must match the form's.
    switch (act) {
    case EditorAct::None:
        return;
    case EditorAct::DstPort:
        changeTheEditedRule(
            window, [](models::Rule& rule) { rule.ruleAction = models::RuleAction::DstPort; });
        return;
    case EditorAct::Network:
        changeTheEditedRule(
            window, [](models::Rule& rule) { rule.ruleAction = models::RuleAction::Network; });
        return;
    case EditorAct::RuleSet:
        changeTheEditedRule(
            window, [](models::Rule& rule) { rule.ruleAction = models::RuleAction::RuleSet; });
        return;
    case EditorAct::TypeSheet:
        pressFormRow(window, QStringLiteral("Proxy type"));
        return;
    case EditorAct::TargetSheet:
        pressFormRow(window, QStringLiteral("Split strategy"));
        return;
    }
}

} // namespace

ComponentPtr customRulesScene()
{
    // Each build gets new keys, so its windows share none with an earlier build that may still be
    // mounted.
    for (toolkit::GlobalKey& key : customRulesSceneWindows())
        key = toolkit::GlobalKey();
    std::array<toolkit::GlobalKey, 4>& windows = customRulesSceneWindows();
    return sceneWindowRow({rulesWindow(kWide, customRulesWorld(false), windows[0]),
                           rulesWindow(kNarrow, customRulesWorld(false), windows[1]),
                           rulesWindow(kNarrow, customRulesWorld(false), windows[2]),
                           rulesWindow(kNarrow, customRulesWorld(true), windows[3])},
                          kCustomRulesSceneGap);
}

void selectAndSearchTheCustomRules(toolkit::HeadlessView& view)
{
    // The two middle windows are acted on; the wide one shows the untouched list and the last one
    // the empty page.
    selectTwoAndSearch(view, customRulesWindowElement(customRulesSceneWindows()[1]),
                       customRulesWindowElement(customRulesSceneWindows()[2]),
                       QStringLiteral("domain"));
}

ComponentPtr ruleEditorScene()
{
    std::vector<ComponentPtr> windows;
    for (std::size_t at = 0; at < kCustomRulesEditorWindows.size(); ++at) {
        // The key is renewed first and then passed on, so that the driver's lookup through the
        // array meets the window mounted here.
        customRulesEditorWindows()[at] = toolkit::GlobalKey();
        windows.push_back(rulesWindow(kCustomRulesEditorWindows[at].size, customRulesWorld(false),
                                      customRulesEditorWindows()[at]));
    }
    return sceneWindowRow(std::move(windows), kCustomRulesSceneGap);
}

void openTheRuleEditors(toolkit::HeadlessView& view)
{
    // The first frame mounts the pages; the waits after it let their rules load, so that the
    // editors open over a filled list.
    view.pump();
    CustomRulesWorld& world = customRulesWorld(false);
    letTheWorkArrive();
    view.advance(1000ms);
    letTheWorkArrive();
    for (std::size_t at = 0; at < kCustomRulesEditorWindows.size(); ++at) {
        toolkit::Element* window = customRulesWindowElement(customRulesEditorWindows()[at]);
        toolkit::Element* page =
            window ? componentBelow<views::profiles::CustomRulesView>(*window) : nullptr;
        // The page element serves as the context the editor opens from, so a window that is not
        // mounted is passed over.
        if (!page)
            continue;
        // The rule is parsed again from its line, not read from the database. Id 3 gives place 2,
        // "DOMAIN,ads.example.com,REJECT"; at would throw for an id outside the list. Without an
        // id the optional stays empty and the editor starts a new rule.
        std::optional<models::Rule> rule;
        if (kCustomRulesEditorWindows[at].rule)
            rule = models::Rule::parse(
                kCustomRulesSceneRules.at(*kCustomRulesEditorWindows[at].rule - 1),
                *kCustomRulesEditorWindows[at].rule);
        // Spawned without waiting for its end, so that the loop goes on to open the other editors.
        reactive::spawn(views::profiles::openCustomRuleEditor(*page, world.data.container,
                                                              kCustomRulesProfile, std::move(rule)),
                        "rule editor scene");
    }
    view.advance(1000ms);
    letTheWorkArrive();
    // A separate loop, run after time has passed, because the acts need the editor's view and rows
    // to be there. The window elements are looked up afresh through their keys.
    for (std::size_t at = 0; at < kCustomRulesEditorWindows.size(); ++at)
        if (toolkit::Element* window = customRulesWindowElement(customRulesEditorWindows()[at]))
            actOn(*window, kCustomRulesEditorWindows[at].act);
    // The last two rounds let the changed rules and the opened sheets settle before the scene is
    // shown.
    letTheWorkArrive();
    view.advance(1000ms);
    letTheWorkArrive();
    view.advance(1000ms);
}

} // namespace ui::gallery
