#include "bench/card_surface_row.h"
#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"
#include "bench/page_stage.h"
#include "bench/timed_fling.h"

#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/custom_proxies.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/presentation/dialogs.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "app/ui/localizations_scope.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/profiles/custom/proxies/custom_proxies_view.h"
#include "app/views/profiles/custom/proxies/custom_proxy_row.h"
#include "tests/support/core/gated_core_handler.h"

#include "lumiq_ui/controls/list_row.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/toggles/checkbox.h"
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

constexpr QSizeF kProxiesViewSize(800, 720);
constexpr double kProxiesDpr = 2.0;
constexpr auto kProxiesFrame = milliseconds(16);
constexpr int kProxies = 10'000;

ComponentPtr proxiesTheme(ComponentPtr content)
{
    return bench::lightEnglishWindow(kProxiesViewSize, std::move(content));
}

const char* typeOf(int index)
{
    static constexpr std::array kTypes{"ss", "trojan", "vless", "vmess", "hysteria2"};
    return kTypes[std::size_t(index) % kTypes.size()];
}

std::string nameOf(int index)
{
    return "node-" + std::to_string(index);
}

// 10,000 custom proxies in SQLite, and a core that accepts every one of them at once.
struct ProxiesWorld {
    ProxiesWorld()
        : executor([] {
              auto connection = database::Connection::open(":memory:");
              database::createSchema(*connection);
              return connection;
          }),
          feeds(executor, database::logOptimisticFailure), container(overrides())
    {
        core.answers[core::CoreMethod::ProxyValidate] = records::Json::array();
        std::vector<models::CustomProxy> proxies;
        proxies.reserve(kProxies);
        for (int index = 0; index < kProxies; ++index)
            proxies.push_back(
                models::CustomProxy::create({{"name", nameOf(index)},
                                             {"type", typeOf(index)},
                                             {"server", "s" + std::to_string(index) + ".example"},
                                             {"port", 443}},
                                            index + 1));
        feeds.customProxies().putAll(std::move(proxies));
        bench::processEventsUntil(
            [this] { return feeds.customProxies().currentOrEmpty().size() == kProxies; });
    }

    std::vector<reactive::Override> overrides()
    {
        std::vector<reactive::Override> all = feeds.overrides();
        all.push_back(providers::coreHandlerProvider.overrideWithValue(&core));
        all.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
        return all;
    }

    QGuiApplication& application = offscreenApplication();
    database::Executor executor;
    providers::DatabaseStoreFeeds feeds;
    providers_test::GatedCoreHandler core;
    presentation::Dialogs dialogs{*bench::englishWords()};
    reactive::Container container;
};

ProxiesWorld& world()
{
    static ProxiesWorld& shared = *new ProxiesWorld();
    return shared;
}

// The page as the advanced settings push it: the first route of a navigator.
struct ProxiesPage : bench::PageStage {
    ProxiesPage() : PageStage(kProxiesViewSize, kProxiesDpr, kProxiesFrame) {}

    void show()
    {
        PageStage::show(
            std::make_shared<views::profiles::CustomProxiesView>(
                world().container,
                [](features::form::QuickEditorRequest) -> ComponentPtr { return nullptr; }),
            proxiesTheme);
        bench::processEventsUntil([this] {
            view.advance(kProxiesFrame);
            return find([](toolkit::Element& at) {
                       return dynamic_cast<const views::profiles::CustomProxyRow*>(&at.component());
                   }) != nullptr;
        });
        benchmark::DoNotOptimize(view.root().toImage());
    }
    void close()
    {
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        rest();
    }
};

// From pushing the page to its first frame with rows: the list's selection from the store, the
// core's verdicts and the first layout. Each iteration opens the page anew.
void openTheCustomProxiesPageOf10000(benchmark::State& state)
{
    world();
    for (auto _ : state) {
        state.PauseTiming();
        ProxiesPage page;
        state.ResumeTiming();
        page.show();
        state.PauseTiming();
        page.close();
        state.ResumeTiming();
    }
}
BENCHMARK(openTheCustomProxiesPageOf10000)->Unit(benchmark::kMillisecond)->Iterations(5);

// A touch fling over the page of 10,000 proxies, every frame drawn whole.
void flingTheCustomProxiesPageOf10000(benchmark::State& state)
{
    world();
    ProxiesPage page;
    page.show();
    page.rest();
    bench::timeTouchFlings(state, page.view, page.controller(), QPointF(400, 500), kProxiesFrame);
    page.close();
}
BENCHMARK(flingTheCustomProxiesPageOf10000)->Unit(benchmark::kMillisecond);

