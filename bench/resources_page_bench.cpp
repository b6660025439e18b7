/*
 * Times a page of 1,000 resources in a headless view, both from opening to its first drawn rows
 * and while it is flung, and sets two flings of simpler rows beside it as a yardstick. One shared
 * world, built on first use, holds an in-memory database, files in a temporary folder and the
 * container the page reads from. The page benches mount a keyed page, run events and frames until
 * a resource row exists, and find their way into it through the key. The yardstick benches build
 * their rows directly but keep the same theme, view size, frame step and fling point, so the
 * figures can be compared.
 */
#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"
#include "bench/timed_fling.h"

#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "app/settings/app_path.h"
#include "app/ui/list_item.h"
#include "app/ui/localizations_scope.h"
#include "app/views/resources/resource_item.h"
#include "app/views/resources/resources_view.h"

#include "lumiq_ui/controls/list_row.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "reactive/post.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/scrollable.h"
#include "toolkit/widgets/text_components.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <functional>

namespace {

using std::chrono::milliseconds;
using toolkit::ComponentPtr;

constexpr QSizeF kResourcesViewSize(800, 720);
constexpr double kResourcesDpr = 2.0;
constexpr auto kResourcesFrame = milliseconds(16);
constexpr int kRuleProviders = 500;
constexpr int kScripts = 500;

const std::shared_ptr<const l10n::AppLocalizations>& resourcesWords()
{
    // Loaded once and kept as a function static, so the reference returned here and the one
    // Dialogs is built on stay valid for later calls.
    static const auto words = l10n::AppLocalizations::load(
        std::make_shared<l10n::MessageRegistry>(), l10n::Locale{"en", {}, {}});
    return words;
}

ComponentPtr resourcesTheme(ComponentPtr content)
{
    // The scopes nest from the outside in: theme, localizations, text scale, view size, then the
    // content. The page and the plain rows both go through here, so neither gains from a cheaper
    // surrounding.
    return std::make_shared<lumiq::Theme>(
        lumiq::ThemeData::create(
            {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF6750A4),
             .platform = lumiq::TargetPlatform::Windows}),
        std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(resourcesWords()),
            std::make_shared<lumiq::TextScaleMeasure>(std::make_shared<lumiq::ViewScope>(
                kResourcesViewSize, false, QSizeF(), std::move(content)))));
}

void writeSized(const QString& path, qint64 size)
{
    // QFile::open creates a file but no missing folders, so the parent path has to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Resizing sets the length without writing any contents; the size is what differs from file to
    // file.
    if (file.open(QIODevice::WriteOnly))
        file.resize(size);
}

// 500 rule providers and 500 scripts that download from a URL, each with its file on disk,
// beside the four geo-data files: the 1,004 files the page's first load reads.
struct ResourcesWorld {
    // Members are built in the order they are declared, not in the order of this list: home exists
    // before paths asks for its path, and paths, feeds and dialogs exist before overrides() hands
    // them to the container. Moving a declaration below can break this.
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
              // Each ":memory:" connection opens a database of its own, so the schema must be
              // created on the very connection the executor receives.
              auto connection = database::Connection::open(":memory:");
              database::createSchema(*connection);
              return connection;
          }),
          feeds(executor, database::logOptimisticFailure), container(overrides())
    {
        for (const char* name : {"GEOIP.metadb", "ASN.mmdb", "GEOIP.dat", "GEOSITE.dat"})
            writeSized(QDir(paths.dataDirPath()).filePath(name), 4096);
        for (int index = 0; index < kRuleProviders; ++index) {
            // Ids start at 1 while the index starts at 0: index 0 becomes id 1 with a file of
            // 1,024 bytes, index 499 becomes id 500 with 1,523 bytes. The file path comes from the
            // provider's own fileName(), so that the page finds the file it looks for.
            const models::QueltProvider provider{index + 1,
                                                 "Rules " + std::to_string(index),
                                                 "https://rules.example.com/" +
                                                     std::to_string(index) + ".yaml",
                                                 {},
                                                 {},
                                                 index};
            feeds.queltProviders().put(provider);
            writeSized(paths.ruleProviderPath(QString::fromStdString(provider.fileName())),
                       1024 + index);
        }
        for (int index = 0; index < kScripts; ++index) {
            // Script ids go on where the rule providers stop, so the two kinds share no id: index
            // 0 gives 501 and index 499 gives 1000.
            const std::int64_t id = kRuleProviders + index + 1;
            feeds.scripts().put({id, "Script " + std::to_string(index), models::DateTime::now(),
                                 "https://scripts.example.com/" + std::to_string(index) + ".js",
                                 index});
            // The file is named by id, not by label: "Script 0" lies in 501.js with 2,048 bytes.
            writeSized(QDir(paths.scriptsDir()).filePath(QString::number(id) + ".js"),
                       2048 + index);
        }
        // Construction ends only when both feeds report their 500 entries, so no bench starts on a
        // half-filled list.
        settle([this] {
            return feeds.queltProviders().currentOrEmpty().size() == kRuleProviders &&
                   feeds.scripts().currentOrEmpty().size() == kScripts;
        });
    }

    // Runs while the constructor is still initializing members. It passes on the addresses of
    // paths and dialogs, so both must be built before the container and outlive it.
    std::vector<reactive::Override> overrides()
    {
        std::vector<reactive::Override> all = feeds.overrides();
        all.push_back(providers::appPathProvider.overrideWithValue(&paths));
        all.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
        return all;
    }
    // Tests `done` first, then handles waiting Qt events for up to 5 ms and drains the microtasks
    // those events may have queued. There is no time limit, so the condition must be one that this
    // work can bring about. `done` may also do work of its own: the page benches advance a frame
    // in it.
    static void settle(const std::function<bool()>& done)
    {
        while (!done()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            reactive::MicrotaskQueue::main().drain();
        }
    }

    // Declared first so that the application is there before any other member is built.
    QGuiApplication& application = offscreenApplication();
    QTemporaryDir home;
    settings::AppPath paths;
    database::Executor executor;
    providers::DatabaseStoreFeeds feeds;
    presentation::Dialogs dialogs{*resourcesWords()};
    reactive::Container container;
};

