// The proxies page over a group of 2,000 proxies at a device pixel ratio of 2, on the real state
// layer (the profile in SQLite, the groups as the core reports them): the list layout's unfolded
// group and the tab layout's grid flung by touch, against a bare toolkit grid of the same cells
// as text; the list flung again while 2,000 latency results land, counting what rebuilds; and a
// group of 500 unfolding.
#include "bench/frame_lap.h"
#include "bench/offscreen_application.h"
#include "bench/timed_fling.h"

#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/models/core/delay.h"
#include "app/presentation/dialogs.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/delay_data_source.h"
#include "app/providers/derived_config.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/proxies_page_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/ui/localizations_scope.h"
#include "app/views/proxies/proxies_list_geometry.h"
#include "app/views/proxies/proxies_list_view.h"
#include "app/views/proxies/proxies_tab_view.h"
#include "app/views/proxies/proxy_card.h"

#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/painting/shape_decoration.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/scrollable.h"
#include "toolkit/widgets/text_components.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QRectF>

#include <chrono>
#include <functional>
#include <set>

namespace {

using namespace std::chrono_literals;
using toolkit::ComponentPtr;

constexpr QSizeF kWindow(1280, 720);
constexpr double kDpr = 2.0;
constexpr auto kFrame = 16ms;
constexpr int kProxies = 2000;
constexpr int kUnfolding = 500;
constexpr std::int64_t kProfile = 1;
constexpr const char* kProxyType = "Vmess";
constexpr const char* kTestUrl = "https://probe.example/generate_204";
constexpr QPointF kFlingFrom(640, 520);
// Forty results a frame: the 2,000 land over the first fifty frames of the fling.
constexpr int kResultsPerFrame = 40;

const std::shared_ptr<const l10n::AppLocalizations>& words()
{
    static const auto shared = l10n::AppLocalizations::load(
        std::make_shared<l10n::MessageRegistry>(), l10n::Locale{"en", {}, {}});
    return shared;
}

ComponentPtr themed(ComponentPtr content)
{
    return std::make_shared<lumiq::Theme>(
        lumiq::ThemeData::create(
            {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF6750A4),
             .platform = lumiq::TargetPlatform::Windows}),
        std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words()),
            std::make_shared<lumiq::TextScaleMeasure>(
                std::make_shared<lumiq::ViewScope>(kWindow, false, QSizeF(), std::move(content)))));
}

std::string proxyName(const std::string& group, int index)
{
    return group + " " + std::to_string(index + 1);
}

models::Group benchGroup(const std::string& name, int proxies)
{
    models::Group group;
    group.name = name;
    group.type = models::GroupType::Selector;
    group.hidden = false;
    group.testUrl = kTestUrl;
    for (int index = 0; index < proxies; ++index)
        group.all.push_back({.name = proxyName(name, index),
                             .type = kProxyType,
                             .now = std::nullopt,
                             .providerName = std::nullopt});
    return group;
}

void visit(toolkit::Element& at, const std::function<void(toolkit::Element&)>& each)
{
    each(at);
    at.visitChildren([&each](toolkit::Element& child) { visit(child, each); });
}

// A profile in SQLite with the 2,000 group unfolded and shown by the tabs, and the groups a
// core reports: 500 proxies above the 2,000.
struct ProxiesWorld {
    ProxiesWorld()
    {
        models::Profile profile = models::Profile::create(kProfile, "Bench");
        profile.currentGroupName = "Big";
        profile.unfoldSet.insert("Big");
        feeds.profiles().put(profile);
        settle([this] { return !container.read(providers::profilesProvider).empty(); });
        container.notifier(providers::currentProfileIdProvider)->setState(kProfile);
        container.notifier(providers::viewSizeProvider)
            ->setState({kWindow.width(), kWindow.height()});
        models::PatchQueltConfig overlay = container.read(providers::patchQueltConfigProvider);
        overlay.testUrl = kTestUrl;
        container.notifier(providers::patchQueltConfigProvider)->setState(overlay);
        container.notifier(providers::groupsProvider)
            ->setState({benchGroup("Half", kUnfolding), benchGroup("Big", kProxies)});
    }

    void unfold(std::vector<std::string> names)
    {
        records::OrderedSet<std::string> set;
        for (std::string& name : names)
            set.insert(std::move(name));
        models::Profile profile = *container.read(providers::currentProfileProvider);
        profile.unfoldSet = set;
        feeds.profiles().replace(profile);
        settle([&] { return container.read(providers::unfoldSetProvider) == set; });
    }

