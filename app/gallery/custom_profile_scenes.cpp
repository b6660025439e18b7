/*
 * Shows the page of a custom profile, its `MoreSectionsView` and an import under way, each in
 * windows side by side. The first two read one shared world, a database with a bare profile and a
 * filled one. The import has a world of its own, where the real profiles action runs on inert
 * ports whose download never finishes, so the pages stay in mid-import. Each scene has a step to
 * run after it, which draws a first frame, lets stored data arrive and, for the import, types an
 * address into each window's dialog. The worlds outlive the scenes, so what a page stores remains
 * for later ones.
 */
#include "app/gallery/custom_profile_scenes.h"

#include "app/database/sql/connection.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_dialers_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/gallery/scene_database.h"
#include "app/gallery/scene_elements.h"
#include "app/gallery/scene_provider_actions.h"
#include "app/gallery/scene_text_tap.h"
#include "app/gallery/scene_window.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/picker.h"
#include "app/providers/actions/profile_applier.h"
#include "app/providers/actions/profile_file_resolver.h"
#include "app/providers/actions/profiles_action.h"
#include "app/providers/global_state.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/screen_actions.h"
#include "app/settings/app_path.h"
#include "app/views/profiles/custom/page/custom_profile_view.h"
#include "app/views/profiles/custom/page/more_sections_view.h"

#include "lumiq_ui/kit/keyed_subtree.h"

#include "reactive/container.h"
#include "reactive/shared_completer.h"
#include "reactive/subscription.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_editable.h"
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
using Words = l10n::AppLocalizations;

// Left edge of the first window in the row; `startTheImports` relies on it to find the line
// between its two windows.
constexpr double kSceneMargin = 16;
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
    // Gets its own row and nothing more: the groups, the dialer and the rules below all go to the
    // filled profile.
    models::Profile fresh = models::Profile::create(kNewProfile, std::string("Unnamed"));
    fresh.type = models::ProfileType::Custom;
    models::Profile filled = models::Profile::create(kFilledProfile, std::string("Hand-made"));
    filled.type = models::ProfileType::Custom;
    // Here the value and its key are set together, while the two tun keys below are added with
    // their values left as `create` made them.
    filled.overrides.ntp.enable = true;
    filled.overrides.ntpOverrideKeys.insert(models::NtpOverrideKey::Enable);
    filled.overrides.tunOverrideKeys.insert(models::TunOverrideKey::Mtu);
    filled.overrides.tunOverrideKeys.insert(models::TunOverrideKey::StrictRoute);
    // The groups, dialer and rules added below refer to the filled profile by its id, so the
    // profiles go in first.
    database::ProfilesDao::insertAll(connection, {fresh, filled});

    // `addProxy` takes no profile id, unlike the calls for groups, dialers and rules, so this call
    // does not tie the proxy to the filled profile. The id it returns is kept for the dialer link.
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
    // Streaming lists "Gone", which is neither a stored proxy nor a group, next to the stored
    // jp-02. The array's order gives the order keys a0, a1 and a2.
    const std::array groups{
        sceneGroup(41, "Proxy", models::GroupType::Selector, {"Auto", "hk-01", "jp-02", "DIRECT"}),
        sceneGroup(42, "Auto", models::GroupType::URLTest, {"hk-01", "jp-02"}),
        sceneGroup(43, "Streaming", models::GroupType::Fallback, {"jp-02", "Gone"})};
    int order = 0;
    for (const models::ProxyGroup& group : groups)
        database::ProxyGroupsDao::addGroup(connection, kFilledProfile,
                                           "a" + std::to_string(order++), group);
    // hk-01 dials through a name that no proxy or group here carries.
    database::ProxyDialersDao::setDialer(connection, kFilledProfile, dialed, "Relay");
    // Raised before use, so the rules get ids 31 to 34 and order keys a31 to a34. With equal
    // numbers of digits the keys sort as text in the order written; a100 would sort before a31.
    // The third rule's target, "Blocked", is not among the groups.
    std::int64_t id = 30;
    for (const char* line : {"DOMAIN-SUFFIX,netflix.com,Streaming", "GEOIP,CN,DIRECT",
                             "DOMAIN-KEYWORD,ads,Blocked", "MATCH,Proxy"}) {
        models::Rule rule = models::Rule::parse(line, ++id);
        rule.order = "a" + std::to_string(id);
        database::RulesDao::addRule(connection, rule, kFilledProfile);
    }
}

// The scenes' state: a database in memory with both profiles.
struct CustomProfileWorld {
    SceneDatabase data{fillCustomProfiles};
    // Initialised from the container, so it has to stay declared after `data`. It is held for as
    // long as the world lives.
    reactive::Subscription heldProfiles = holdSceneProfiles(data.container);
};

