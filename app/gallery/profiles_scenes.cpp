/*
 * Builds the profiles page in a wide and a narrow window, each over a world of its own with a
 * container, a temporary folder and a database, and then drives the finished page by hand. The
 * scenes hand out the same pair of windows; what sets them apart is the act run on the headless
 * view afterwards. Each act first waits in settleProfiles, which finds the worlds through a static
 * list that profilesWindows refills, so an act belongs after the building of its scene. Targets
 * are found by their laid-out text or tooltip, so a changed label leaves a menu or form unopened.
 */
#include "app/gallery/profiles_scenes.h"

#include "app/common/app_state.h"
#include "app/common/safe_file_write.h"
#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/gallery/fixed_profiles.h"
#include "app/gallery/scene_layout.h"
#include "app/gallery/scene_window.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/settings_holders.h"
#include "app/providers/updating_keys.h"
#include "app/settings/app_path.h"
#include "app/views/profiles/edit_profile_view.h"
#include "app/views/profiles/profiles_view.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "reactive/subscription.h"
#include "reactive/timer_service.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/stateless_component.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// One id ties together the profile in the list, the group's row in the database and the count that
// is waited for.
constexpr std::int64_t kCustomProfile = 5;

// Counted back from the present, so a card's age stays the same whatever day the scene is built.
models::DateTime minutesAgo(int minutes)
{
    // Widened before the multiplication: 40 days are 57,600 minutes or 3,456,000,000 ms, more than
    // a 32-bit int holds.
    return models::DateTime::fromMillisecondsSinceEpoch(QDateTime::currentMSecsSinceEpoch() -
                                                        std::int64_t(minutes) * 60'000);
}

providers::Profiles sceneProfiles()
{
    models::Profile office = models::Profile::create(1, "Office", "https://sub.example.com/office");
    // Upload and download come to 1,610,612,736 of 10,737,418,240, which is 15 percent used. Read
    // as Unix seconds, the expiry is the start of 2100.
    office.subscriptionInfo = models::SubscriptionInfo{
        .upload = 536870912, .download = 1073741824, .total = 10737418240, .expire = 4102444800};
    office.lastUpdateDate = minutesAgo(5);
    models::Profile travel = models::Profile::create(2, "Travel", "https://sub.example.com/travel");
    travel.subscriptionInfo = models::SubscriptionInfo{.total = 0};
    travel.lastUpdateDate = minutesAgo(180);
    models::Profile old = models::Profile::create(3, "Old plan", "https://sub.example.com/old");
    // All of the allowance is used, and the expiry, read as Unix seconds, is the start of 2000, so
    // this plan has run out in both ways.
    old.subscriptionInfo = models::SubscriptionInfo{
        .upload = 0, .download = 21474836480, .total = 21474836480, .expire = 946684800};
    old.lastUpdateDate = minutesAgo(60 * 24 * 40);
    models::Profile laptop = models::Profile::create(4, "Laptop");
    laptop.lastUpdateDate = minutesAgo(60 * 24 * 2);
    // Kept last in the list: the database opener stores the list's back() as the owner of the
    // group.
    models::Profile mine = models::Profile::create(kCustomProfile, "Hand-made");
    mine.type = models::ProfileType::Custom;
    return {office, travel, old, laptop, mine};
}

// One window's run: a container over a fixed profile list and a database holding the custom
// profile's one group, with the second card updating.
struct ProfilesSceneWorld {
    // The container is handed the addresses of members, so a world has to stay where it was made;
    // profilesWindows creates each one with make_shared.
    explicit ProfilesSceneWorld(providers::Profiles list) : profiles(std::move(list))
    {
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        overrides.push_back(providers::profilesFeedProvider.overrideWithValue(&profiles));
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&sceneDialogs()));
        overrides.push_back(providers::globalStateProvider.overrideWithValue(&global));
        overrides.push_back(providers::databaseAccessProvider.overrideWithValue(
            providers::DatabaseAccess{.executor = &executor}));
        overrides.push_back(providers::appPathProvider.overrideWithValue(&paths));
        // Timers asked of this container run on the world's virtual service instead of the real
        // clock.
        container = std::make_unique<reactive::Container>(std::move(overrides), timers);
        // The overrides already point at the global state, and the container is built from them,
        // so it can be told of its container only now.
        global.setContainer(*container);
        // Profile 1, Office, is the current card, and the key acquired next marks profile 2,
        // Travel, as updating.
        container->notifier(providers::currentProfileIdProvider)->setState(1);
        (void)container->notifier(providers::updatingKeysProvider)->acquire("profile_2");
        // Held for the scene: unheld, the count would be let go after each look at it and be
        // read anew, from nothing, by the card built later.
        heldCount = container->listen(providers::profileGroupsCountProvider(kCustomProfile),
                                      [](const auto*, const std::optional<std::int64_t>&) {});
        // The ids are those of Office and Laptop in sceneProfiles, the two profiles whose forms
        // openTheProfileForms opens.
        for (const std::int64_t id : {1, 4})
            common::writeFileSafely(paths.profilePath(id),
                                    "proxies: []\nrules:\n  - MATCH,DIRECT\n");
    }

    // The count is an empty optional until the worker has answered. A count of 0 would also be an
    // answer; only the missing value keeps settleProfiles waiting.
    [[nodiscard]] bool hasSettled() const
    {
        return container->read(providers::profileGroupsCountProvider(kCustomProfile)).has_value();
    }

    // Declared first and so destroyed last: the folder is removed with this object, after the
    // executor and the container that use files in it. Each world has its own, so the two
    // databases of the same name don't meet.
    QTemporaryDir dir;
    // The path is copied into the opener, which runs on the database worker and so touches no
    // member of the world.
    database::Executor executor{[path = dir.filePath("scene.sqlite").toStdString()] {
        auto connection = database::Connection::open(path);
        // The order is fixed: tables first, then the profile, then the group that refers to it.
        database::createSchema(*connection);
        // The group belongs to a stored profile.
        database::ProfilesDao::upsert(*connection, sceneProfiles().back());
        models::ProxyGroup group;
        group.name = "Proxy";
        database::ProxyGroupsDao::addGroup(*connection, kCustomProfile, std::nullopt, group);
        return connection;
    }};
    // The files the forms show: the subscription's and the file profile's.
    settings::AppPath paths{[this] {
        // Both folders lie in the temporary one, so the paths handed to the providers stay out of
        // the user's own data. Reading dir here is fine because it is declared above and already
        // built.
        settings::PlatformFolders folders;
        folders.applicationSupport = [path = dir.path()] { return std::optional(path + "/data"); };
        folders.applicationCache = [path = dir.path()] { return std::optional(path + "/cache"); };
        return folders;
    }()};
    FixedProfiles profiles;
    reactive::VirtualTimerService timers;
    providers::GlobalState global{sceneDialogs()};
    // Declared below what its overrides and timers point at, so that it is destroyed before them.
    // The held subscription comes after it and is let go first.
    std::unique_ptr<reactive::Container> container;
    reactive::Subscription heldCount;
};

