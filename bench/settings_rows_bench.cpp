/*
 * Compares the cost of rebuilding a settings page of rows bound to providers with that of the same
 * page made of plain kit rows. Both benchmarks go through settingsPageRebuilt(), which makes a new
 * window, sets it as the view's content, pumps a frame and draws it. The PageRows value travels
 * down to settingsBody(), the one place where the two pages part. There the bound page also gets
 * titled list sections where the kit page has bare columns, so the difference in time covers the
 * sections as well as the bindings.
 */
#include "bench/offscreen_application.h"

#include "app/features/form/config_options_item.h"
#include "app/features/form/config_text_item.h"
#include "app/features/form/config_toggle_item.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/providers/settings_holders.h"
#include "app/ui/list_section.h"
#include "app/ui/localizations_scope.h"
#include "app/ui/scaffold/base_scaffold.h"

#include "lumiq_ui/controls/list_row.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/toggles/switch.h"

#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kSettingsPageSize(1000, 800);
constexpr double kSettingsPageDpr = 2.0;
// Must be a multiple of kSettingsSectionRows, because settingsBody() fills whole sections: with 95
// rows the last section would still run up to row 99.
constexpr int kSettingsPageRows = 100;
constexpr int kSettingsSectionRows = 10;

using models::AppSettingProps;

// The kinds of a settings page in turn: a switch, a text, options, a switch, a plain value.
enum class RowKind { Toggle, Text, Options, Plain };

RowKind kindOf(int index)
{
    // Toggle appears twice in the cycle of five, so 100 rows hold 40 toggles and 20 of each other
    // kind. Row 13, for example, gives 13 % 5 = 3, a toggle. The index must not be negative.
    constexpr RowKind kinds[] = {RowKind::Toggle, RowKind::Text, RowKind::Options, RowKind::Toggle,
                                 RowKind::Plain};
    return kinds[index % 5];
}

QString rowTitle(int index)
{
    return QString("Setting %1").arg(index);
}

ComponentPtr boundRow(reactive::Container& container, int index)
{
    const std::string title = rowTitle(index).toStdString();
    // Captures the title by value, because the row calls it for its text after this function has
    // returned.
    const auto titled = [title](const l10n::AppLocalizations&) { return title; };
    switch (kindOf(index)) {
    case RowKind::Toggle:
        // Rows of one kind share a single field, so the 40 toggles all select autoRun; what is
        // measured is the number of bindings and not a spread of different settings.
        return std::make_shared<features::form::ConfigToggleItem>(
            container, features::form::ConfigItemParts<bool>{
                           .selector = providers::appSettingProvider.select(
                               [](const AppSettingProps& props) { return props.autoRun; }),
                           .title = titled,
                           .onChanged = {}});
    case RowKind::Text:
        return std::make_shared<features::form::ConfigTextItem>(
            container,
            features::form::ConfigItemParts<std::string>{
                .selector = providers::patchQueltConfigProvider.select(
                    [](const models::PatchQueltConfig& config) { return config.testUrl; }),
                .title = titled,
                .onChanged = {}});
    case RowKind::Options:
        return std::make_shared<features::form::ConfigOptionsItem<std::int64_t>>(
            container,
            features::form::ConfigItemParts<std::int64_t>{
                .selector = providers::appSettingProvider.select(
                    [](const AppSettingProps& props) { return props.delayTestTimeout; }),
                .title = titled,
                .onChanged = {}},
            std::vector<std::int64_t>{5000, 8000, 12000},
            [](const std::int64_t& value, const l10n::AppLocalizations&) {
                // Whole seconds only: 8,000 shows as "8 s", while a value such as 1,500 would be
                // cut to "1 s".
                return QString("%1 s").arg(value / 1000);
            });
    case RowKind::Plain:
        // Has no binding, so it leaves the switch for the shared return below and looks the same
        // whatever the container holds.
        break;
    }
    return std::make_shared<ui::ListItem>(
        std::make_shared<toolkit::Text>(rowTitle(index)),
        ui::ListItemOptions{.subtitle = std::make_shared<toolkit::Text>("Applies on restart")});
}

// The same row as the kit draws it without binding or action: title, value line, and the
// switch where the bound row has one.
ComponentPtr kitRow(int index)
{
    const RowKind kind = kindOf(index);
    // Stays null for toggles and options, as trailing does for text and plain rows, so each row
    // carries at most one of the two. The texts are fixed, and no provider is read.
    ComponentPtr subtitle;
    if (kind == RowKind::Text)
        subtitle = std::make_shared<toolkit::Text>("https://probe.example/generate_204");
    else if (kind == RowKind::Plain)
        subtitle = std::make_shared<toolkit::Text>("Applies on restart");
    ComponentPtr trailing;
    if (kind == RowKind::Toggle)
        trailing = std::make_shared<lumiq::Switch>(lumiq::SwitchOptions{.value = false});
    else if (kind == RowKind::Options)
        trailing = std::make_shared<toolkit::Text>("8 s");
    return std::make_shared<lumiq::ListRow>(
        std::make_shared<toolkit::Text>(rowTitle(index)),
        lumiq::ListRowOptions{.subtitle = std::move(subtitle), .trailing = std::move(trailing)});
}

