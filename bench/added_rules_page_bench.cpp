#include "bench/offscreen_application.h"
#include "bench/page_stage.h"
#include "bench/replayed_frames.h"
#include "bench/timed_fling.h"

#include "app/common/filter_by_search.h"
#include "app/common/indexing.h"
#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/rule_list.h"
#include "app/database/stores/rules_dao.h"
#include "app/features/config_pages/added_rules_view.h"
#include "app/features/form/rule_item.h"
#include "app/features/form/rule_row.h"
#include "app/presentation/dialogs.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profile_lists_provider.h"

#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/lumiq_list.h"

#include "reactive/container.h"
#include "reactive/subscription.h"
#include "toolkit/widgets/scroll_view.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace {

using std::chrono::milliseconds;
using toolkit::ComponentPtr;

constexpr QSizeF kAddedRulesViewSize(800, 720);
constexpr double kAddedRulesDpr = 2.0;
constexpr auto kAddedRulesFrame = milliseconds(16);
constexpr int kAddedRules = 10'000;

models::Rule addedRule(int index, std::string order)
{
    static constexpr std::array kTargets{"DIRECT", "REJECT", "Proxy", "MATCH"};
    models::Rule rule = models::Rule::parse("DOMAIN-SUFFIX,site" + std::to_string(index) +
                                                ".example," + kTargets[std::size_t(index % 4)],
                                            index + 1);
    rule.order = std::move(order);
    return rule;
}

// 10,000 global rules in SQLite, watched as the page watches them.
struct AddedRulesWorld {
    AddedRulesWorld()
        : executor([] {
              auto connection = database::Connection::open(":memory:");
              database::createSchema(*connection);
              // Keys a drag can place a rule between, as the page's own edits make them.
              const std::vector<std::string> keys = common::indexing.generateNKeys(kAddedRules);
              connection->transaction([&keys](database::Connection& c) {
                  for (int index = 0; index < kAddedRules; ++index)
                      database::RulesDao::addRule(c, addedRule(index, keys[std::size_t(index)]));
              });
              return connection;
          }),
          feeds(executor, database::logOptimisticFailure), container(overrides())
    {
        held = container.listen(providers::globalRulesProvider, [](const auto*, const auto&) {});
        bench::processEventsUntil(
            [this] { return container.read(providers::globalRulesProvider) != nullptr; });
    }

    std::vector<reactive::Override> overrides()
    {
        std::vector<reactive::Override> all = feeds.overrides();
        all.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
        return all;
    }
    [[nodiscard]] database::RuleVector rules()
    {
        return *container.read(providers::globalRulesProvider);
    }

    QGuiApplication& application = offscreenApplication();
    database::Executor executor;
    providers::DatabaseStoreFeeds feeds;
    presentation::Dialogs dialogs{*bench::englishWords()};
    reactive::Container container;
    reactive::Subscription held;
};

AddedRulesWorld& world()
{
    // Never destroyed: ending the world joins its database thread after the application is gone.
    static AddedRulesWorld& shared = *new AddedRulesWorld();
    return shared;
}

ComponentPtr addedRulesWindow(ComponentPtr content)
{
    return bench::lightEnglishWindow(kAddedRulesViewSize, std::move(content));
}

// The page as Tools › Advanced configuration pushes it.
struct AddedRulesPage : bench::PageStage {
    AddedRulesPage() : PageStage(kAddedRulesViewSize, kAddedRulesDpr, kAddedRulesFrame)
    {
        show(std::make_shared<features::config_pages::AddedRulesView>(world().container),
             addedRulesWindow);
        view.pump();
        rest();
    }
    // Runs the event loop until the page's writes are stored and shown.
    void settleWrites()
    {
        bench::processEventsUntil([] {
            return world()
                       .container.read(providers::globalRulesStoreProvider)
                       ->state()
                       .writesInFlight() == 0;
        });
        rest();
    }
};

std::vector<std::optional<std::string>> addedRuleTexts(const models::Rule& rule)
{
    return {features::form::ruleRowTitle(rule), rule.toLine()};
}