CustomProfileWorld& customProfileWorld()
{
    // Kept to the end of the process and never destroyed: ending a world joins its database
    // thread, which can wait forever once the application object has gone at exit.
    static CustomProfileWorld& world = *new CustomProfileWorld();
    return world;
}

// No core runs in the gallery: nothing is ever applied, and what it runs counts as current.
class SceneApplier final : public providers::ProfileApplier {
public:
    // Reports success at once, so a caller goes on as after a real apply.
    QCoro::Task<bool> applyProfile(providers::ApplyRequest) override { co_return true; }
    void scheduleApplyProfile(providers::Force) override {}
    void cancelScheduledApply() override {}
    QCoro::Task<bool> isSetupCurrent() override { co_return true; }
};

// Waits on the completer's future, which nothing here completes, so the caller stays suspended at
// its await. The completer is taken by value: the copy lives in the coroutine's own frame and
// stays valid however long the wait lasts.
QCoro::Task<profile_build::SubscriptionResponse>
neverAnswered(reactive::SharedCompleter<profile_build::SubscriptionResponse> held)
{
    auto waiting = held.future();
    co_return co_await std::move(waiting);
}

QCoro::Task<void> nothingToDo()
{
    co_return;
}

// An empty custom profile whose page imports a configuration from a server that never answers:
// the real profiles action over a database of its own, its downloads held for good. A held
// download is never answered, not even when the scene goes: an answer would resume an import
// whose page was gone. The scene keeps no folder: nothing it does writes a file.
struct ImportingWorld {
    ImportingWorld()
        : paths([] {
              settings::PlatformFolders folders;
              folders.applicationSupport = [] { return std::optional<QString>(); };
              folders.applicationCache = [] { return std::optional<QString>(); };
              folders.downloads = [] { return std::optional<QString>(); };
              return folders;
          }()),
          data([](database::Connection& connection) {
              models::Profile empty = models::Profile::create(kImportingProfile, "Office");
              empty.type = models::ProfileType::Custom;
              database::ProfilesDao::insertAll(connection, {empty});
          }),
          global(sceneDialogs()), files(data.container), picker({}, *sceneWords()),
          profiles(data.container, global, ports())
    {
        global.setContainer(data.container);
        // The container now holds a pointer to `profiles`, so the world must stay in place while
        // pages use it.
        data.container.notifier(providers::screenActionsProvider)
            ->setState({.profiles = &profiles});
        // Takes in what the set-up above has queued before a page is built on this world.
        letTheWorkArrive();
    }

    // Only the download is reached: the held answer keeps every later step from running.
    providers::ProfilesActionPorts ports()
    {
        return {.paths = paths,
                .profiles = data.feeds.profiles(),
                .applier = applier,
                .files = files,
                .providerActions = providerActions,
                .picker = picker,
                .download = [held = held](std::string) { return neverAnswered(held); },
                .stopRunning = nothingToDo,
                .returnToFirstPage = {},
                .customImport = {
                    .database = data.executor,
                    .customProxies = data.feeds.customProxies(),
                    .ruleProviders = data.feeds.queltProviders(),
                    .updateRuleProvider = [](models::QueltProvider) { return nothingToDo(); },
                    .putRuleProvider = [](models::QueltProvider,
                                          QByteArray) { return nothingToDo(); }}};
    }

    // The same number as `kNewProfile` without a clash, as the two profiles live in separate
    // databases.
    static constexpr std::int64_t kImportingProfile = 1;
    settings::AppPath paths;
    SceneDatabase data;
    reactive::Subscription heldProfiles = holdSceneProfiles(data.container);
    providers::GlobalState global;
    SceneApplier applier;
    providers::ProfileFileResolver files;
    SceneProviderActions providerActions;
    presentation::Picker picker;
    reactive::SharedCompleter<profile_build::SubscriptionResponse> held;
    // Must stay the last member: its initialiser calls `ports()`, which reads members above it,
    // and members are built in the order of their declaration, whatever the order in the
    // constructor's list.
    providers::ProfilesAction profiles;
};

ImportingWorld& importingWorld()
{
    // Kept to the end of the process, as the other world is, and for the held downloads.
    static ImportingWorld& world = *new ImportingWorld();
    return world;
}

QPointF customProfileCentreOf(toolkit::RenderBox& box)
{
    // Maps the box to the root, so the point is in the coordinates of the whole view, which the
    // window areas and `tap` use.
    return box.transformTo(nullptr).mapRect(QRectF(QPointF(), box.size())).center();
}