// Flings a bare kit list of 10,000 rows of the page's extent, each built by `row`.
void flingAKitListOf(benchmark::State& state,
                     std::function<ComponentPtr(toolkit::BuildContext&, int)> row)
{
    toolkit::HeadlessView view{kProxiesViewSize, kProxiesDpr};
    toolkit::ScrollController controller;
    lumiq::LumiqListItems items;
    items.itemCount = kProxies;
    items.itemExtent = views::profiles::CustomProxyRow::kExtent;
    items.itemBuilder = std::move(row);
    toolkit::ScrollViewOptions options;
    options.scrollable.controller = &controller;
    view.setContent(proxiesTheme(std::make_shared<toolkit::CustomScrollView>(
        options, std::vector<ComponentPtr>{std::make_shared<lumiq::SliverLumiqList>(items)})));
    view.pump();
    while (!view.isIdle())
        view.advance(kProxiesFrame);
    bench::timeTouchFlings(state, view, controller, QPointF(400, 500), kProxiesFrame);
}

// A bare kit row of the proxy's name and type, with `trailing` at its end.
ComponentPtr bareRowOf(int index, ComponentPtr trailing = {})
{
    lumiq::ListRowOptions row;
    row.subtitle = std::make_shared<toolkit::Text>(QString::fromLatin1(typeOf(index)));
    row.trailing = std::move(trailing);
    return std::make_shared<lumiq::ItemPositionProvider>(
        lumiq::itemPositionForIndex(index, kProxies),
        std::make_shared<lumiq::ListRow>(
            std::make_shared<toolkit::Text>(QString::fromStdString(nameOf(index))), row));
}

// The same fling over bare kit rows of the same names and types, without the frame, search,
// selection, drag handles and verdicts.
void flingBareKitRowsOfTheSameProxies(benchmark::State& state)
{
    world();
    flingAKitListOf(state, [](toolkit::BuildContext&, int index) { return bareRowOf(index); });
}
BENCHMARK(flingBareKitRowsOfTheSameProxies)->Unit(benchmark::kMillisecond);

// The bare kit rows with the checkbox every row of the page carries.
void flingBareKitRowsWithACheckbox(benchmark::State& state)
{
    world();
    flingAKitListOf(state, [](toolkit::BuildContext&, int index) {
        return bareRowOf(index, std::make_shared<lumiq::Checkbox>(false, [](bool) {}));
    });
}
BENCHMARK(flingBareKitRowsWithACheckbox)->Unit(benchmark::kMillisecond);

// The bare kit rows each on a plain fill of the card colour the page's rows stand on: the same
// rows as the page draws them, without what the page adds to them.
void flingBareKitRowsOnTheirSurface(benchmark::State& state)
{
    world();
    flingAKitListOf(state, [](toolkit::BuildContext& context, int index) -> ComponentPtr {
        return onCardSurface(context, bareRowOf(index));
    });
}
BENCHMARK(flingBareKitRowsOnTheirSurface)->Unit(benchmark::kMillisecond);

// The page's own rows in a bare kit list: what the rows cost apart from the page around them.
void flingThePagesRowsInABareKitList(benchmark::State& state)
{
    world();
    const std::vector<models::CustomProxy> proxies = world().feeds.customProxies().currentOrEmpty();
    flingAKitListOf(state, [&proxies](toolkit::BuildContext&, int index) -> ComponentPtr {
        const models::CustomProxy& proxy = proxies[std::size_t(index)];
        return std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(index, kProxies),
            std::make_shared<views::profiles::CustomProxyRow>(
                world().container,
                views::profiles::CustomProxyRowOptions{.proxy = proxy,
                                                       .onSelect = [] {},
                                                       .onOpen = [] {},
                                                       .dialogs = &world().dialogs},
                toolkit::Key::value(static_cast<long long>(proxy.id))));
    });
}
BENCHMARK(flingThePagesRowsInABareKitList)->Unit(benchmark::kMillisecond);

// One search keystroke over the 10,000 proxies, to its drawn frame: the query alternates between
// "node-12" and "node-123", so every keystroke filters again. Two untimed keystrokes first make
// what the first search of a page makes once.
void typeOneSearchKeystrokeOver10000Proxies(benchmark::State& state)
{
    world();
    ProxiesPage page;
    page.show();
    page.rest();
    const ui::AppBarSearchStatePtr search = page.frame().searchState;
    const auto type = [&](bool longer) {
        search->onSearch(longer ? "node-123" : "node-12");
        page.view.advance(kProxiesFrame);
        benchmark::DoNotOptimize(page.view.root().toImage());
    };
    type(true);
    type(false);
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        type(longer);
    }
    page.close();
}
BENCHMARK(typeOneSearchKeystrokeOver10000Proxies)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
