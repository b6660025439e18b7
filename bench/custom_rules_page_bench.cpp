#include "bench/card_surface_row.h"
#include "bench/offscreen_application.h"
#include "bench/page_stage.h"
#include "bench/timed_fling.h"

#include "app/common/snowflake.h"
#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/rule_list.h"
#include "app/database/stores/rules_dao.h"
#include "app/features/form/list_editor_page.h"
#include "app/features/form/rule_item.h"
#include "app/features/form/rules_quick_edit.h"
#include "app/features/form/show_quick_edit.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/presentation/dialogs.h"
#include "app/profile_build/rule_lines.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/ui/localizations_scope.h"
#include "app/views/profiles/custom/rules/custom_rule_row.h"
#include "app/views/profiles/custom/rules/custom_rules_view.h"

#include "lumiq_ui/controls/list_row.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/theme/theme.h"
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
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// The domain the first rule takes in a quick edit's round.
std::string editedDomain(int round)
{
    return "edited-" + std::to_string(round) + ".example";
}

// The quick edit's text with its first line, the first rule, made to match the round's domain.
std::string withFirstLineEdited(const std::string& text, int round)
{
    return "- DOMAIN-SUFFIX," + editedDomain(round) + ",DIRECT" + text.substr(text.find('\n'));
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

    void show(features::form::QuickEditorPage quickEditor = {})
    {
        PageStage::show(std::make_shared<views::profiles::CustomRulesView>(
                            world().container, kProfile, std::move(quickEditor)),
                        rulesTheme);
        bench::processEventsUntil([this] {
            view.advance(kRulesFrame);
            return firstRow() != nullptr;
        });
        benchmark::DoNotOptimize(view.root().toImage());
    }
    // The row of the list's first rule, once it is built.
    [[nodiscard]] const views::profiles::CustomRuleRow* firstRow()
    {
        const auto rules = store()->state().value();
        if (!rules || rules->empty())
            return nullptr;
        const std::int64_t firstId = rules->front().id;
        toolkit::Element* at = find([firstId](toolkit::Element& element) {
            const auto* row =
                dynamic_cast<const views::profiles::CustomRuleRow*>(&element.component());
            return row && row->options().rule.id == firstId;
        });
        return at ? &static_cast<const views::profiles::CustomRuleRow&>(at->component()) : nullptr;
    }
    [[nodiscard]] const features::form::ListEditorPageOptions<models::Rule, std::int64_t>&
    listOptions()
    {
        using Page = features::form::ListEditorPage<models::Rule, std::int64_t>;
        toolkit::Element* at = find([](toolkit::Element& element) {
            return dynamic_cast<const Page*>(&element.component()) != nullptr;
        });
        return static_cast<const Page&>(at->component()).options();
    }
    [[nodiscard]] static std::shared_ptr<database::ProfileRules> store()
    {
        return world().container.read(providers::profileRulesStoreProvider(kProfile));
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

// Whether a bare row is drawn on the surface every row of the page stands on.
enum class RowSurface { None, Card };

// The same fling over a bare kit list of two-line rows of the same types and contents, at the
// page's row extent, without the frame, selection, drag handles and issues.
void flingBareKitRulesOf(benchmark::State& state, RowSurface surface)
{
    world();
    toolkit::HeadlessView view{kRulesViewSize, kRulesDpr};
    toolkit::ScrollController controller;
    lumiq::Measure measure(1.0, bench::lightThemeData());
    lumiq::LumiqListItems items;
    items.itemCount = kRules;
    items.itemExtent = features::form::RuleItem::extent(measure);
    items.itemBuilder = [surface](toolkit::BuildContext& context, int index) -> ComponentPtr {
        lumiq::ListRowOptions row;
        row.subtitle =
            std::make_shared<toolkit::Text>(QStringLiteral("site-%1.example").arg(index));
        ComponentPtr content = std::make_shared<lumiq::ListRow>(
            std::make_shared<toolkit::Text>(QStringLiteral("DOMAIN_SUFFIX")), row);
        if (surface == RowSurface::Card)
            content = onCardSurface(context, std::move(content));
        return std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(index, kRules), std::move(content));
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

// The bare rows as text alone.
void flingBareKitRowsOfTheSameRules(benchmark::State& state)
{
    flingBareKitRulesOf(state, RowSurface::None);
}
BENCHMARK(flingBareKitRowsOfTheSameRules)->Unit(benchmark::kMillisecond);

// The bare rows each on a plain fill of the card colour the page's rows stand on: the same rows
// as the page draws them, without what the page adds to them.
void flingBareKitRowsOnTheirSurface(benchmark::State& state)
{
    flingBareKitRulesOf(state, RowSurface::Card);
}
BENCHMARK(flingBareKitRowsOnTheirSurface)->Unit(benchmark::kMillisecond);

using QuickEditSave = std::function<QCoro::Task<bool>(QString, std::string)>;

QCoro::Task<void> saveQuickEdit(QuickEditSave save, std::string text, std::shared_ptr<bool> done)
{
    auto saving = save(QString(), std::move(text));
    co_await saving;
    *done = true;
}

// Reading the quick edit of 50,000 rules with its first line changed and writing the result,
// with nothing of the page: what the page's save adds to is measured against this.
void applyAndReplace50000RulesAlone(benchmark::State& state)
{
    world();
    database::ProfileRules rules(world().executor, kProfile);
    bench::processEventsUntil([&rules] { return !rules.state().isLoading(); });
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<models::Rule> current = rules.currentOrEmpty();
        const std::string edited =
            withFirstLineEdited(profile_build::rulesToYamlText(current), ++round);
        state.ResumeTiming();
        const features::form::EditedRules read = features::form::applyRulesQuickEdit(
            edited, current, [] { return common::snowflake().id(); }, *bench::englishWords());
        rules.replaceAll(read.rules);
        bench::processEventsUntil([&rules] { return rules.state().writesInFlight() == 0; });
    }
}
BENCHMARK(applyAndReplace50000RulesAlone)->Unit(benchmark::kMillisecond)->Iterations(5);

// The page's quick edit of its 50,000 rules changing the first line, from the editor's save to
// the written rows and the page's frame showing the changed row. The editor page itself is the
// code editor's, so it is left out: its route closes before the save.
void quickEditOneLineOfTheCustomRulesPageOf50000(benchmark::State& state)
{
    world();
    std::optional<features::form::QuickEditorRequest> request;
    RulesPage page;
    page.show([&request](features::form::QuickEditorRequest made) -> ComponentPtr {
        request = std::move(made);
        return toolkit::ConstrainedBox::sized(0, 0);
    });
    page.rest();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        request.reset();
        page.listOptions().onQuickEdit();
        bench::processEventsUntil([&request] { return request.has_value(); });
        page.rest();
        page.navigator.currentState<toolkit::NavigatorState>()->pop();
        page.rest();
        const std::string edited = withFirstLineEdited(request->text.toStdString(), ++round);
        const std::string domain = editedDomain(round);
        auto done = std::make_shared<bool>(false);
        state.ResumeTiming();
        QCoro::Task<void> saving = saveQuickEdit(request->save, edited, done);
        bench::processEventsUntil([&] {
            if (!*done || RulesPage::store()->state().writesInFlight() != 0)
                return false;
            page.view.advance(kRulesFrame);
            const views::profiles::CustomRuleRow* first = page.firstRow();
            return first && first->options().rule.content == domain;
        });
        benchmark::DoNotOptimize(page.view.root().toImage());
    }
    page.close();
}
BENCHMARK(quickEditOneLineOfTheCustomRulesPageOf50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