// A touch fling over the page of 10,000 rules, every frame drawn whole.
void flingTheAddedRulesPageOf10000(benchmark::State& state)
{
    AddedRulesPage page;
    bench::timeTouchFlings(state, page.view, page.controller(), QPointF(400, 500),
                           kAddedRulesFrame);
}
BENCHMARK(flingTheAddedRulesPageOf10000)->Unit(benchmark::kMillisecond);

// The same rows, with their target colours, in a bare kit list at the page's row extent: no
// frame, search, selection, drag or row memory.
void flingABareKitListOfTheSameAddedRules(benchmark::State& state)
{
    const database::RuleVector rules = world().rules();
    toolkit::ScrollController controller;
    lumiq::Measure measure(1.0, bench::lightThemeData());
    lumiq::LumiqListItems items;
    items.itemCount = kAddedRules;
    items.itemExtent = features::form::RuleItem::extent(measure);
    items.itemBuilder = [&rules](toolkit::BuildContext&, int index) -> ComponentPtr {
        return std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(index, kAddedRules),
            std::make_shared<features::form::RuleItem>(features::form::RuleItemOptions{
                .rule = rules[std::size_t(index)],
                .matchTarget = features::form::MatchTargetShown::Yes}));
    };
    toolkit::ScrollViewOptions options;
    options.scrollable.controller = &controller;
    bench::PageStage page(kAddedRulesViewSize, kAddedRulesDpr, kAddedRulesFrame);
    page.view.setContent(addedRulesWindow(std::make_shared<toolkit::CustomScrollView>(
        options, std::vector<ComponentPtr>{std::make_shared<lumiq::SliverLumiqList>(items)})));
    page.view.pump();
    page.rest();
    bench::timeTouchFlings(state, page.view, controller, QPointF(400, 500), kAddedRulesFrame);
}
BENCHMARK(flingABareKitListOfTheSameAddedRules)->Unit(benchmark::kMillisecond);

// One search keystroke over the 10,000 rules, to its drawn frame; the query alternates so that
// every keystroke filters again. Two untimed keystrokes first make what a page's first search
// makes once.
void typeOneSearchKeystrokeOverTheAddedRules(benchmark::State& state)
{
    AddedRulesPage page;
    const ui::AppBarSearchStatePtr search = page.frame().searchState;
    const auto type = [&](bool longer) {
        search->onSearch(longer ? "site123" : "site12");
        page.view.advance(kAddedRulesFrame);
        benchmark::DoNotOptimize(page.view.root().toImage());
    };
    type(true);
    type(false);
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        type(longer);
    }
}
BENCHMARK(typeOneSearchKeystrokeOverTheAddedRules)->Unit(benchmark::kMillisecond);

// What the keystroke asks of the search alone: filterBySearch over the same rules and texts.
void filterTheAddedRulesBySearch(benchmark::State& state)
{
    const database::RuleVector rules = world().rules();
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        const common::SearchQuery query(longer ? "site123" : "site12");
        benchmark::DoNotOptimize(common::filterBySearch(rules, query, addedRuleTexts));
    }
}
BENCHMARK(filterTheAddedRulesBySearch)->Unit(benchmark::kMillisecond);

// A mouse drags a rule near the top down across the screen and drops it; every frame from the
// press to the rest is timed. The drop's write and the rows read back settle untimed.
void dragARuleOfTheAddedRulesPageOf10000(benchmark::State& state)
{
    AddedRulesPage page;
    toolkit::HeadlessView& view = page.view;
    bench::ReplayedFrames frame(view, kAddedRulesFrame);
    for (auto _ : state) {
        state.PauseTiming();
        page.settleWrites();
        benchmark::DoNotOptimize(view.root().toImage());
        // Above the bottom edge by more than the auto-scroll reach: the list never scrolls.
        const QPointF press(kAddedRulesViewSize.width() / 2, 140);
        state.ResumeTiming();
        frame([&] { view.pointerDown(press); });
        for (int step = 1; step <= 25; ++step)
            frame([&] { view.pointerMove(press + QPointF(0, 16.0 * step)); });
        frame([&] { view.pointerUp(press + QPointF(0, 400)); });
        while (!view.isIdle())
            frame([] {});
    }
    frame.report(state);
    page.settleWrites();
}
BENCHMARK(dragARuleOfTheAddedRulesPageOf10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