ResourcesWorld& world()
{
    // The object is created on the first call and never deleted, so none of its destructors run
    // among those of other statics at exit.
    static ResourcesWorld& shared = *new ResourcesWorld();
    return shared;
}

// Goes depth first and hands over a parent before its children. The walk can't be stopped early,
// so callers keep their first hit themselves.
void visit(toolkit::Element& at, const std::function<void(toolkit::Element&)>& each)
{
    each(at);
    at.visitChildren([&each](toolkit::Element& child) { visit(child, each); });
}

// The page, keyed so that the benches can look into it.
ComponentPtr keyedPage(const toolkit::GlobalKey& key)
{
    return resourcesTheme(std::make_shared<lumiq::KeyedSubtree>(
        key.key(), std::make_shared<views::resources::ResourcesView>(world().container)));
}

// The result is dereferenced unchecked: a page with this key must be mounted in a view before the
// call.
toolkit::Element& pageElement(const toolkit::GlobalKey& key)
{
    return *dynamic_cast<toolkit::Element*>(key.currentContext());
}

bool showsAResourceRow(const toolkit::GlobalKey& key)
{
    bool found = false;
    visit(pageElement(key), [&found](toolkit::Element& at) {
        found = found || dynamic_cast<const views::resources::ResourceItem*>(&at.component());
    });
    return found;
}

// Picks the first scrollable in walking order that has a controller, which is the outer one when
// they are nested, and passes over those without. Call it once the page shows its rows, since a
// controller must be found.
toolkit::ScrollController& pageController(const toolkit::GlobalKey& key)
{
    toolkit::ScrollController* controller = nullptr;
    visit(pageElement(key), [&controller](toolkit::Element& at) {
        const auto* scrollable = dynamic_cast<const toolkit::Scrollable*>(&at.component());
        if (!controller && scrollable && scrollable->options().controller)
            controller = scrollable->options().controller;
    });
    return *controller;
}

// The rows' ages tick each minute, so a page at rest still has that timer pending.
void rest(toolkit::HeadlessView& view)
{
    // Microtasks go first because they may schedule a frame, which the loop below would otherwise
    // not see. The loop asks for scheduled frames only, so a waiting timer doesn't keep it
    // running.
    reactive::MicrotaskQueue::main().drain();
    while (view.scheduler().hasScheduledFrame())
        view.advance(kResourcesFrame);
}

// From showing the page to its first frame with the rows: the 1,004 file reads on the worker,
// the lists and the first layout. Each iteration opens the page anew.
void openTheResourcesPageOf1000Resources(benchmark::State& state)
{
    // Builds the world before the loop, which keeps the writing of its files out of the first
    // iteration's time.
    world();
    for (auto _ : state) {
        state.PauseTiming();
        toolkit::HeadlessView view{kResourcesViewSize, kResourcesDpr};
        toolkit::GlobalKey key;
        state.ResumeTiming();
        view.setContent(keyedPage(key));
        // Every round advances one 16 ms frame and then looks for a row; between rounds settle()
        // lets the results of the file reads arrive.
        ResourcesWorld::settle([&view, &key] {
            view.advance(kResourcesFrame);
            return showsAResourceRow(key);
        });
        // Drawing to an image is part of the measured time, so the figure covers painting as well
        // as layout.
        benchmark::DoNotOptimize(view.root().toImage());
        state.PauseTiming();
        // Swapping the page for an empty box takes it down while the clock is stopped. The view
        // itself is destroyed after timing resumes, when the page is no longer in it.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        rest(view);
        state.ResumeTiming();
    }
}
BENCHMARK(openTheResourcesPageOf1000Resources)->Unit(benchmark::kMillisecond)->Iterations(5);