// The worlds of the scene last built, for the acts that wait for them.
std::vector<std::weak_ptr<ProfilesSceneWorld>>& profilesSceneWorlds()
{
    // Weak pointers, so that the list doesn't prolong a world's life; ProfilesSceneRoot holds the
    // owning ones.
    static std::vector<std::weak_ptr<ProfilesSceneWorld>> worlds;
    return worlds;
}

// Keeps the worlds alive as long as the scene is shown.
class ProfilesSceneRoot final : public toolkit::StatelessComponent {
public:
    ProfilesSceneRoot(std::vector<std::shared_ptr<ProfilesSceneWorld>> worlds, ComponentPtr child)
        : m_worlds(std::move(worlds)), m_child(std::move(child))
    {}
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext&) const override { return m_child; }

private:
    // Nothing reads this; it only owns. Members are destroyed in reverse, so the child, whose
    // views refer to the containers, is released before the worlds.
    std::vector<std::shared_ptr<ProfilesSceneWorld>> m_worlds;
    ComponentPtr m_child;
};

ComponentPtr profilesWindows()
{
    std::vector<std::shared_ptr<ProfilesSceneWorld>> worlds{
        std::make_shared<ProfilesSceneWorld>(sceneProfiles()),
        std::make_shared<ProfilesSceneWorld>(sceneProfiles())};
    // Replaces the former scene's worlds, and has to happen before the vector is moved into the
    // root below.
    profilesSceneWorlds() = {worlds[0], worlds[1]};
    // Every page the cards open is there, so that the menus show every entry built.
    auto pages = std::make_shared<features::profiles::ProfilePages>();
    // It only has to be set. No act opens this page, so it builds nothing.
    pages->runtimeConfig = [](reactive::Container&, models::Profile) -> ComponentPtr {
        return nullptr;
    };
    // This one builds the real form, since openTheProfileForms goes through the menu's Edit entry.
    pages->editProfile = [](reactive::Container& container,
                            models::Profile profile) -> ComponentPtr {
        return std::make_shared<views::profiles::EditProfileView>(
            container, std::move(profile), views::profiles::ProfileFileEditor{});
    };
    std::vector<ComponentPtr> windows;
    // One size for each world. The same figures stand in kProfilesSceneSize and in the tap of
    // openTheAddMenu, and have to change together.
    const QSizeF sizes[] = {{1280, 720}, {600, 720}};
    for (std::size_t i = 0; i < worlds.size(); ++i)
        windows.push_back(std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
            .size = sizes[i],
            .home =
                std::make_shared<views::profiles::ProfilesView>(*worlds[i]->container, pages)}));
    return std::make_shared<ProfilesSceneRoot>(std::move(worlds), sceneWindowRow(windows, 16));
}

