/*
 * Times the list editor page against cheaper floors: touch flings over the whole page and over a
 * bare kit list of the same rows, a search keystroke to its drawn frame and the filtering alone,
 * and a row dragged in an editor of domains. The fling and search benchmarks draw on one generated
 * rule set, so their figures differ by the code around the rules and not by the data. Pages are
 * mounted and brought to rest before timing starts.
 */
#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"
#include "bench/page_stage.h"
#include "bench/replayed_frames.h"
#include "bench/timed_fling.h"

#include "app/common/filter_by_search.h"
#include "app/features/form/collection_edit_view.h"
#include "app/features/form/list_editor_page.h"
#include "app/features/form/rule_item.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/presentation/dialogs.h"
#include "app/ui/localizations_scope.h"
#include "app/ui/scaffold/scaffold.h"

#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "reactive/notifier.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/scrollable.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

using std::chrono::milliseconds;
using toolkit::ComponentPtr;

constexpr QSizeF kEditorViewSize(800, 720);
constexpr double kEditorDpr = 2.0;
constexpr auto kEditorFrame = milliseconds(16);
constexpr int kEditorRules = 10'000;
constexpr int kEditorDomains = 5'000;

std::vector<models::Rule> benchRules()
{
    // The rules are parsed once, on the first call, and each caller gets its own copy. Targets
    // repeat every four rules: i = 5 gives the line DOMAIN-SUFFIX,site5.example,REJECT and passes
    // 6 as the second argument.
    static const std::vector<models::Rule> rules = [] {
        static constexpr std::array kTargets{"DIRECT", "REJECT", "Proxy-A", "Streaming"};
        std::vector<models::Rule> made;
        made.reserve(kEditorRules);
        for (int i = 0; i < kEditorRules; ++i)
            made.push_back(models::Rule::parse("DOMAIN-SUFFIX,site" + std::to_string(i) +
                                                   ".example," + kTargets[std::size_t(i % 4)],
                                               i + 1));
        return made;
    }();
    return rules;
}

std::vector<std::optional<std::string>> ruleTexts(const models::Rule& rule)
{
    // A rule offers the search one text, its whole line, so the type, the domain and the target
    // can all be searched.
    return {rule.toLine()};
}

// Hands the shared rules to the page through a provider, because the page takes its items as a
// provider selection and not as a plain list.
class BenchRules final : public reactive::Notifier<std::vector<models::Rule>> {
protected:
    std::vector<models::Rule> build(reactive::Ref&) override { return benchRules(); }
};
const reactive::NotifierProvider<BenchRules> benchRulesProvider(reactive::Lifetime::Kept);

ComponentPtr ruleRow(const models::Rule& rule, bool selecting, bool selected)
{
    return std::make_shared<features::form::RuleItem>(features::form::RuleItemOptions{
        .rule = rule, .selected = selected, .selectionMode = selecting});
}

ComponentPtr editorTheme(ComponentPtr content)
{
    return bench::lightEnglishWindow(kEditorViewSize, std::move(content));
}

// A page pushed as the first route of a navigator, in the kit's light theme.
struct EditorPage : bench::PageStage {
    EditorPage() : PageStage(kEditorViewSize, kEditorDpr, kEditorFrame) {}

    // Mounts the page, pumps the first frame and then waits for rest, so that a benchmark starts
    // with no work left over from opening the page.
    void show(ComponentPtr page)
    {
        PageStage::show(std::move(page), editorTheme);
        view.pump();
        rest();
    }

    // The pages are given a pointer to this member, so it has to stay alive while they are shown.
    presentation::Dialogs dialogs{*bench::englishWords()};
    reactive::Container container;
};

// The list editor page of 10,000 rules with row menus, as the rules pages show them.
void showRulesPage(EditorPage& page)
{
    // Reordering, adding and deleting do nothing here, so the list keeps its 10,000 rules however
    // long a benchmark runs. Every row also gets a menu of one entry, a cost that the rows of the
    // bare list do not have.
    features::form::ListEditorPageOptions<models::Rule, std::int64_t> options{
        .title = "Rules",
        .items = benchRulesProvider.select(
            [](const std::vector<models::Rule>& rules) { return std::optional(rules); }),
        .itemBuilder =
            [](toolkit::BuildContext&, reactive::Container&,
               const features::form::ListEditorRow<models::Rule>& row) {
                return ruleRow(row.item, row.selecting, row.selected);
            },
        .onReorder = [](int, int) {},
        .onAdd = [] {},
        .keyOf = [](const models::Rule& rule) { return rule.id; },
        .onDelete = [](const std::set<std::int64_t>&) {},
        .searchTexts = ruleTexts,
        .menuItems =
            [](const models::Rule&) {
                return lumiq::PopupMenuItems{std::make_shared<const lumiq::PopupMenuItem>(
                    lumiq::PopupMenuItem{.label = "Copy", .onTap = [] {}})};
            },
        .dialogs = &page.dialogs};
    page.show(std::make_shared<features::form::ListEditorPage<models::Rule, std::int64_t>>(
        page.container, std::move(options)));
}