    static void settle(const std::function<bool()>& done)
    {
        while (!done()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            reactive::MicrotaskQueue::main().drain();
        }
    }

    std::vector<reactive::Override> overrides()
    {
        std::vector<reactive::Override> all = feeds.overrides();
        all.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
        return all;
    }

    QGuiApplication& application = offscreenApplication();
    database::Executor executor{[] {
        auto connection = database::Connection::open(":memory:");
        database::createSchema(*connection);
        return connection;
    }};
    providers::DatabaseStoreFeeds feeds{executor, database::logOptimisticFailure};
    presentation::Dialogs dialogs{*words()};
    reactive::Container container{overrides()};
};

ProxiesWorld& world()
{
    static ProxiesWorld& shared = *new ProxiesWorld();
    return shared;
}

enum class Layout { List, Tabs };

ComponentPtr page(Layout layout)
{
    if (layout == Layout::List)
        return std::make_shared<views::proxies::ProxiesListView>(world().container);
    return std::make_shared<views::proxies::ProxiesTabView>(world().container, std::nullopt);
}

// The innermost scrollable over the cards: the list's, or the grid of the tab shown.
toolkit::Element& cardsScrollable(toolkit::Element& page)
{
    toolkit::Element* found = nullptr;
    visit(page, [&found](toolkit::Element& at) {
        const auto* scrollable = dynamic_cast<const toolkit::Scrollable*>(&at.component());
        if (!scrollable || !scrollable->options().controller)
            return;
        bool holdsCards = false;
        visit(at, [&holdsCards](toolkit::Element& inside) {
            holdsCards =
                holdsCards || dynamic_cast<const views::proxies::ProxyCard*>(&inside.component());
        });
        if (holdsCards)
            found = &at;
    });
    return *found;
}

toolkit::ScrollController& cardsController(toolkit::Element& page)
{
    return *static_cast<const toolkit::Scrollable&>(cardsScrollable(page).component())
                .options()
                .controller;
}

std::set<std::string> builtCards(toolkit::Element& page)
{
    std::set<std::string> names;
    visit(page, [&names](toolkit::Element& at) {
        if (const auto* card = dynamic_cast<const views::proxies::ProxyCard*>(&at.component()))
            names.insert(card->options().proxy.name);
    });
    return names;
}

void rest(toolkit::HeadlessView& view)
{
    reactive::MicrotaskQueue::main().drain();
    while (!view.isIdle())
        view.advance(kFrame);
}

struct Shown {
    explicit Shown(ComponentPtr content) : view(kWindow, kDpr)
    {
        view.setContent(
            themed(std::make_shared<lumiq::KeyedSubtree>(key.key(), std::move(content))));
        rest(view);
    }
    [[nodiscard]] toolkit::Element& element() const
    {
        return *dynamic_cast<toolkit::Element*>(key.currentContext());
    }
    ~Shown()
    {
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        rest(view);
    }
    toolkit::HeadlessView view;
    toolkit::GlobalKey key;
};

// A touch fling over the unfolded 2,000 in either layout, every frame drawn whole.
void flingTwoThousandProxies(benchmark::State& state, Layout layout)
{
    world().unfold({"Big"});
    Shown shown(page(layout));
    bench::timeTouchFlings(state, shown.view, cardsController(shown.element()), kFlingFrom, kFrame);
}
BENCHMARK_CAPTURE(flingTwoThousandProxies, list, Layout::List)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(flingTwoThousandProxies, tabs, Layout::Tabs)->Unit(benchmark::kMillisecond);

// Where the tab layout's grid stands in the window, below the header and the tab strip.
QRectF tabGridPlace()
{
    world().unfold({"Big"});
    Shown shown(page(Layout::Tabs));
    const auto& viewport = dynamic_cast<const toolkit::RenderBox&>(
        *cardsScrollable(shown.element()).findRenderObject());
    return viewport.transformTo(nullptr).mapRect(QRectF(QPointF(), viewport.size()));
}

