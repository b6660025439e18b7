/*
 * Builds windows of the rule providers page and of the provider form, and drives them to the state
 * a picture needs. Each page window reads a world of its own: an in-memory database, a temporary
 * folder and a container whose overrides lead to both. A scene builder puts fresh keys into a
 * shared array and the matching driver finds its windows through them, so the builder has to run
 * first and the view given to the driver has to show that scene. The windows run on a fixed clock,
 * so the ages do not depend on the day of the run.
 */
#include "app/gallery/rule_providers_scenes.h"

#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/features/form/form_page.h"
#include "app/gallery/page_scene_frame.h"
#include "app/gallery/scene_elements.h"
#include "app/gallery/scene_window.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/loading.h"
#include "app/settings/app_path.h"
#include "app/ui/wall_clock_scope.h"
#include "app/views/config/provider_form.h"
#include "app/views/config/quelt_provider_item.h"
#include "app/views/config/quelt_providers_view.h"

#include "lumiq_ui/kit/keyed_subtree.h"
#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/element.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <chrono>
#include <cstdint>

namespace ui::gallery {
namespace {

using namespace std::chrono_literals;
using models::QueltProvider;
using models::RuleProviderBehavior;
using models::RuleProviderFormat;
using toolkit::ComponentPtr;

// The scene's "now": every age on the page is counted from it.
const QDateTime kSceneNow = QDateTime::fromSecsSinceEpoch(1'766'000'000);

// Gives the file a chosen modification time instead of the time of writing. If the file cannot be
// opened, the provider is left without one and nothing is reported.
void writeRuleSet(const QString& path, const QDateTime& modified)
{
    // Opening a file for writing does not create its folders, and the temporary folder starts out
    // empty.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write("payload: []\n");
    // Written out first, or closing the file would date it now.
    file.flush();
    file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// One window's state: the providers in a database in memory, their files in a folder of their
// own, and, when busy, an operation running.
struct ProvidersWorld {
    // The members depend on each other in declaration order: paths copies the path of home, feeds
    // works on executor, and overrides() reads feeds and paths, so container has to stay last.
    // Moving a declaration would hand an unbuilt member to the next one.
    ProvidersWorld(std::vector<std::pair<QueltProvider, std::optional<QDateTime>>> providers,
                   bool busy)
        : paths([this] {
              settings::PlatformFolders folders;
              folders.applicationSupport = [path = home.path()] { return std::optional(path); };
              folders.applicationCache = [path = home.path()] {
                  return std::optional(path + "/cache");
              };
              return folders;
          }()),
          executor([] {
              // A :memory: database belongs to the connection that opened it, so the schema has to
              // be created on this very connection before it is handed over.
              auto connection = database::Connection::open(":memory:");
              database::createSchema(*connection);
              return connection;
          }),
          feeds(executor, database::logOptimisticFailure), container(overrides())
    {
        for (const auto& [provider, modified] : providers) {
            feeds.queltProviders().put(provider);
            if (modified)
                writeRuleSet(paths.ruleProviderPath(QString::fromStdString(provider.fileName())),
                             *modified);
        }
        // Started with no matching stop, so the operation still counts as running when the window
        // is drawn.
        if (busy)
            container.notifier(providers::loadingProvider(models::LoadingTag::RuleProviders))
                ->start();
    }

    std::vector<reactive::Override> overrides()
    {
        std::vector<reactive::Override> all = feeds.overrides();
        // The override holds the address of paths, so a world has to stay where it was built for
        // as long as its container is in use.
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

std::vector<std::pair<QueltProvider, std::optional<QDateTime>>> sceneProviders()
{
    // Counted back from kSceneNow, the files are three hours (3 * 3600 s), two days, five minutes
    // (5 * 60 s) and forty days old; the last provider has no date and so gets no file.
    // openAProvidersMenu() looks for id 2, so that id has to stay in this list.
    return {
        {{1, "Ad block", "https://rules.example.com/ads.yaml", RuleProviderBehavior::Domain,
          RuleProviderFormat::Yaml, 0},
         kSceneNow.addSecs(-3 * 3600)},
        {{2, "Streaming", "https://rules.example.com/streaming.mrs", RuleProviderBehavior::Ipcidr,
          RuleProviderFormat::Mrs, 1},
         kSceneNow.addDays(-2)},
        {{3, "Home network", "", RuleProviderBehavior::Ipcidr, RuleProviderFormat::Text, 2},
         kSceneNow.addSecs(-5 * 60)},
        {{4, "My own rules", "", RuleProviderBehavior::Classical, RuleProviderFormat::Yaml, 3},
         kSceneNow.addDays(-40)},
        {{5, "Compiled set", "", RuleProviderBehavior::Domain, RuleProviderFormat::Mrs, 4},
         std::nullopt},
    };
}

// Index 0 gives the busy world, 1 the same providers at rest, and any other index the empty one.
// The first call builds all three, whichever is asked for; later calls return the same worlds, so
// changes made to one carry over into the next scene.
ProvidersWorld& providersWorld(int which)
{
    // Kept to the end of the process and never destroyed: ending a world joins its database
    // thread, which can wait forever once the application object has gone at exit.
    static ProvidersWorld& busy = *new ProvidersWorld(sceneProviders(), true);
    static ProvidersWorld& resting = *new ProvidersWorld(sceneProviders(), false);
    static ProvidersWorld& none = *new ProvidersWorld({}, false);
    return which == 0 ? busy : which == 1 ? resting : none;
}

// Both scenes use this one array, so building either of them takes the keys away from the one
// built before. The drivers reach only the latest scene.
std::array<toolkit::GlobalKey, 3>& ruleProvidersSceneWindows()
{
    static std::array<toolkit::GlobalKey, 3> windows;
    return windows;
}

ComponentPtr inSceneTime(ComponentPtr content)
{
    return std::make_shared<WallClockScope>([] { return kSceneNow.toMSecsSinceEpoch(); },
                                            std::move(content));
}

ComponentPtr window(QSizeF size, ComponentPtr home, const toolkit::GlobalKey& key)
{
    return std::make_shared<lumiq::KeyedSubtree>(
        key.key(), std::make_shared<SceneAppWindow>(
                       SceneAppWindowOptions{.size = size, .home = inSceneTime(std::move(home))}));
}

// Null when the key has no context or the context is no element; callers check for it and skip
// that window.
toolkit::Element* ruleProvidersWindowElement(const toolkit::GlobalKey& key)
{
    return dynamic_cast<toolkit::Element*>(key.currentContext());
}

} // namespace

ComponentPtr ruleProvidersScene()
{
    for (toolkit::GlobalKey& key : ruleProvidersSceneWindows())
        key = toolkit::GlobalKey();
    std::array<toolkit::GlobalKey, 3>& keys = ruleProvidersSceneWindows();
    std::vector<ComponentPtr> windows;
    // The index picks size, world and key together: 0 is wide and busy, 1 narrow with providers, 2
    // narrow and empty. The menu driver relies on 1 being a window with rows.
    for (int at = 0; at < 3; ++at)
        windows.push_back(
            window(at == 0 ? kWide : kNarrow,
                   std::make_shared<views::config::QueltProvidersView>(
                       providersWorld(at).container,
                       [](features::form::QuickEditorRequest) -> ComponentPtr { return nullptr; },
                       kIllustrationSeed),
                   keys[static_cast<std::size_t>(at)]));
    return sceneWindowRow(std::move(windows), kRuleProvidersSceneGap);
}

void openAProvidersMenu(toolkit::HeadlessView& view)
{
    // The first frame has to come before the wait, as building the page is what asks for its data.
    // The second round of waiting and advancing picks up work that the first round's frames set
    // off.
    view.pump();
    letTheWorkArrive();
    view.advance(500ms);
    letTheWorkArrive();
    view.advance(500ms);
    std::optional<QPointF> row;
    if (toolkit::Element* narrow = ruleProvidersWindowElement(ruleProvidersSceneWindows()[1]))
        visitBelow(*narrow, [&row](toolkit::Element& child) {
            const auto* item =
                dynamic_cast<const views::config::QueltProviderItem*>(&child.component());
            // The walk cannot be stopped early, so once a row is found the remaining elements are
            // passed over here.
            if (row || !item || item->provider().id != 2)
                return;
            // Maps the row's own rectangle, which starts at (0, 0), to the coordinates of the
            // whole view, because the pointer events are given in those and not in the window's.
            if (auto* box = dynamic_cast<toolkit::RenderBox*>(child.findRenderObject()))
                row = box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size())).center();
        });
    if (row) {
        view.pointerDown(*row, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
        view.pointerUp(*row, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
    }
    view.advance(1000ms);
    letTheWorkArrive();
    view.advance(1000ms);
}

ComponentPtr providerOptionsScene()
{
    // All three keys are renewed although this scene has two windows, so the third cannot lead
    // back to a window of the providers page.
    for (toolkit::GlobalKey& key : ruleProvidersSceneWindows())
        key = toolkit::GlobalKey();
    std::array<toolkit::GlobalKey, 3>& keys = ruleProvidersSceneWindows();
    const QueltProvider unnamed{1,
                                "",
                                "https://rules.example.com/ads.yaml",
                                RuleProviderBehavior::Domain,
                                RuleProviderFormat::Yaml,
                                0};
    const QueltProvider offWeb{2,
                               "Streaming",
                               "ftp://rules.example.com/streaming.mrs",
                               RuleProviderBehavior::Ipcidr,
                               RuleProviderFormat::Mrs,
                               1};
    return sceneWindowRow(
        {window(kWide,
                std::make_shared<views::config::ProviderForm>(unnamed, std::set<std::string>{}),
                keys[0]),
         window(kNarrow,
                std::make_shared<views::config::ProviderForm>(offWeb,
                                                              std::set<std::string>{"Ad block"}),
                keys[1])},
        kRuleProvidersSceneGap);
}

void submitTheProviderOptions(toolkit::HeadlessView& view)
{
    view.pump();
    for (std::size_t at = 0; at < 2; ++at)
        if (toolkit::Element* shown = ruleProvidersWindowElement(ruleProvidersSceneWindows()[at])) {
            // Holds the first non-empty submit action met in this window. It is called after the
            // walk, since submitting may rebuild the very elements being visited.
            std::function<void()> submit;
            visitBelow(*shown, [&submit](toolkit::Element& child) {
                if (const auto* page =
                        dynamic_cast<const features::form::FormPage*>(&child.component());
                    page && !submit)
                    submit = page->options().onSubmit;
            });
            if (submit)
                submit();
        }
    view.advance(1000ms);
}

} // namespace ui::gallery
