/*
 * Measures how fast the pages that list a profile's rules scroll and search when there are
 * thousands of rules. All benches share one world: an in-memory SQLite database filled once,
 * feeding a reactive container from which the pages read. A page bench mounts its page over that
 * container, lets it settle outside the timed loop, then times flings or search keystrokes up to
 * the drawn image. Two baselines tell the page's own cost apart: a bare list of the same rows for
 * the fling, and the search filter alone for the keystroke.
 */
#include "bench/offscreen_application.h"
#include "bench/page_stage.h"
#include "bench/timed_fling.h"

#include "app/common/filter_by_search.h"
#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/features/form/rule_row.h"
#include "app/presentation/dialogs.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/settings_holders.h"
#include "app/views/profiles/extend/edit_global_added_rules.h"
#include "app/views/profiles/extend/extend_view.h"

#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/lumiq_list.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "reactive/subscription.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/scroll_view.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

using std::chrono::milliseconds;
using toolkit::ComponentPtr;

constexpr QSizeF kExtendViewSize(800, 720);
constexpr double kExtendDpr = 2.0;
constexpr auto kExtendFrame = milliseconds(16);
// Global rules take the ids 1 to 10,000 and the profile's own rules 10,001 to 15,000, so the two
// sets never share an id.
constexpr int kGlobalRules = 10'000;
constexpr int kProfileRules = 5'000;
constexpr std::int64_t kProfile = 1;