// Where the view lays out `text`, the first time it does.
std::optional<QPointF> centreOfText(toolkit::RenderObject& at, const QString& text)
{
    // The whole plain text has to be equal, so a label inside a longer sentence doesn't count. The
    // centre is mapped to the root's coordinates, the ones pointer input uses.
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at);
        paragraph && paragraph->text().toPlainText() == text)
        return paragraph->transformTo(nullptr)
            .mapRect(QRectF(QPointF(), paragraph->size()))
            .center();
    // After a hit the remaining children are still visited but no longer searched, which keeps the
    // first one in tree order.
    std::optional<QPointF> found;
    at.visitChildren([&](toolkit::RenderObject& child) {
        if (!found)
            found = centreOfText(child, text);
    });
    return found;
}

// Where the view lays out `text`, each time, in tree order.
void centresOfText(toolkit::RenderObject& at, const QString& text, std::vector<QPointF>& found)
{
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at);
        paragraph && paragraph->text().toPlainText() == text)
        found.push_back(
            paragraph->transformTo(nullptr).mapRect(QRectF(QPointF(), paragraph->size())).center());
    at.visitChildren([&](toolkit::RenderObject& child) { centresOfText(child, text, found); });
}

// The last place the view lays out `text`: the topmost, or the narrow window's.
std::optional<QPointF> lastCentreOfText(toolkit::HeadlessView& view, const QString& text)
{
    // The wide window comes before the narrow one in the row. Of two cards named Laptop, the first
    // found is thus the wide window's and the last the narrow one's.
    std::vector<QPointF> found;
    centresOfText(view.root().renderView(), text, found);
    return found.empty() ? std::nullopt : std::optional(found.back());
}

enum class SceneWindow { Wide, Narrow };

