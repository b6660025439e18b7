#include "bench/offscreen_application.h"
#include "bench/page_stage.h"
#include "bench/timed_fling.h"

#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/presentation/dialogs.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/ui/localizations_scope.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/profiles/custom/groups/custom_proxy_groups_section.h"
#include "app/views/profiles/custom/groups/proxy_group_row.h"

#include "lumiq_ui/checkbox.h"
#include "lumiq_ui/item_position.h"
#include "lumiq_ui/list_row.h"
#include "lumiq_ui/lumiq_list.h"
#include "lumiq_ui/measure.h"
#include "lumiq_ui/theme.h"
#include "lumiq_ui/view_scope.h"
#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/scrollable.h"
#include "toolkit/widgets/text_components.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <functional>

namespace {

using std::chrono::milliseconds;
using toolkit::ComponentPtr;

constexpr QSizeF kSectionViewSize(800, 720);
constexpr double kSectionDpr = 2.0;
constexpr auto kSectionFrame = milliseconds(16);
constexpr int kGroups = 500;
constexpr std::int64_t kProfile = 1;

ComponentPtr sectionTheme(ComponentPtr content)
{
    return bench::lightEnglishWindow(kSectionViewSize, std::move(content));
}

std::string nameOf(int index)
{
    return "group-" + std::to_string(index);
}

// A custom profile of 500 selectors in SQLite, each naming the next one and DIRECT.
struct GroupsWorld {
    GroupsWorld()
        : executor([] {
              auto connection = database::Connection::open(":memory:");
              database::createSchema(*connection);
              models::Profile profile = models::Profile::create(kProfile, std::string("Mine"));
              profile.type = models::ProfileType::Custom;
              database::ProfilesDao::upsert(*connection, profile);
              return connection;
          }),
          feeds(executor, database::logOptimisticFailure), container(overrides())
    {
        std::vector<models::ProxyGroup> groups;
        groups.reserve(kGroups);
        for (int index = 0; index < kGroups; ++index) {
            models::ProxyGroup group;
            group.id = index + 1;
            group.name = nameOf(index);
            group.proxies = std::vector<std::string>{nameOf((index + 1) % kGroups), "DIRECT"};
            groups.push_back(std::move(group));
        }
        store = container.read(providers::proxyGroupsStoreProvider(kProfile));
        store->replaceAll(groups);
        bench::processEventsUntil([this] { return store->currentOrEmpty().size() == kGroups; });
    }

    std::vector<reactive::Override> overrides()
    {
        std::vector<reactive::Override> all = feeds.overrides();
        all.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
        return all;
    }

    QGuiApplication& application = offscreenApplication();
    database::Executor executor;
    providers::DatabaseStoreFeeds feeds;
    presentation::Dialogs dialogs{*bench::englishWords()};
    reactive::Container container;
    std::shared_ptr<database::ProxyGroups> store;
};

GroupsWorld& world()
{
    static GroupsWorld& shared = *new GroupsWorld();
    return shared;
}

// The section on a page of its own, the first route of a navigator.
struct SectionPage : bench::PageStage {
    SectionPage() : PageStage(kSectionViewSize, kSectionDpr, kSectionFrame) {}

    void show()
    {
        ui::ScaffoldOptions frame;
        frame.title = QStringLiteral("Mine");
        frame.body = std::make_shared<custom_groups::CustomProxyGroupsSection>(
            world().container,
            custom_groups::CustomProxyGroupsSectionOptions{.profileId = kProfile});
        PageStage::show(std::make_shared<ui::Scaffold>(std::move(frame)), sectionTheme);
        bench::processEventsUntil([this] {
            view.advance(kSectionFrame);
            return find([](toolkit::Element& at) {
                       return dynamic_cast<const custom_groups::ProxyGroupRow*>(&at.component());
                   }) != nullptr;
        });
        while (!view.isIdle())
            view.advance(kSectionFrame);
    }
    void close()
    {
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        rest();
    }
};

// A touch fling over the section of 500 groups, every frame drawn whole.
void flingTheSectionOf500Groups(benchmark::State& state)
{
    world();
    SectionPage page;
    page.show();
    bench::timeTouchFlings(state, page.view, page.controller(), QPointF(400, 500), kSectionFrame);
    page.close();
}
BENCHMARK(flingTheSectionOf500Groups)->Unit(benchmark::kMillisecond);

// The same fling over bare kit rows of the same names with a checkbox, without the header,
// icons, issues, menus and drag.
void flingBareKitRowsOfTheSameGroups(benchmark::State& state)
{
    world();
    toolkit::HeadlessView view{kSectionViewSize, kSectionDpr};
    toolkit::ScrollController controller;
    lumiq::LumiqListItems items;
    items.itemCount = kGroups;
    items.itemExtent = 64;
    items.itemBuilder = [](toolkit::BuildContext&, int index) -> ComponentPtr {
        lumiq::ListRowOptions row;
        row.subtitle = std::make_shared<toolkit::Text>(QStringLiteral("Selector"));
        row.trailing = std::make_shared<lumiq::Checkbox>(false, [](bool) {});
        return std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(index, kGroups),
            std::make_shared<lumiq::ListRow>(
                std::make_shared<toolkit::Text>(QString::fromStdString(nameOf(index))), row));
    };
    toolkit::ScrollViewOptions options;
    options.scrollable.controller = &controller;
    view.setContent(sectionTheme(std::make_shared<toolkit::CustomScrollView>(
        options, std::vector<ComponentPtr>{std::make_shared<lumiq::SliverLumiqList>(items)})));
    view.pump();
    while (!view.isIdle())
        view.advance(kSectionFrame);
    bench::timeTouchFlings(state, view, controller, QPointF(400, 500), kSectionFrame);
}
BENCHMARK(flingBareKitRowsOfTheSameGroups)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
