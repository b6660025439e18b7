#include "bench/icon_grid_stage.h"

#include "app/views/config/icon_set_preview_view.h"

#include "reactive/container.h"

namespace {

using namespace bench::icon_grid;
using toolkit::ComponentPtr;

// Each fling runs some 220 frames until the grid and its scroll bar rest, so three take the
// grid well past its first screens without making a repetition last minutes in a Debug build.
constexpr int kPreviewFlings = 3;
constexpr int kSetIcons = 2'000;
constexpr std::int64_t kPreviewedSet = 1;

providers::IconSets previewSets()
{
    models::IconSet made{.id = kPreviewedSet,
                         .name = "Flags",
                         .url = "",
                         .icons = {},
                         .lastUpdateTime = {},
                         .order = 1};
    for (int index = 0; index < kSetIcons; ++index)
        made.icons.push_back(
            {"icon_" + std::to_string(index), iconAddress(0, index).toStdString()});
    return {std::move(made)};
}

// The previewed set, held in memory.
struct PreviewWorld {
    HeldIconSets sets{previewSets()};
    reactive::Container container{{providers::iconSetsFeedProvider.overrideWithValue(&sets)}};
};

ComponentPtr previewPage(PreviewWorld& world)
{
    return std::make_shared<views::config::IconSetPreviewView>(world.container, kPreviewedSet);
}

void openThePreviewToItsGrid(benchmark::State& state)
{
    timeOpeningToTheGrid<PreviewWorld>(state, heldIcons(kSetIcons), previewPage);
}
BENCHMARK(openThePreviewToItsGrid)->Unit(benchmark::kMillisecond);

// The previewed set flung from its top towards its bottom.
void flingThePreviewedSet(benchmark::State& state)
{
    timeFlings<PreviewWorld>(state, heldIcons(kSetIcons), kPreviewFlings, previewPage);
}
BENCHMARK(flingThePreviewedSet)->Unit(benchmark::kMillisecond);

// The same fling over a bare grid of the same images, alone or on plain tiles with their labels:
// the floor of any grid of tiled icons.
void flingABareGridOfTheSameImages(benchmark::State& state, BareCells cells)
{
    HeldIcons& icons = heldIcons(kSetIcons);
    const std::optional<GridPlace> place = gridPlaceOf<PreviewWorld>(icons, previewPage);
    if (!place) {
        state.SkipWithError("the page shows no icon grid to place the bare one as");
        return;
    }
    timeFlings<NoWorld>(state, icons, kPreviewFlings, [&icons, &place, cells](NoWorld&) {
        return bareGrid(icons, *place, cells);
    });
}
BENCHMARK_CAPTURE(flingABareGridOfTheSameImages, alone, BareCells::ImageAlone)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(flingABareGridOfTheSameImages, onPlainTiles, BareCells::OnPlainTilesWithLabels)
    ->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