// What a standard card shows as text, where it shows it: the name on two lines of the
// subheadline and the type on a line of the footnote below it, inside the card's padding.
ComponentPtr bareCellOf(toolkit::BuildContext& context, int index)
{
    constexpr double kCardPaddingX = 12;
    constexpr double kCardPaddingY = 10;
    constexpr double kCardLineGap = 8;
    lumiq::Measure& measure = lumiq::Measure::of(context);
    toolkit::TextOptions twoLines;
    twoLines.maxLines = 2;
    twoLines.overflow = toolkit::TextOverflow::Ellipsis;
    toolkit::TextOptions oneLine;
    oneLine.maxLines = 1;
    oneLine.overflow = toolkit::TextOverflow::Ellipsis;
    oneLine.softWrap = false;
    toolkit::TextStyle footnote = lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
    footnote.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurface).withAlpha(0.8);
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.spacing = kCardLineGap;
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{kCardPaddingX, kCardPaddingY, kCardPaddingX, kCardPaddingY},
        std::make_shared<toolkit::Flex>(
            column, std::vector<ComponentPtr>{
                        toolkit::ConstrainedBox::sized(
                            std::nullopt, 2 * measure.lineHeight(lumiq::AppTextStyle::Subheadline),
                            std::make_shared<toolkit::Text>(
                                QString::fromStdString(proxyName("Big", index)),
                                lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context),
                                twoLines)),
                        toolkit::ConstrainedBox::sized(
                            std::nullopt, measure.lineHeight(lumiq::AppTextStyle::Footnote),
                            std::make_shared<toolkit::Text>(QString::fromUtf8(kProxyType), footnote,
                                                            oneLine))}));
}

// What a bare cell stands on: nothing, or the least a card must paint under its texts, a plain
// rounded rectangle of a card's colour and radius.
enum class Cells { TextAlone, OnPlainCards };

ComponentPtr onPlainCard(ComponentPtr cell)
{
    constexpr double kCardRadius = 20;
    return std::make_shared<toolkit::DecoratedBox>(
        toolkit::ShapeDecoration{
            toolkit::Color(0xFFFDF7FCu),
            {},
            std::make_shared<toolkit::RoundedCornerBorder<toolkit::CornerStyle::Circular>>(
                toolkit::BorderRadius::circular(kCardRadius)),
            {}},
        std::move(cell));
}

// The same fling over a bare toolkit grid where the tab layout's grid stands: as many columns
// as the tab layout, rows as high as its cards with their gap, each cell the card's texts alone,
// or those on a plain card: the floor of any grid of filled cards.
void flingBareGridOfTheSameCells(benchmark::State& state, Cells cells)
{
    const QRectF place = tabGridPlace();
    toolkit::ScrollController controller;
    const int columns = views::proxies::proxyColumnsFor(
        models::ProxiesLayout::Standard, kWindow.width() - 2 * views::proxies::kPageSidePadding);
    auto grid = std::make_shared<toolkit::LayoutBuilder>([&controller, columns,
                                                          cells](toolkit::BuildContext& context,
                                                                 const toolkit::BoxConstraints&) {
        toolkit::ScrollViewOptions options;
        options.scrollable.controller = &controller;
        return std::make_shared<toolkit::ListView>(
            options,
            toolkit::SliverChildBuilderDelegate{
                [columns, cells](toolkit::BuildContext& inner, int row) -> ComponentPtr {
                    std::vector<ComponentPtr> shown;
                    for (int column = 0; column < columns; ++column) {
                        const int index = row * columns + column;
                        ComponentPtr cell = index < kProxies ? bareCellOf(inner, index)
                                                             : toolkit::ConstrainedBox::sized(0, 0);
                        if (index < kProxies && cells == Cells::OnPlainCards)
                            cell = onPlainCard(std::move(cell));
                        shown.push_back(toolkit::Flexible::expanded(std::move(cell)));
                    }
                    toolkit::FlexOptions across;
                    across.spacing = 8;
                    across.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
                    return std::make_shared<toolkit::Padding>(
                        toolkit::EdgeInsets{views::proxies::kPageSidePadding, 0,
                                            views::proxies::kPageSidePadding, 8},
                        std::make_shared<toolkit::Flex>(across, std::move(shown)));
                },
                (kProxies + columns - 1) / columns,
                {}},
            views::proxies::proxyCardExtentWithGap(lumiq::Measure::of(context),
                                                   models::ProxyCardType::Standard));
    });
    Shown shown(std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{place.left(), place.top(), kWindow.width() - place.right(),
                            kWindow.height() - place.bottom()},
        grid));
    bench::timeTouchFlings(state, shown.view, controller, kFlingFrom, kFrame);
}
BENCHMARK_CAPTURE(flingBareGridOfTheSameCells, text, Cells::TextAlone)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(flingBareGridOfTheSameCells, plainCards, Cells::OnPlainCards)
    ->Unit(benchmark::kMillisecond);

