#include "bench/offscreen_application.h"
#include "bench/page_stage.h"
#include "bench/timed_fling.h"

#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/features/form/rule_item.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/presentation/dialogs.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "app/ui/localizations_scope.h"
#include "app/views/profiles/custom/rules/custom_rule_row.h"
#include "app/views/profiles/custom/rules/custom_rules_view.h"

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
#include <string>

namespace {

using std::chrono::milliseconds;
using toolkit::ComponentPtr;

constexpr QSizeF kRulesViewSize(800, 720);
constexpr double kRulesDpr = 2.0;
constexpr auto kRulesFrame = milliseconds(16);
constexpr int kRules = 50'000;
constexpr std::int64_t kProfile = 1;

ComponentPtr rulesTheme(ComponentPtr content)
{
    return bench::lightEnglishWindow(kRulesViewSize, std::move(content));
}

std::string lineOf(int index)
{
    return "DOMAIN-SUFFIX,site-" + std::to_string(index) + ".example,DIRECT";
}

// A custom profile of 50,000 rules in SQLite.
struct RulesWorld {
    RulesWorld()
        : executor([] {
              auto connection = database::Connection::open(":memory:");
              database::createSchema(*connection);
              models::Profile profile = models::Profile::create(kProfile, std::string("Big"));
              profile.type = models::ProfileType::Custom;
              database::ProfilesDao::upsert(*connection, profile);
              connection->execute("BEGIN");
              for (int index = 0; index < kRules; ++index) {
                  models::Rule rule = models::Rule::parse(lineOf(index), index + 1);
                  rule.order = "a" + std::to_string(100'000 + index);
                  database::RulesDao::addRule(*connection, rule, kProfile);
              }
              connection->execute("COMMIT");
              return connection;
          }),
          feeds(executor, database::logOptimisticFailure), container(overrides())
    {}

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
};

RulesWorld& world()
{
    static RulesWorld& shared = *new RulesWorld();
    return shared;
}

// The page as the custom profile pushes it: the first route of a navigator.
struct RulesPage : bench::PageStage {
    RulesPage() : PageStage(kRulesViewSize, kRulesDpr, kRulesFrame) {}

    void show()
    {
        PageStage::show(std::make_shared<custom_rules::CustomRulesView>(world().container, kProfile,
                                                                        form::QuickEditorPage{}),
                        rulesTheme);
        bench::processEventsUntil([this] {
            view.advance(kRulesFrame);
            return find([](toolkit::Element& at) {
                       return dynamic_cast<const custom_rules::CustomRuleRow*>(&at.component());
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

// From pushing the page to its first frame with rows: the profile's rules from the store, their
// issues and the first layout. Each iteration opens the page anew.
void openTheCustomRulesPageOf50000(benchmark::State& state)
{
    world();
    for (auto _ : state) {
        state.PauseTiming();
        RulesPage page;
        state.ResumeTiming();
        page.show();
        state.PauseTiming();
        page.close();
        state.ResumeTiming();
    }
}
BENCHMARK(openTheCustomRulesPageOf50000)->Unit(benchmark::kMillisecond)->Iterations(5);

// A touch fling over the page of 50,000 rules, every frame drawn whole.
void flingTheCustomRulesPageOf50000(benchmark::State& state)
{
    world();
    RulesPage page;
    page.show();
    page.rest();
    bench::timeTouchFlings(state, page.view, page.controller(), QPointF(400, 500), kRulesFrame);
    page.close();
}
BENCHMARK(flingTheCustomRulesPageOf50000)->Unit(benchmark::kMillisecond);

// The same fling over a bare kit list of two-line rows of the same types and contents, at the
// page's row extent, without the frame, selection, drag handles and issues.
void flingBareKitRowsOfTheSameRules(benchmark::State& state)
{
    world();
    toolkit::HeadlessView view{kRulesViewSize, kRulesDpr};
    toolkit::ScrollController controller;
    lumiq::Measure measure(1.0, bench::lightThemeData());
    lumiq::LumiqListItems items;
    items.itemCount = kRules;
    items.itemExtent = form::RuleItem::extent(measure);
    items.itemBuilder = [](toolkit::BuildContext&, int index) -> ComponentPtr {
        lumiq::ListRowOptions row;
        row.subtitle =
            std::make_shared<toolkit::Text>(QStringLiteral("site-%1.example").arg(index));
        return std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(index, kRules),
            std::make_shared<lumiq::ListRow>(
                std::make_shared<toolkit::Text>(QStringLiteral("DOMAIN_SUFFIX")), row));
    };
    toolkit::ScrollViewOptions options;
    options.scrollable.controller = &controller;
    view.setContent(rulesTheme(std::make_shared<toolkit::CustomScrollView>(
        options, std::vector<ComponentPtr>{std::make_shared<lumiq::SliverLumiqList>(items)})));
    view.pump();
    while (!view.isIdle())
        view.advance(kRulesFrame);
    bench::timeTouchFlings(state, view, controller, QPointF(400, 500), kRulesFrame);
}
BENCHMARK(flingBareKitRowsOfTheSameRules)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