// The index sets the domain, the target and the sort key: index 6 gives site6.example with target
// Proxy (6 % 4 = 2). Starting the key at 100,000 keeps it six digits long for every index used
// here, so that text order equals number order; without it "a10" would sort before "a9".
models::Rule benchRule(std::int64_t id, int index)
{
    static constexpr std::array kTargets{"DIRECT", "REJECT", "Proxy", "Streaming"};
    models::Rule rule = models::Rule::parse("DOMAIN-SUFFIX,site" + std::to_string(index) +
                                                ".example," + kTargets[std::size_t(index % 4)],
                                            id);
    // Keys that sort as the rules were made.
    rule.order = "a" + std::to_string(100'000 + index);
    return rule;
}

// 10,000 global rules, of which every tenth is switched off for the profile, and 5,000 rules of
// the profile's own, in SQLite.
struct ExtendWorld {
    ExtendWorld()
        : executor([] {
              // A ":memory:" database belongs to the connection that opened it, so the schema and
              // the rows must be made on this very connection before it is handed over.
              auto connection = database::Connection::open(":memory:");
              database::createSchema(*connection);
              // One transaction for the 15,000 rules and 1,000 disabled marks, which spares a
              // commit for each insert.
              connection->transaction([](database::Connection& c) {
                  database::ProfilesDao::insertAll(
                      c, {models::Profile::create(kProfile, "Office",
                                                  "https://sub.example.com/office")});
                  for (int index = 0; index < kGlobalRules; ++index) {
                      database::RulesDao::addRule(c, benchRule(index + 1, index));
                      // Index 0, 10, 20 and so on, which are the ids 1, 11, 21. The bare list
                      // below repeats this test to show the same switches off.
                      if (index % 10 == 0)
                          database::RulesDao::disableRule(c, kProfile, index + 1);
                  }
                  for (int index = 0; index < kProfileRules; ++index)
                      database::RulesDao::addRule(c, benchRule(kGlobalRules + index + 1, index),
                                                  kProfile);
              });
              return connection;
          }),
          feeds(executor, database::logOptimisticFailure), container(overrides())
    {
        container.notifier(providers::currentProfileIdProvider)->setState(kProfile);
        // The callbacks are empty because only the subscriptions matter: kept in held, they give
        // these providers a listener all along, also between the end of one page and the start of
        // the next.
        held.push_back(
            container.listen(providers::profilesProvider, [](const auto*, const auto&) {}));
        held.push_back(
            container.listen(providers::globalRulesProvider, [](const auto*, const auto&) {}));
        held.push_back(container.listen(providers::profileRulesProvider(kProfile),
                                        [](const auto*, const auto&) {}));
        held.push_back(container.listen(providers::profileDisabledRuleIdsProvider(kProfile),
                                        [](const auto*, const auto&) {}));
        // The rows reach the container through the event loop, so a page mounted earlier could be
        // measured without them. The profile list has no separate state for "not loaded"; waiting
        // for it to be non-empty works because one profile was inserted above.
        bench::processEventsUntil([this] {
            return container.read(providers::globalRulesProvider) != nullptr &&
                   container.read(providers::profileRulesProvider(kProfile)).has_value() &&
                   container.read(providers::profileDisabledRuleIdsProvider(kProfile))
                       .has_value() &&
                   !container.read(providers::profilesProvider).empty();
        });
    }

    // Called while container is being initialized, so it may touch only members declared before
    // it: feeds and dialogs. The container is given the address of dialogs, which must therefore
    // outlive it.
    std::vector<reactive::Override> overrides()
    {
        std::vector<reactive::Override> all = feeds.overrides();
        all.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
        return all;
    }

    // Members are initialized in this order, whatever the constructor's list says: the application
    // before anything that needs Qt, the executor before the feeds that use it, and feeds and
    // dialogs before the container built from their overrides. Keep the order when adding a
    // member.
    QGuiApplication& application = offscreenApplication();
    database::Executor executor;
    providers::DatabaseStoreFeeds feeds;
    presentation::Dialogs dialogs{*bench::englishWords()};
    reactive::Container container;
    std::vector<reactive::Subscription> held;
};

// The first call fills the database and waits for it. The benches call this before their timed
// loop, and repeated runs of a bench reuse the same world.
ExtendWorld& world()
{
    // Never destroyed: ending the world joins its database thread after the application is gone.
    static ExtendWorld& shared = *new ExtendWorld();
    return shared;
}

// Used for the pages and for the bare list alike, so that both are measured inside the same
// window.
ComponentPtr extendWindow(ComponentPtr content)
{
    return bench::lightEnglishWindow(kExtendViewSize, std::move(content));
}

// The page is shown, pumped and brought to rest in the constructor, so its first build stays out
// of the timed loops.
struct ExtendPage : bench::PageStage {
    explicit ExtendPage(ComponentPtr page) : PageStage(kExtendViewSize, kExtendDpr, kExtendFrame)
    {
        show(std::move(page), extendWindow);
        view.pump();
        rest();
    }
};

// The texts a rule is searched by: its row title and its full line. Both are made anew on each
// call, so making them counts towards the filter's time.
std::vector<std::optional<std::string>> ruleTexts(const models::Rule& rule)
{
    return {features::form::ruleRowTitle(rule), rule.toLine()};
}

// A touch fling over the global rules of one profile, every frame drawn whole.
void flingTheGlobalRulesOf10000(benchmark::State& state)
{
    ExtendPage page(
        std::make_shared<views::profiles::EditGlobalAddedRules>(world().container, kProfile));
    bench::timeTouchFlings(state, page.view, page.controller(), QPointF(400, 500), kExtendFrame);
}
BENCHMARK(flingTheGlobalRulesOf10000)->Unit(benchmark::kMillisecond);

// How tall the page lays out its rows.
double shownRowExtent()
{
    // Mounts the real page just to measure a row, so the bare list follows by itself when the
    // row's design changes. It relies on the world's rules being loaded, as the row found is used
    // without a check.
    ExtendPage page(
        std::make_shared<views::profiles::EditGlobalAddedRules>(world().container, kProfile));
    toolkit::Element* row = page.find([](toolkit::Element& at) {
        return dynamic_cast<const views::profiles::RuleStatusItem*>(&at.component()) != nullptr;
    });
    return dynamic_cast<toolkit::RenderBox*>(row->findRenderObject())->size().height();
}

// The same rows in a bare kit list, as tall: no frame, search or empty-state switch.
void flingABareKitListOfTheSameRuleSwitches(benchmark::State& state)
{
    const database::RuleVector rules = *world().container.read(providers::globalRulesProvider);
    // The rules, the controller and the items are declared before the page because the row builder
    // refers to the rules and the scroll view points at the controller; being destroyed in reverse
    // order, the page goes first.
    toolkit::ScrollController controller;
    lumiq::LumiqListItems items;
    items.itemCount = kGlobalRules;
    // A fixed extent equal to the page's row height gives both lists the same length to scroll.
    items.itemExtent = shownRowExtent();
    items.itemBuilder = [&rules](toolkit::BuildContext&, int index) -> ComponentPtr {
        const models::Rule& rule = rules[std::size_t(index)];
        // Each row is told its place among all 10,000, and its switch is off where the world
        // disabled the rule: row 20 is off, row 21 on. This matches the database only while the
        // rules arrive in the order they were made.
        return std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(index, kGlobalRules),
            std::make_shared<views::profiles::RuleStatusItem>(index % 10 != 0, rule, [](bool) {}));
    };
    toolkit::ScrollViewOptions options;
    options.scrollable.controller = &controller;
    bench::PageStage page(kExtendViewSize, kExtendDpr, kExtendFrame);
    page.view.setContent(extendWindow(std::make_shared<toolkit::CustomScrollView>(
        options, std::vector<ComponentPtr>{std::make_shared<lumiq::SliverLumiqList>(items)})));
    page.view.pump();
    page.rest();
    bench::timeTouchFlings(state, page.view, controller, QPointF(400, 500), kExtendFrame);
}
BENCHMARK(flingABareKitListOfTheSameRuleSwitches)->Unit(benchmark::kMillisecond);