// A touch fling over the page of 10,000 rules, every frame drawn whole.
void flingAListEditorPageOf10000Rules(benchmark::State& state)
{
    EditorPage page;
    showRulesPage(page);
    // The touch starts half-way across the window and 220 above its bottom edge. The bare list is
    // flung from the same point, which keeps the two results comparable.
    bench::timeTouchFlings(state, page.view, page.controller(), QPointF(400, 500), kEditorFrame);
}
BENCHMARK(flingAListEditorPageOf10000Rules)->Unit(benchmark::kMillisecond);

// The same fling over a bare kit list of the same rows, without the frame, search, selection
// and row memory.
void flingABareKitListOfTheSameRules(benchmark::State& state)
{
    EditorPage page;
    toolkit::ScrollController controller;
    // The item builder refers to this copy instead of owning one, so it must outlive every frame
    // that builds rows, the timed ones included.
    const std::vector<models::Rule> rules = benchRules();
    lumiq::LumiqListItems items;
    items.itemCount = kEditorRules;
    items.itemBuilder = [&rules](toolkit::BuildContext&, int index) -> ComponentPtr {
        return std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(index, kEditorRules),
            ruleRow(rules[std::size_t(index)], false, false));
    };
    toolkit::ScrollViewOptions options;
    // The list and the fling timer must share one controller, since the timer is handed it to
    // follow this list.
    options.scrollable.controller = &controller;
    page.view.setContent(editorTheme(std::make_shared<toolkit::CustomScrollView>(
        options, std::vector<ComponentPtr>{std::make_shared<lumiq::SliverLumiqList>(items)})));
    page.view.pump();
    page.rest();
    bench::timeTouchFlings(state, page.view, controller, QPointF(400, 500), kEditorFrame);
}
BENCHMARK(flingABareKitListOfTheSameRules)->Unit(benchmark::kMillisecond);

// One search keystroke over the 10,000 rules, to its drawn frame: the query alternates between
// "site12" and "site123", so every keystroke filters again. Two untimed keystrokes first make
// what the first search of a page makes once.
void typeOneSearchKeystroke(benchmark::State& state)
{
    EditorPage page;
    showRulesPage(page);
    const ui::AppBarSearchStatePtr search = page.frame().searchState;
    // One keystroke: the query goes to the page, one 16 ms frame passes, and the view is rendered
    // to an image so that drawing is part of the time.
    const auto type = [&](bool longer) {
        search->onSearch(longer ? "site123" : "site12");
        page.view.advance(kEditorFrame);
        benchmark::DoNotOptimize(page.view.root().toImage());
    };
    type(true);
    type(false);
    // The warm-up ended on the shorter query. The first timed pass flips this to true, so it
    // changes the query just as the later passes do.
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        type(longer);
    }
}
BENCHMARK(typeOneSearchKeystroke)->Unit(benchmark::kMillisecond);

// What a keystroke asks of the search alone: filterBySearch over the same rules.
void filterTheSameRulesBySearch(benchmark::State& state)
{
    const std::vector<models::Rule> rules = benchRules();
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        // The query is built inside the loop, so preparing it is timed along with the filtering.
        // 111 rule texts contain "site12" (12, 120 to 129, 1200 to 1299) and 11 contain "site123"
        // (123, 1230 to 1239).
        const common::SearchQuery query(longer ? "site123" : "site12");
        benchmark::DoNotOptimize(common::filterBySearch(rules, query, ruleTexts));
    }
}
BENCHMARK(filterTheSameRulesBySearch)->Unit(benchmark::kMillisecond);

// A mouse drags the top domain of a list editor of 5,000 down across the screen and drops it;
// every frame from the press to the rest is timed.
void dragARowInAListEditorOf5000Domains(benchmark::State& state)
{
    EditorPage page;
    std::vector<std::string> domains;
    for (int i = 0; i < kEditorDomains; ++i)
        domains.push_back("host" + std::to_string(i) + ".corp.example");
    page.show(std::make_shared<features::form::ListEditView>(features::form::ListEditViewOptions{
        .title = "Bypass domains", .items = domains, .dialogs = &page.dialogs}));
    toolkit::HeadlessView& view = page.view;
    bench::ReplayedFrames frame(view, kEditorFrame);
    for (auto _ : state) {
        // Settling and redrawing between drags stay out of the time, so the first timed frame does
        // not pay for what the previous drop left behind.
        state.PauseTiming();
        page.rest();
        benchmark::DoNotOptimize(view.root().toImage());
        // Above the bottom edge by more than the auto-scroll reach: the list never scrolls.
        const QPointF press(kEditorViewSize.width() / 2, 140);
        state.ResumeTiming();
        frame([&] { view.pointerDown(press); });
        // 25 moves of 16 take the pointer from y = 140 to y = 540, which leaves 180 to the bottom
        // of the window. The release lands on the point of the last move, so the drop adds no
        // movement of its own.
        for (int step = 1; step <= 25; ++step)
            frame([&] { view.pointerMove(press + QPointF(0, 16.0 * step)); });
        frame([&] { view.pointerUp(press + QPointF(0, 400)); });
        // Empty frames follow the release until the view has nothing left to do, which puts the
        // settling of the dropped row into the time.
        while (!view.isIdle())
            frame([] {});
    }
    frame.report(state);
}
BENCHMARK(dragARowInAListEditorOf5000Domains)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