// One fling of the list layout, the frames timed; with results, forty land before each of the
// first fifty frames. Returns the elements rebuilt over the fling.
long long flingOnce(Shown& shown, toolkit::ScrollController& controller, bench::Lap& slowest,
                    int round, int* onBuiltCards)
{
    toolkit::HeadlessView& view = shown.view;
    int landed = 0;
    using toolkit::PointerDeviceKind;
    const long long before = view.root().buildOwner().rebuildCount();
    const auto frame = [&](const std::function<void()>& input) {
        if (onBuiltCards && landed < kProxies) {
            const std::set<std::string> built = builtCards(shown.element());
            std::vector<models::Delay> results;
            for (int count = 0; count < kResultsPerFrame && landed < kProxies; ++count, ++landed) {
                const std::string name = proxyName("Big", landed);
                *onBuiltCards += int(built.contains(name));
                results.push_back({name, kTestUrl, 40 + (landed + round) % 900});
            }
            world().container.notifier(providers::delayDataSourceProvider)->apply(results);
        }
        const bench::Lap took = bench::timed([&] {
            input();
            view.advance(kFrame);
            benchmark::DoNotOptimize(view.root().toImage());
        });
        slowest = {std::max(slowest.wall, took.wall), std::max(slowest.cpu, took.cpu)};
    };
    view.pointerDown(kFlingFrom, PointerDeviceKind::Touch);
    for (int move = 1; move <= 5; ++move)
        frame([&] {
            view.pointerMove(kFlingFrom - QPointF(0, 48.0 * move), PointerDeviceKind::Touch);
        });
    frame([&] { view.pointerUp(kFlingFrom - QPointF(0, 240.0), PointerDeviceKind::Touch); });
    while (controller.position().isScrolling() || (onBuiltCards && landed < kProxies))
        frame([] {});
    return view.root().buildOwner().rebuildCount() - before;
}

// The list's fling while the 2,000 results land, against the same fling without them: the
// extra rebuilds are the latency texts of the built cards whose result came, and nothing else.
void flingWhileTwoThousandResultsLand(benchmark::State& state)
{
    world().unfold({"Big"});
    Shown shown(page(Layout::List));
    toolkit::ScrollController& controller = cardsController(shown.element());
    bench::Lap slowest;
    long long quiet = 0;
    long long loud = 0;
    int onBuiltCards = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        controller.jumpTo(0.0);
        rest(shown.view);
        bench::Lap unused;
        quiet += flingOnce(shown, controller, unused, round, nullptr);
        controller.jumpTo(0.0);
        rest(shown.view);
        state.ResumeTiming();
        // Each round's results differ from the last: every one of them changes a latency.
        loud += flingOnce(shown, controller, slowest, ++round, &onBuiltCards);
        state.PauseTiming();
        rest(shown.view);
        state.ResumeTiming();
    }
    const double runs = double(state.iterations());
    state.counters["slowest frame cpu ms"] = slowest.cpu;
    state.counters["slowest frame wall ms"] = slowest.wall;
    state.counters["results on built cards"] = onBuiltCards / runs;
    state.counters["extra rebuilds per result on a built card"] =
        double(loud - quiet) / std::max(1, onBuiltCards);
}
BENCHMARK(flingWhileTwoThousandResultsLand)->Unit(benchmark::kMillisecond);

// The 500 group at the top of the list unfolding, each frame of its motion timed.
void unfoldFiveHundredProxies(benchmark::State& state)
{
    world().unfold({"Big"});
    Shown shown(page(Layout::List));
    bench::Lap slowest;
    bench::Lap total;
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world().unfold({"Big"});
        rest(shown.view);
        world().unfold({"Big", "Half"});
        state.ResumeTiming();
        do {
            const bench::Lap took = bench::timed([&] {
                shown.view.advance(kFrame);
                benchmark::DoNotOptimize(shown.view.root().toImage());
            });
            slowest = {std::max(slowest.wall, took.wall), std::max(slowest.cpu, took.cpu)};
            total = {total.wall + took.wall, total.cpu + took.cpu};
            ++frames;
        } while (!shown.view.isIdle());
    }
    state.counters["frames"] = frames / double(state.iterations());
    state.counters["slowest frame cpu ms"] = slowest.cpu;
    state.counters["slowest frame wall ms"] = slowest.wall;
    state.counters["mean frame cpu ms"] = total.cpu / frames;
    state.counters["mean frame wall ms"] = total.wall / frames;
}
BENCHMARK(unfoldFiveHundredProxies)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
