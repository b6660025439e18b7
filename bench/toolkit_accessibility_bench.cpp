#include "bench/offscreen_application.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_object.h"
#include "toolkit/rendering/render_semantics.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/semantics.h"

#include <QAccessibleInterface>

#include <benchmark/benchmark.h>

namespace {

using namespace toolkit;

constexpr int kRows = 100;
constexpr int kCells = 9;

// A page of 1,000 semantics nodes: 100 labelled rows, each a container of nine labelled
// buttons, some of them selected or disabled.
ComponentPtr page()
{
    std::vector<ComponentPtr> rows;
    rows.reserve(kRows);
    for (int row = 0; row < kRows; ++row) {
        std::vector<ComponentPtr> cells;
        cells.reserve(kCells);
        for (int cell = 0; cell < kCells; ++cell) {
            SemanticsData button;
            button.label = QStringLiteral("Item %1.%2").arg(row).arg(cell);
            button.isButton = true;
            button.isEnabled = cell % 4 != 0;
            button.isSelected = cell == row % kCells;
            button.onTap = [] {};
            cells.push_back(Flexible::expanded(std::make_shared<Semantics>(
                button, DecoratedBox::colored(Color(0xFF808080), ConstrainedBox::sized({}, 5)))));
        }
        SemanticsData group;
        group.label = QStringLiteral("Row %1").arg(row);
        group.isContainer = true;
        rows.push_back(std::make_shared<Semantics>(group, Flex::row(std::move(cells))));
    }
    return Flex::column(std::move(rows));
}

void walkInterface(QAccessibleInterface& node, std::size_t& visited)
{
    benchmark::DoNotOptimize(node.role());
    benchmark::DoNotOptimize(node.text(QAccessible::Name));
    benchmark::DoNotOptimize(node.state());
    ++visited;
    const int children = node.childCount();
    for (int index = 0; index < children; ++index)
        walkInterface(*node.child(index), visited);
}

void walkRenderTree(RenderObject& box, std::size_t& visited)
{
    if (const SemanticsData* data = box.semantics()) {
        benchmark::DoNotOptimize(data->isButton);
        benchmark::DoNotOptimize(data->isContainer);
        benchmark::DoNotOptimize(data->label);
        benchmark::DoNotOptimize(data->isEnabled);
        benchmark::DoNotOptimize(data->isSelected);
        ++visited;
    }
    box.visitChildrenForSemantics(
        [&visited](RenderObject& child) { walkRenderTree(child, visited); });
}

// Role, name and states of every node, asked of the accessible tree as a screen reader walks it,
// once every interface exists.
void walkAccessibleTree(benchmark::State& state)
{
    offscreenApplication();
    HeadlessView view({800, 600});
    view.setContent(page());
    view.pump();
    QAccessibleInterface& root = *view.accessibleRoot();
    std::size_t visited = 0;
    walkInterface(root, visited);
    for (auto _ : state) {
        visited = 0;
        walkInterface(root, visited);
    }
    state.counters["nodes"] = double(visited - 1);
}

// The same facts read straight from the render tree, as the comparison.
void walkRenderTreeSemantics(benchmark::State& state)
{
    offscreenApplication();
    HeadlessView view({800, 600});
    view.setContent(page());
    view.pump();
    std::size_t visited = 0;
    for (auto _ : state) {
        visited = 0;
        walkRenderTree(view.root().renderView(), visited);
    }
    state.counters["nodes"] = double(visited);
}

// What keeping the tree costs a frame that changed nothing it shows, once assistive technology
// has asked for it.
void flushUnchangedSemantics(benchmark::State& state)
{
    offscreenApplication();
    HeadlessView view({800, 600});
    view.setContent(page());
    view.pump();
    (void)view.accessibleRoot();
    for (auto _ : state)
        benchmark::DoNotOptimize(view.root().semantics()->flush(view.root().renderView()));
}

// The same for a frame in which the top of the tree changed, which rebuilds it from every box.
void flushChangedSemantics(benchmark::State& state)
{
    offscreenApplication();
    HeadlessView view({800, 600});
    view.setContent(page());
    view.pump();
    (void)view.accessibleRoot();
    RenderObject& root = view.root().renderView();
    for (auto _ : state) {
        root.markNeedsSemanticsUpdate();
        benchmark::DoNotOptimize(view.root().semantics()->flush(root));
    }
}

RenderSemantics* findLabelled(RenderObject& box, const QString& label)
{
    auto* annotated = dynamic_cast<RenderSemantics*>(&box);
    if (annotated && annotated->semantics()->label == label)
        return annotated;
    RenderSemantics* found = nullptr;
    box.visitChildrenForSemantics([&](RenderObject& child) {
        if (!found)
            found = findLabelled(child, label);
    });
    return found;
}

// A frame in which one button's selection changed, as when a selection moves: only the nodes
// around it are built again.
void flushOneChangedButton(benchmark::State& state)
{
    offscreenApplication();
    HeadlessView view({800, 600});
    view.setContent(page());
    view.pump();
    (void)view.accessibleRoot();
    RenderObject& root = view.root().renderView();
    RenderSemantics* button = findLabelled(root, QStringLiteral("Item 50.3"));
    if (!button) {
        state.SkipWithError("no such button");
        return;
    }
    SemanticsData data = *button->semantics();
    for (auto _ : state) {
        data.isSelected = !data.isSelected.value_or(false);
        button->setData(data);
        benchmark::DoNotOptimize(view.root().semantics()->flush(root));
    }
}

} // namespace

BENCHMARK(walkAccessibleTree)->Unit(benchmark::kMicrosecond);
BENCHMARK(walkRenderTreeSemantics)->Unit(benchmark::kMicrosecond);
BENCHMARK(flushUnchangedSemantics)->Unit(benchmark::kMicrosecond);
BENCHMARK(flushChangedSemantics)->Unit(benchmark::kMicrosecond);
BENCHMARK(flushOneChangedButton)->Unit(benchmark::kMicrosecond);
PELAXON_GUI_BENCHMARK_MAIN()
