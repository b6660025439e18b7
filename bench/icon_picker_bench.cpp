#include "bench/icon_grid_stage.h"

#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/views/profiles/custom/icon/icon_picker_view.h"

#include "reactive/container.h"

namespace {

using namespace bench::icon_grid;
using toolkit::ComponentPtr;

constexpr int kPickerFlings = 8;
// Ten sets of 5,000 icons in all; the first, the largest, is the one the picker opens on.
constexpr int kLargestSet = 1'400;
constexpr int kOtherSets = 9;
constexpr int kOtherSetIcons = 400;

providers::IconSets pickerSets()
{
    providers::IconSets sets;
    for (int set = 0; set <= kOtherSets; ++set) {
        const int count = set == 0 ? kLargestSet : kOtherSetIcons;
        models::IconSet made{.id = set + 1,
                             .name = "Set " + std::to_string(set + 1),
                             .url = "",
                             .icons = {},
                             .lastUpdateTime = {},
                             .order = set + 1};
        for (int index = 0; index < count; ++index)
            made.icons.push_back({"icon_" + std::to_string(set) + "_" + std::to_string(index),
                                  iconAddress(set, index).toStdString()});
        sets.push_back(std::move(made));
    }
    return sets;
}

// One picker's state: the sets in memory, no used icons in a private database.
struct PickerWorld {
    HeldIconSets sets{pickerSets()};
    database::Executor executor{[] {
        auto connection = database::Connection::open(":memory:");
        database::createSchema(*connection);
        return connection;
    }};
    reactive::Container container{{providers::iconSetsFeedProvider.overrideWithValue(&sets)}};
};

ComponentPtr pickerPage(PickerWorld& world)
{
    // A name no icon resembles: the picker opens on the first set, the largest.
    return std::make_shared<views::profiles::IconPickerView>(world.container, world.executor,
                                                             std::nullopt, "✈");
}

// The used icons are read and the 5,000 names matched off the interface thread meanwhile.
void openThePickerToItsGrid(benchmark::State& state)
{
    timeOpeningToTheGrid<PickerWorld>(state, heldIcons(kLargestSet), pickerPage);
}
BENCHMARK(openThePickerToItsGrid)->Unit(benchmark::kMillisecond);

// The picker's largest source flung from its top towards its bottom.
void flingThePickersLargestSource(benchmark::State& state)
{
    timeFlings<PickerWorld>(state, heldIcons(kLargestSet), kPickerFlings, pickerPage);
}
BENCHMARK(flingThePickersLargestSource)->Unit(benchmark::kMillisecond);

void flingABareGridOfTheSameImages(benchmark::State& state)
{
    HeldIcons& icons = heldIcons(kLargestSet);
    const std::optional<GridPlace> place = gridPlaceOf<PickerWorld>(icons, pickerPage);
    if (!place) {
        state.SkipWithError("the page shows no icon grid to place the bare one as");
        return;
    }
    timeFlings<NoWorld>(state, icons, kPickerFlings,
                        [&icons, &place](NoWorld&) { return bareGrid(icons, *place); });
}
BENCHMARK(flingABareGridOfTheSameImages)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