// One search keystroke over the 10,000 global rules, to its drawn frame; the query alternates
// so that every keystroke filters again.
void typeOneSearchKeystrokeOverTheGlobalRules(benchmark::State& state)
{
    ExtendPage page(
        std::make_shared<views::profiles::EditGlobalAddedRules>(world().container, kProfile));
    const ui::AppBarSearchStatePtr search = page.frame().searchState;
    // A keystroke is the search call, one frame of 16 ms on the view's clock and the drawing of
    // the image; leaving out the last would miss the painting.
    const auto type = [&](bool longer) {
        search->onSearch(longer ? "site123" : "site12");
        page.view.advance(kExtendFrame);
        benchmark::DoNotOptimize(page.view.root().toImage());
    };
    // Both queries run once untimed, so first-time costs stay out of the result. The short one
    // goes last because the loop flips the flag before typing and so starts with the long one;
    // otherwise the first timed keystroke would repeat the query already shown.
    type(true);
    type(false);
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        type(longer);
    }
}
BENCHMARK(typeOneSearchKeystrokeOverTheGlobalRules)->Unit(benchmark::kMillisecond);

// What the keystroke asks of the search alone.
void filterTheGlobalRulesBySearch(benchmark::State& state)
{
    // Fetched once outside the loop, so that the provider's read is not part of the filter's time.
    const database::RuleVector rules = *world().container.read(providers::globalRulesProvider);
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        // Made inside the loop, so preparing the query is timed too. Among the 10,000 names
        // "site12" occurs in 111 (12, 120 to 129, 1200 to 1299) and "site123" in 11.
        const common::SearchQuery query(longer ? "site123" : "site12");
        benchmark::DoNotOptimize(common::filterBySearch(rules, query, ruleTexts));
    }
}
BENCHMARK(filterTheGlobalRulesBySearch)->Unit(benchmark::kMillisecond);

// A touch fling over the standard extension of a profile with 5,000 rules of its own.
void flingTheStandardExtensionOf5000(benchmark::State& state)
{
    // The builder passed in returns no component, so it adds nothing to what is flung.
    ExtendPage page(std::make_shared<views::profiles::ExtendView>(
        world().container, kProfile, [](reactive::Container&) -> ComponentPtr { return nullptr; }));
    bench::timeTouchFlings(state, page.view, page.controller(), QPointF(400, 500), kExtendFrame);
}
BENCHMARK(flingTheStandardExtensionOf5000)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
