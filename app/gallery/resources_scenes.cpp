/*
 * Shows the resources page in three windows over one shared set of sample data, then opens a
 * different dialog in two of them. The data lives in a temporary folder and a database in memory,
 * created when the first window is built, and ages are counted from a fixed moment. Building the
 * scene gives each window a fresh key; the function that opens the dialogs later finds the mounted
 * windows through these keys, so it has to run after the scene is in the view.
 */
#include "app/gallery/resources_scenes.h"

#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/gallery/scene_elements.h"
#include "app/gallery/scene_window.h"
#include "app/providers/actions/geo_resource_action.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/settings_holders.h"
#include "app/providers/updating_keys.h"
#include "app/settings/app_path.h"
#include "app/ui/list_item.h"
#include "app/ui/wall_clock_scope.h"
#include "app/views/resources/resource_item.h"
#include "app/views/resources/resources_view.h"

#include "lumiq_ui/kit/keyed_subtree.h"
#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/text_components.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <functional>

namespace ui::gallery {
namespace {

using namespace std::chrono_literals;
using toolkit::ComponentPtr;

// The scene's "now": every age on the page is counted from it.
const QDateTime kSceneNow = QDateTime::fromSecsSinceEpoch(1'766'000'000);

// Creates a file with a given size and age but no meaningful content, along with its missing
// parent folders. A file that cannot be opened is skipped silently.
void writeFileOf(const QString& path, qint64 size, std::optional<QDateTime> modified)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // The size comes first, since changing it would update the modification time set below.
    file.resize(size);
    if (modified)
        file.setFileTime(*modified, QFileDevice::FileModificationTime);
}

// Converts an age to a timestamp: 45 minutes become 2,700,000 ms taken off the scene's moment.
models::DateTime sceneTimeAgo(std::chrono::minutes ago)
{
    return models::DateTime::fromMillisecondsSinceEpoch(kSceneNow.toMSecsSinceEpoch() -
                                                        std::chrono::milliseconds(ago).count());
}

// The page's state: stored lists in a database in memory, the files in a folder of their own,
// the automatic update on, and the MMDB file updating.
struct ResourcesWorld {
    // Members are initialised in their order of declaration, and each relies on earlier ones: the
    // paths read the folder's name, the feeds use the executor, and the container's overrides
    // point to the paths and feeds.
    ResourcesWorld()
        : paths([this] {
              settings::PlatformFolders folders;
              folders.applicationSupport = [path = home.path()] { return std::optional(path); };
              folders.applicationCache = [path = home.path()] {
                  return std::optional(path + "/cache");
              };
              return folders;
          }()),
          executor([] {
              // The schema is created before the connection is handed over, so the feeds never
              // meet a database without tables.
              auto connection = database::Connection::open(":memory:");
              database::createSchema(*connection);
              return connection;
          }),
          feeds(executor, database::logOptimisticFailure), container(overrides())
    {
        const QString data = paths.dataDirPath();
        // Three different ages: three hours, two days, and a modification time at the epoch
        // itself.
        writeFileOf(QDir(data).filePath("GEOIP.metadb"), 1536, kSceneNow.addSecs(-3 * 3600));
        writeFileOf(QDir(data).filePath("ASN.mmdb"), 9'227'468, kSceneNow.addDays(-2));
        writeFileOf(QDir(data).filePath("GEOSITE.dat"), 5'120, QDateTime::fromSecsSinceEpoch(0));
        feeds.iconSets().put({1, "Flags", "https://icons.example.com/flags.json",
                              std::vector<models::IconSetIcon>(214, {"hk", "https://x.test/a.png"}),
                              sceneTimeAgo(std::chrono::minutes(45)), 0});
        const models::QueltProvider ads{2,  "Ad block", "https://rules.example.com/ads.yaml",
                                        {}, {},         0};
        const models::QueltProvider streaming{
            3, "Streaming", "https://rules.example.com/streaming.mrs", {}, {}, 1};
        feeds.queltProviders().put(ads);
        feeds.queltProviders().put(streaming);
        // Only the first provider gets a file, so the page shows one rule set that is on disk and
        // one that is not.
        writeFileOf(paths.ruleProviderPath(QString::fromStdString(ads.fileName())), 48'213,
                    kSceneNow.addDays(-1));
        feeds.scripts().put({4, "Rename nodes", sceneTimeAgo(std::chrono::minutes(5 * 24 * 60)),
                             "https://scripts.example.com/rename.js", 0});
        // The file name carries the id of the script stored just above, 4, so the two must be
        // changed together.
        writeFileOf(QDir(paths.scriptsDir()).filePath("4.js"), 2'048, std::nullopt);
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([](const models::PatchQueltConfig& current) {
                // Changes a copy of the current settings, so the fields not named here keep their
                // values.
                models::PatchQueltConfig overlay = current;
                overlay.geoAutoUpdate = true;
                overlay.geoUpdateInterval = 24;
                return overlay;
            });
        (void)container.notifier(providers::updatingKeysProvider)
            ->acquire(providers::GeoResourceAction::updatingKey(models::GeoResource::Mmdb));
    }

    // Called while the container is being initialised, so it may only use members declared before
    // it.
    std::vector<reactive::Override> overrides()
    {
        std::vector<reactive::Override> all = feeds.overrides();
        all.push_back(providers::appPathProvider.overrideWithValue(&paths));
        all.push_back(providers::dialogsProvider.overrideWithValue(&sceneDialogs()));
        return all;
    }

    QTemporaryDir home;
    settings::AppPath paths;
    database::Executor executor;
    providers::DatabaseStoreFeeds feeds;
    reactive::Container container;
};

ResourcesWorld& world()
{
    // Kept to the end of the process and never destroyed: ending it joins its database thread,
    // which can wait forever once the application object has gone at exit.
    static ResourcesWorld& shown = *new ResourcesWorld();
    return shown;
}

// Keys of the three windows, shared between building the scene and opening its dialogs.
std::array<toolkit::GlobalKey, 3>& resourcesSceneWindows()
{
    static std::array<toolkit::GlobalKey, 3> windows;
    return windows;
}

ComponentPtr resourcesWindow(const toolkit::GlobalKey& key)
{
    // The key wraps the whole window, so a search from its element covers that window alone. The
    // clock scope pins the present to the scene's moment.
    return std::make_shared<lumiq::KeyedSubtree>(
        key.key(), std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                       .size = {600, 940},
                       .home = std::make_shared<WallClockScope>(
                           [] { return kSceneNow.toMSecsSinceEpoch(); },
                           std::make_shared<views::resources::ResourcesView>(world().container))}));
}

// Gives null while the key has no mounted element; callers check for that.
toolkit::Element* resourcesWindowElement(const toolkit::GlobalKey& key)
{
    return dynamic_cast<toolkit::Element*>(key.currentContext());
}

// Taps the interval row of the window, as the user would.
void openTheIntervalDialog(toolkit::Element& window)
{
    // The callback is copied during the walk and called after it, so that opening a dialog cannot
    // change the tree while it is being visited.
    std::function<void()> open;
    visitBelow(window, [&open](toolkit::Element& child) {
        const auto* row = dynamic_cast<const ui::ListItem*>(&child.component());
        // Skips rows that cannot match, and all further rows once one has been found.
        if (!row || open || !row->itemOptions().onTap || !row->itemOptions().subtitle)
            return;
        // The row is recognised by its subtitle, which ends in hours because the interval is set
        // to 24.
        if (const auto* hours =
                dynamic_cast<const toolkit::Text*>(row->itemOptions().subtitle.get());
            hours && hours->span().toPlainText().endsWith(QStringLiteral("hours")))
            open = row->itemOptions().onTap;
    });
    if (open)
        open();
}

void openTheGeoUrlDialog(toolkit::Element& window)
{
    // Same pattern as for the interval, but the row is found by its title and its edit callback is
    // kept.
    std::function<void()> edit;
    visitBelow(window, [&edit](toolkit::Element& child) {
        const auto* row = dynamic_cast<const views::resources::ResourceItem*>(&child.component());
        if (row && !edit && row->data().title == "ASN")
            edit = row->data().onEdit;
    });
    if (edit)
        edit();
}

} // namespace

ComponentPtr resourcesScene()
{
    std::vector<ComponentPtr> windows;
    for (toolkit::GlobalKey& key : resourcesSceneWindows()) {
        // A new key for each build, so a scene built again does not share keys with an earlier
        // tree.
        key = toolkit::GlobalKey();
        windows.push_back(resourcesWindow(key));
    }
    return sceneWindowRow(std::move(windows), kResourcesSceneGap);
}

void openTheResourceDialogs(toolkit::HeadlessView& view)
{
    // Mounts the windows, then lets stored data arrive and be drawn twice over, because the rows
    // searched for below must exist by then.
    view.pump();
    letTheWorkArrive();
    view.advance(500ms);
    letTheWorkArrive();
    view.advance(500ms);
    // The first window, index 0, is left without a dialog to show the plain page.
    if (toolkit::Element* interval = resourcesWindowElement(resourcesSceneWindows()[1]))
        openTheIntervalDialog(*interval);
    if (toolkit::Element* geo = resourcesWindowElement(resourcesSceneWindows()[2]))
        openTheGeoUrlDialog(*geo);
    // Gives the dialogs time to finish opening, with a last round for work they may have started.
    view.advance(1000ms);
    letTheWorkArrive();
    view.advance(1000ms);
}

} // namespace ui::gallery