enum class PageRows { Bound, Kit };

ComponentPtr settingsBody(reactive::Container& container, PageRows kind)
{
    toolkit::FlexOptions column;
    // The column sits inside a scroll view, where the height is open-ended, so it takes only what
    // its children need. Stretch gives the rows the full width. The same options serve the outer
    // column and the kit page's sections.
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    std::vector<ComponentPtr> children;
    // Goes through 0, 10, 20 up to 90, making ten sections. The first row's title doubles as the
    // section's heading, so the second section is headed "Setting 10".
    for (int first = 0; first < kSettingsPageRows; first += kSettingsSectionRows) {
        std::vector<ComponentPtr> rows;
        for (int i = first; i < first + kSettingsSectionRows; ++i)
            rows.push_back(kind == PageRows::Bound ? boundRow(container, i) : kitRow(i));
        if (kind == PageRows::Bound)
            children.push_back(ui::buildListSection(std::move(rows), rowTitle(first)));
        else
            children.push_back(toolkit::Flex::column(std::move(rows), column));
    }
    // Takes the finished rows, all 100 of them, in one column instead of building them by index on
    // demand, so a rebuild pays for rows below the visible part too.
    return std::make_shared<toolkit::SingleChildScrollView>(
        toolkit::ScrollableOptions{}, toolkit::Flex::column(std::move(children), column),
        toolkit::EdgeInsets{16, 0, 16, 16});
}

ComponentPtr settingsWindow(reactive::Container& container, PageRows kind)
{
    // Loaded on the first call and then kept. settingsPageRebuilt() makes one window before its
    // loop, so the loading never falls into the measured time.
    static const auto words = l10n::AppLocalizations::load(
        std::make_shared<l10n::MessageRegistry>(), l10n::Locale{"en", {}, {}});
    toolkit::NavigatorOptions options;
    // The page is made here and not in the route's builder, which just hands back the captured
    // pointer. Each call of settingsWindow() therefore creates new row components, which is what
    // the benchmark wants.
    ComponentPtr page =
        std::make_shared<ui::BaseScaffold>("Settings", settingsBody(container, kind));
    options.initialRouteObject =
        std::make_shared<toolkit::PageRoute>([page](toolkit::BuildContext&) { return page; });
    // The navigator is innermost, so the pages it shows find the theme, the translations, the text
    // scale and the view size above them.
    return std::make_shared<lumiq::Theme>(
        lumiq::ThemeData::create(
            {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF6750A4)}),
        std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::TextScaleMeasure>(std::make_shared<lumiq::ViewScope>(
                kSettingsPageSize, false, QSizeF(),
                std::make_shared<toolkit::Navigator>(options)))));
}

// A settings page of 100 rows in its frame, handed a new tree each time (as when the page's
// state changes above it) and then built, laid out, painted and drawn at dpr 2.
void settingsPageRebuilt(benchmark::State& state, PageRows kind)
{
    offscreenApplication();
    // Declared before the view and so destroyed after it, since the bound rows are given a
    // reference to it. It is kept across iterations: the settings holders live on while the
    // component tree is replaced.
    reactive::Container container;
    toolkit::HeadlessView view(kSettingsPageSize, kSettingsPageDpr);
    view.setContent(settingsWindow(container, kind));
    // Gives the first window a full second on the view's clock, so that opening work and short
    // animations are over before the loop starts.
    view.advance(std::chrono::milliseconds(1000));
    for (auto _ : state) {
        // Replaces the content with a tree built from scratch; showing the same one again would
        // leave out the cost of making and comparing the rows.
        view.setContent(settingsWindow(container, kind));
        view.pump();
        benchmark::DoNotOptimize(view.root().toImage());
    }
}

// Each kind of page has its own function because BENCHMARK takes the result's name from it.
void boundSettingsPage(benchmark::State& state)
{
    settingsPageRebuilt(state, PageRows::Bound);
}
void kitRowsPage(benchmark::State& state)
{
    settingsPageRebuilt(state, PageRows::Kit);
}
BENCHMARK(boundSettingsPage)->Unit(benchmark::kMillisecond);
BENCHMARK(kitRowsPage)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