// Searches depth first and returns the centre of the first text field whose centre lies in the
// area, or nothing. The windows belong to one render tree, so the area is what keeps a search to
// its own window.
std::optional<QPointF> fieldIn(toolkit::RenderObject& at, const QRectF& area)
{
    std::optional<QPointF> found;
    if (auto* editable = dynamic_cast<toolkit::RenderEditable*>(&at);
        editable && area.contains(customProfileCentreOf(*editable)))
        found = customProfileCentreOf(*editable);
    at.visitChildren([&](toolkit::RenderObject& child) {
        // The callback cannot break off the visit, so this test skips the remaining siblings once
        // a field is found.
        if (!found)
            found = fieldIn(child, area);
    });
    return found;
}

// Import → "Import from URL", an address typed into the dialog and sent, in one window.
void importFromTheServer(toolkit::HeadlessView& view, const QRectF& window)
{
    // The labels are looked up and not spelled out, so the taps follow a change of wording.
    const Words& words = *sceneWords();
    tapSceneText(view, QString::fromStdString(words.import()), window);
    tapSceneText(view, QString::fromStdString(words.importUrl()), window);
    // The menu's choice runs once the menu has gone, from the queue of continuations.
    letTheWorkArrive();
    // The field belongs to the dialog, so it is looked for after this delay. If the window has
    // none, the function returns and that window stays without an import.
    view.advance(600ms);
    const std::optional<QPointF> field = fieldIn(view.root().renderView(), window);
    if (!field)
        return;
    // Gives the field the focus: the text and the Return key that follow carry no position of
    // their own.
    view.tap(*field);
    view.inputMethod({}, QStringLiteral("https://config.example.com/office.yaml"));
    view.pressKey(Qt::Key_Return);
    letTheWorkArrive();
    view.advance(600ms);
}

ComponentPtr profileWindow(QSizeF size, ComponentPtr page)
{
    return std::make_shared<SceneAppWindow>(
        SceneAppWindowOptions{.size = size, .home = std::move(page)});
}

ComponentPtr profilePage(std::int64_t id)
{
    // Profile 1 is presented as just created and profile 2 as an existing one; both pages read the
    // same container.
    return std::make_shared<views::profiles::CustomProfileView>(
        customProfileWorld().data.container, id,
        id == kNewProfile ? features::profiles::JustCreated::Yes
                          : features::profiles::JustCreated::No,
        features::form::QuickEditorPage{});
}

// Called after a first `pump`, once the pages exist. There are several rounds because data that
// arrives may make a page ask for more, and that answer needs a round of its own.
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
    // The second and third windows show the same profile over one container, so the wide and the
    // narrow layout have the same data.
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

ComponentPtr customProfileImportingScene()
{
    // A lambda, so that each window gets a component of its own; both show the same profile in the
    // same world.
    const auto page = [] {
        return std::make_shared<views::profiles::CustomProfileView>(
            importingWorld().data.container, ImportingWorld::kImportingProfile,
            features::profiles::JustCreated::No, features::form::QuickEditorPage{});
    };
    return sceneWindowRow(
        {profileWindow(kProfileWide, page()), profileWindow(kProfileNarrow, page())},
        kCustomProfileSceneGap);
}

void startTheImports(toolkit::HeadlessView& view)
{
    // The pages have to load before the imports start, since the taps look for text that is on the
    // screen.
    view.pump();
    for (int round = 0; round < 3; ++round) {
        letTheWorkArrive();
        view.advance(1000ms);
    }
    // The middle of the gap: 16 + 1280 plus half the gap's width. What lies left of it counts as
    // the wide window and what lies right of it as the narrow one, so a dialog is found wherever
    // it opens within its window.
    const double split = kSceneMargin + kProfileWide.width() + kCustomProfileSceneGap / 2;
    // One after the other: the first window's dialog is filled and sent before the second is
    // touched, as typing goes through the one view.
    importFromTheServer(view, QRectF(0, 0, split, kProfilePairSceneSize.height()));
    importFromTheServer(view, QRectF(split, 0, kProfilePairSceneSize.width() - split,
                                     kProfilePairSceneSize.height()));
}

ComponentPtr morePageScene()
{
    // Reads the filled profile from the world that `customProfileScene` uses, so a change stored
    // through one scene is there for the other.
    const auto more = [] {
        return std::make_shared<views::profiles::MoreSectionsView>(
            customProfileWorld().data.container, kFilledProfile, features::form::QuickEditorPage{});
    };
    return sceneWindowRow(
        {profileWindow(kProfileWide, more()), profileWindow(kProfileNarrow, more())},
        kCustomProfileSceneGap);
}

void openTheMorePages(toolkit::HeadlessView& view)
{
    // The first frame mounts the pages; before it there is nothing to settle.
    view.pump();
    settleTheProfiles(view);
}

} // namespace ui::gallery