// Opens the form from the card's menu, in the wide window or the narrow one.
void openTheFormOf(toolkit::HeadlessView& view, const QString& label, SceneWindow window)
{
    // A label that isn't laid out gets no click, but the steps below still run.
    if (const auto card = window == SceneWindow::Narrow
                              ? lastCentreOfText(view, label)
                              : centreOfText(view.root().renderView(), label)) {
        view.pointerDown(*card, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
        view.pointerUp(*card, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
    }
    // The menu needs view time to open before its entries can be found.
    view.advance(std::chrono::milliseconds(500));
    // The last match is taken because the menu lies over the page.
    if (const auto edit = lastCentreOfText(view, "Edit"))
        view.tap(*edit);
    view.advance(std::chrono::milliseconds(800));
}

// Where the view lays out each control announcing `tooltip`, in tree order.
void centresOfTooltip(toolkit::RenderObject& at, const QString& tooltip,
                      std::vector<QPointF>& found)
{
    // Only a box has a size, so the dynamic_cast in the condition is what makes the static_cast
    // below valid.
    if (const toolkit::SemanticsData* data = at.semantics();
        data && data->tooltip == tooltip && dynamic_cast<toolkit::RenderBox*>(&at))
        found.push_back(at.transformTo(nullptr)
                            .mapRect(QRectF(QPointF(), static_cast<toolkit::RenderBox&>(at).size()))
                            .center());
    at.visitChildren(
        [&](toolkit::RenderObject& child) { centresOfTooltip(child, tooltip, found); });
}

} // namespace

ComponentPtr profilesScene()
{
    return profilesWindows();
}

// Each of these calls makes new worlds and drops the former ones from the list, so run a scene's
// act before building the next scene.
ComponentPtr profileMenuScene()
{
    return profilesWindows();
}

ComponentPtr addMenuScene()
{
    return profilesWindows();
}

ComponentPtr orderSheetScene()
{
    return profilesWindows();
}

ComponentPtr renameDialogScene()
{
    return profilesWindows();
}

ComponentPtr profileFormScene()
{
    return profilesWindows();
}

void settleProfiles(toolkit::HeadlessView& view)
{
    // The count comes from the database worker, which first creates the database: a while in
    // real time. Its answer resumes its reader from the microtask queue, which nothing drains
    // while the scene stands still. The limit only guards against a count that never comes.
    QElapsedTimer waited;
    waited.start();
    // When the ten seconds run out the scene goes on without the count; no error is raised.
    while (waited.elapsed() < 10'000) {
        // Events first, then the queue: the worker's answer arrives as an event, and the drain
        // lets its reader go on in the same turn.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        reactive::MicrotaskQueue::main().drain();
        bool settled = true;
        // A world that is already gone is passed over, and with none left the first turn ends the
        // wait.
        for (const auto& world : profilesSceneWorlds())
            if (const auto shown = world.lock(); shown && !shown->hasSettled())
                settled = false;
        if (settled)
            break;
        QThread::yieldCurrentThread();
    }
    // The cards hear of the count from the queue too.
    reactive::MicrotaskQueue::main().drain();
    // The view's clock moves only when advanced, so the real time waited above has not moved its
    // animations.
    view.advance(std::chrono::milliseconds(600));
}

void openAProfileMenu(toolkit::HeadlessView& view)
{
    settleProfiles(view);
    if (const auto office = centreOfText(view.root().renderView(), "Office")) {
        view.pointerDown(*office, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
        view.pointerUp(*office, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
    }
    view.advance(std::chrono::milliseconds(500));
    // Looked for only now, because the entry exists once the menu is open; tapping it unfolds the
    // rest.
    if (const auto more = centreOfText(view.root().renderView(), "More"))
        view.tap(*more);
    view.advance(std::chrono::milliseconds(500));
}

// The tap lands at (1876, 700) in a scene of 1928 by 752: past the wide window, then back from the
// narrow window's corner by the button's margin of 16 and 20 more to get inside it.
void openTheAddMenu(toolkit::HeadlessView& view)
{
    settleProfiles(view);
    // The narrow window's floating button, 16 in from its corner.
    view.tap({16 + 1280 + 16 + 600 - 16 - 20, 16 + 720 - 16 - 20});
    view.advance(std::chrono::milliseconds(500));
}

void openTheOrderSheets(toolkit::HeadlessView& view)
{
    settleProfiles(view);
    // All places are gathered before the first tap, so that a sheet opening in one window can't
    // disturb the search in the other.
    std::vector<QPointF> sorts;
    centresOfTooltip(view.root().renderView(), "Sort profiles", sorts);
    for (const QPointF& sort : sorts)
        view.tap(sort);
    view.advance(std::chrono::milliseconds(800));
}

void openTheRenameDialog(toolkit::HeadlessView& view)
{
    settleProfiles(view);
    // The first match is the card in the wide window, so the dialog opens there.
    if (const auto custom = centreOfText(view.root().renderView(), "Hand-made")) {
        view.pointerDown(*custom, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
        view.pointerUp(*custom, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
    }
    view.advance(std::chrono::milliseconds(500));
    if (const auto rename = centreOfText(view.root().renderView(), "Rename"))
        view.tap(*rename);
    view.advance(std::chrono::milliseconds(600));
}

// The order matters: the wide form is filled in and saved while it is the only one open, so that
// the fourth field and the first Save button are its own.
void openTheProfileForms(toolkit::HeadlessView& view)
{
    settleProfiles(view);
    openTheFormOf(view, "Office", SceneWindow::Wide);
    // The wide form's interval, its fourth field, made 0 and saved: the banner and the mark.
    std::vector<toolkit::RenderEditable*> fields;
    // A std::function, because the visitor has to call itself. It gathers the fields of the whole
    // view, so an editable earlier in the tree would shift the index used below.
    std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
        if (auto* editable = dynamic_cast<toolkit::RenderEditable*>(&at))
            fields.push_back(editable);
        at.visitChildren(visit);
    };
    visit(view.root().renderView());
    if (fields.size() > 3) {
        toolkit::RenderEditable& interval = *fields[3];
        view.tap(
            interval.transformTo(nullptr).mapRect(QRectF(QPointF(), interval.size())).center());
        view.advance(std::chrono::milliseconds(100));
        // The old number is selected and deleted first; otherwise the 0 would be added to it.
        view.pressKey(Qt::Key_A, Qt::ControlModifier);
        view.pressKey(Qt::Key_Delete);
        view.inputMethod({}, "0");
        view.advance(std::chrono::milliseconds(100));
    }
    std::vector<QPointF> saves;
    centresOfTooltip(view.root().renderView(), "Save", saves);
    if (!saves.empty())
        view.tap(saves.front());
    view.advance(std::chrono::milliseconds(600));
    openTheFormOf(view, "Laptop", SceneWindow::Narrow);
    // The file rows come from a worker.
    for (int turn = 0; turn < 200 && lastCentreOfText(view, "Profile") == std::nullopt; ++turn) {
        // Each turn gives the worker's events up to 5 ms of real time and the view one frame of 16
        // ms. All 200 turns make 3,200 ms of view time, after which the scene goes on with or
        // without the rows.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        reactive::MicrotaskQueue::main().drain();
        view.advance(std::chrono::milliseconds(16));
    }
    view.advance(std::chrono::milliseconds(600));
}

} // namespace ui::gallery