// A touch fling over the page of 1,000 resources, every frame drawn whole.
void flingTheResourcesPageOf1000Resources(benchmark::State& state)
{
    world();
    toolkit::HeadlessView view{kResourcesViewSize, kResourcesDpr};
    toolkit::GlobalKey key;
    view.setContent(keyedPage(key));
    ResourcesWorld::settle([&view, &key] {
        view.advance(kResourcesFrame);
        return showsAResourceRow(key);
    });
    // Frames still scheduled from the opening run out here, so they don't count towards the
    // flings.
    rest(view);
    bench::timeTouchFlings(state, view, pageController(key), QPointF(400, 500), kResourcesFrame,
                           bench::Ticking::Yes);
}
BENCHMARK(flingTheResourcesPageOf1000Resources)->Unit(benchmark::kMillisecond);

// 500 + 500 + 6 gives 1,006 rows.
constexpr int kPlainRows = kRuleProviders + kScripts + 6;

// A fling over rows of the same texts (title, age and size) that `row` makes, without the
// page's menus, file readers and cross-fades.
void flingRowsOfTheSameTexts(benchmark::State& state,
                             const std::function<ComponentPtr(int index)>& row)
{
    // Called for the application it sets up, which the view needs; the rows below use none of its
    // data.
    world();
    toolkit::HeadlessView view{kResourcesViewSize, kResourcesDpr};
    toolkit::ScrollController controller;
    lumiq::LumiqListItems items;
    items.itemCount = kPlainRows;
    // Runs for an index when the list asks for that row, so building rows is part of what a fling
    // costs. The wrapper tells the row its place among the 1,006.
    items.itemBuilder = [row](toolkit::BuildContext&, int index) -> ComponentPtr {
        return std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(index, kPlainRows), row(index));
    };
    toolkit::ScrollViewOptions options;
    options.scrollable.controller = &controller;
    view.setContent(resourcesTheme(std::make_shared<toolkit::CustomScrollView>(
        options, std::vector<ComponentPtr>{std::make_shared<lumiq::SliverLumiqList>(items)})));
    // These rows wait for no database or file, so no settle() is needed before coming to rest.
    view.pump();
    rest(view);
    bench::timeTouchFlings(state, view, controller, QPointF(400, 500), kResourcesFrame);
}

// Plain kit rows: what the page is held to.
void flingPlainKitRowsOfTheSameResources(benchmark::State& state)
{
    flingRowsOfTheSameTexts(state, [](int index) -> ComponentPtr {
        lumiq::ListRowOptions row;
        row.subtitle = std::make_shared<toolkit::Text>(QStringLiteral("5 minutes ago"));
        // Sizes repeat every nine rows: index 0 shows 1KB, index 8 shows 9KB and index 9 shows 1KB
        // again.
        row.trailing = std::make_shared<toolkit::Text>(QString("%1KB").arg(1 + index % 9));
        return std::make_shared<lumiq::ListRow>(
            std::make_shared<toolkit::Text>(QString("Rules %1").arg(index)), row);
    });
}
BENCHMARK(flingPlainKitRowsOfTheSameResources)->Unit(benchmark::kMillisecond);

// The application's section rows of the same texts (each on its grouped card with its
// separator): what the page's rows cost beyond them is the page's own.
void flingSectionRowsOfTheSameResources(benchmark::State& state)
{
    flingRowsOfTheSameTexts(state, [](int index) -> ComponentPtr {
        // Title, age and size must stay the same as in the plain kit rows above, or the two
        // benches would differ in text as well as in the kind of row.
        ui::ListItemOptions row;
        row.subtitle = std::make_shared<toolkit::Text>(QStringLiteral("5 minutes ago"));
        row.trailing = std::make_shared<toolkit::Text>(QString("%1KB").arg(1 + index % 9));
        return std::make_shared<ui::ListItem>(
            std::make_shared<toolkit::Text>(QString("Rules %1").arg(index)), std::move(row));
    });
}
BENCHMARK(flingSectionRowsOfTheSameResources)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
