#include "app/gallery/icon_picker_scenes.h"

#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/icon_records_dao.h"
#include "app/gallery/icon_grid_scenes.h"
#include "app/gallery/scene_elements.h"
#include "app/gallery/scene_window.h"
#include "app/providers/icon_sets_provider.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/profiles/custom/icon/icon_picker_view.h"
#include "app/widgets/icons/icon_store.h"
#include "app/widgets/icons/icon_views.h"

#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/indicators/illustration_seed_scope.h"
#include "lumiq_ui/sheet/paged_sheet.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "reactive/post.h"
#include "reactive/spawn.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui::gallery {
namespace {

using namespace std::chrono_literals;
using toolkit::ComponentPtr;

// What one window's picker shows: its sets, the addresses used before (the most recent
// last), the current icon, the group it is for and the query its search is given.
struct PickerSetup {
    providers::IconSets sets;
    std::vector<std::string> used;
    std::optional<std::string> current;
    std::string target;
    QString query;
};

// Icon sets that are there from the start and never change.
class HeldIconSets final : public providers::StoreFeed<providers::IconSets> {
public:
    explicit HeldIconSets(providers::IconSets sets) : m_sets(std::move(sets)) {}

    [[nodiscard]] std::optional<providers::IconSets> current() const override { return m_sets; }
    [[nodiscard]] std::exception_ptr error() const override { return nullptr; }
    void subscribe(QObject*, std::function<void()>) override {}

private:
    providers::IconSets m_sets;
};

// A picker's state: the sets in memory, the used icons in a private database that is filled
// as it opens, and the container that holds them.
struct PickerWorld {
    explicit PickerWorld(const PickerSetup& setup)
        : sets(setup.sets), executor([used = setup.used] {
              auto connection = database::Connection::open(":memory:");
              database::createSchema(*connection);
              for (std::size_t at = 0; at < used.size(); ++at)
                  database::IconRecordsDao::recordAccess(*connection, used[at],
                                                         std::int64_t(at + 1));
              return connection;
          }),
          container({providers::iconSetsFeedProvider.overrideWithValue(&sets)})
    {}
    // The executor drops the answers still on their way when it goes, and a picker's read
    // awaiting one would then wait for good: they arrive first, and the read, its picker gone,
    // ends.
    ~PickerWorld() { letTheWorkArrive(); }
    PickerWorld(const PickerWorld&) = delete;
    PickerWorld& operator=(const PickerWorld&) = delete;

    HeldIconSets sets;
    database::Executor executor;
    reactive::Container container;
};

// A window's first page, from which its picker opens in a sheet.
class PickerWindowHome final : public toolkit::StatefulComponent {
public:
    PickerWindowHome(PickerWorld& world, PickerSetup setup)
        : m_world(world), m_setup(std::move(setup))
    {}

    [[nodiscard]] PickerWorld& world() const { return m_world; }
    [[nodiscard]] const PickerSetup& setup() const { return m_setup; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    PickerWorld& m_world;
    PickerSetup m_setup;
};

class PickerWindowHomeState final : public toolkit::StateOf<PickerWindowHome> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        return toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt);
    }

    void open()
    {
        PickerWorld& world = component().world();
        const PickerSetup& setup = component().setup();
        auto showing = lumiq::showPagedSheet(
            context(), [&world, setup](toolkit::BuildContext&, toolkit::ScrollController*) {
                return std::make_shared<lumiq::NestedPagedSheet>(
                    [&world, setup](toolkit::BuildContext&) -> ComponentPtr {
                        return std::make_shared<views::profiles::IconPickerView>(
                            world.container, world.executor, setup.current, setup.target);
                    });
            });
        reactive::spawn(discard(std::move(showing)), "icon picker scene");
    }

private:
    static QCoro::Task<void> discard(QCoro::Task<toolkit::RouteResult> showing)
    {
        (void)co_await std::move(showing);
    }
};

std::unique_ptr<toolkit::State> PickerWindowHome::createState() const
{
    return std::make_unique<PickerWindowHomeState>();
}

// The two windows and the worlds of their pickers, which outlive everything inside them.
class PickerWindows final : public toolkit::StatefulComponent {
public:
    PickerWindows(PickerSetup wide, PickerSetup narrow)
        : m_wide(std::move(wide)), m_narrow(std::move(narrow))
    {}

    [[nodiscard]] const PickerSetup& wide() const { return m_wide; }
    [[nodiscard]] const PickerSetup& narrow() const { return m_narrow; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    PickerSetup m_wide;
    PickerSetup m_narrow;
};

// Two icons used before that no set holds.
const std::vector<std::string> kUsedIcons{"https://icons.example/used/star.svg",
                                          "https://icons.example/used/network.svg"};
constexpr const char* kTypedIconAddress = "https://icons.example/flags/japan.svg";

// The scenes' store downloads nothing: the typed address and the used icons are held already.
widgets::IconStore& sceneIconStore()
{
    static widgets::IconStore store{widgets::IconStore::Options{}};
    static const bool seeded = [] {
        store.remoteIcons().write(kTypedIconAddress,
                                  std::make_shared<const QByteArray>(sceneIconSvg("#C62828", 5)));
        store.remoteIcons().write(QString::fromStdString(kUsedIcons[0]),
                                  std::make_shared<const QByteArray>(sceneIconSvg("#F4511E", 3)));
        store.remoteIcons().write(QString::fromStdString(kUsedIcons[1]),
                                  std::make_shared<const QByteArray>(sceneIconSvg("#5E35B1", 4)));
        return true;
    }();
    (void)seeded;
    return store;
}

constexpr std::uint32_t kPickerIllustrationSeed = 7;

class PickerWindowsState;

// The scene now shown, for the input given to it.
PickerWindowsState*& shownWindows()
{
    static PickerWindowsState* shown = nullptr;
    return shown;
}

class PickerWindowsState final : public toolkit::StateOf<PickerWindows> {
public:
    void initState() override
    {
        m_wideWorld.emplace(component().wide());
        m_narrowWorld.emplace(component().narrow());
        shownWindows() = this;
    }
    void dispose() override
    {
        if (shownWindows() == this)
            shownWindows() = nullptr;
    }

    ComponentPtr build(toolkit::BuildContext&) override
    {
        // The empty states' artwork looks the same on every run.
        return std::make_shared<lumiq::IllustrationSeedScope>(
            kPickerIllustrationSeed,
            std::make_shared<widgets::IconStoreScope>(
                sceneIconStore(),
                sceneWindowRow({std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                                    .size = kIconPickerWide,
                                    .home = std::make_shared<PickerWindowHome>(
                                        *m_wideWorld, component().wide())}),
                                std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                                    .size = kIconPickerNarrow,
                                    .home = std::make_shared<PickerWindowHome>(
                                        *m_narrowWorld, component().narrow())})},
                               kIconPickerSceneGap)));
    }

    // Each window's element with its picker's setup, the wide one first.
    void forEachWindow(const std::function<void(toolkit::Element&, const PickerSetup&)>& visit)
    {
        std::vector<toolkit::Element*> windows;
        visitBelow(dynamic_cast<toolkit::Element&>(context()), [&windows](toolkit::Element& child) {
            if (dynamic_cast<const SceneAppWindow*>(&child.component()))
                windows.push_back(&child);
        });
        if (windows.size() != 2)
            return;
        visit(*windows[0], component().wide());
        visit(*windows[1], component().narrow());
    }

private:
    std::optional<PickerWorld> m_wideWorld;
    std::optional<PickerWorld> m_narrowWorld;
};

std::unique_ptr<toolkit::State> PickerWindows::createState() const
{
    return std::make_unique<PickerWindowsState>();
}

void forEachShownWindow(const std::function<void(toolkit::Element&, const PickerSetup&)>& visit)
{
    if (PickerWindowsState* shown = shownWindows())
        shown->forEachWindow(visit);
}

// The colours of the scene's icons, one per set.
constexpr const char* kSetColours[] = {"#E53935", "#1E88E5", "#43A047", "#FB8C00", "#8E24AA",
                                       "#00897B", "#6D4C41", "#3949AB", "#C0CA33", "#546E7A"};

models::IconSetIcon icon(const std::string& name, int colour, int mark)
{
    return {name, sceneIconAddress(kSetColours[colour % std::size(kSetColours)], mark)};
}

models::IconSet iconSet(std::int64_t id, std::string name, std::vector<models::IconSetIcon> icons)
{
    return {.id = id,
            .name = std::move(name),
            .url = "",
            .icons = std::move(icons),
            .lastUpdateTime = {},
            .order = id};
}

providers::IconSets twoSets()
{
    std::vector<models::IconSetIcon> flags;
    int mark = 0;
    for (const char* name : {"hong_kong.svg", "japan.png", "singapore.png", "taiwan.svg",
                             "united_states.png", "united_kingdom.png", "germany.svg", "france.png",
                             "canada.png", "korea.png", "netherlands.svg", "australia.png"})
        flags.push_back(icon(name, 0, mark++));
    std::vector<models::IconSetIcon> services;
    for (const char* name :
         {"Netflix.png", "Netflix_HK.png", "Disney_Plus.png", "YouTube.png", "Spotify.svg",
          "Telegram.png", "GitHub.svg", "OpenStreaming.png", "Twitch.png", "Steam.svg"})
        services.push_back(icon(name, 1, mark++));
    return {iconSet(1, "Flags", std::move(flags)), iconSet(2, "Services", std::move(services))};
}

PickerSetup pickerSetup(std::optional<std::string> current, QString query = {})
{
    return {twoSets(), kUsedIcons, std::move(current), "Netflix HK", std::move(query)};
}

std::string setIconAddress(std::size_t set, std::size_t index)
{
    return twoSets()[set].icons[index].url;
}

providers::IconSets tenLargeSets()
{
    constexpr int kSets = 10;
    constexpr int kPerSet = 500;
    providers::IconSets sets;
    for (int set = 0; set < kSets; ++set) {
        std::vector<models::IconSetIcon> icons;
        icons.reserve(kPerSet);
        for (int index = 0; index < kPerSet; ++index)
            icons.push_back(
                icon("set" + std::to_string(set + 1) + "_icon_" + std::to_string(index) + ".svg",
                     set, set * kPerSet + index));
        sets.push_back(iconSet(set + 1, "Set " + std::to_string(set + 1), std::move(icons)));
    }
    return sets;
}

} // namespace

ComponentPtr iconPickerScene()
{
    return std::make_shared<PickerWindows>(pickerSetup(setIconAddress(1, 0)),
                                           pickerSetup(setIconAddress(0, 0)));
}

ComponentPtr iconPickerSearchScene()
{
    return std::make_shared<PickerWindows>(pickerSetup(std::nullopt, "net"),
                                           pickerSetup(setIconAddress(0, 0), "an"));
}

ComponentPtr iconPickerEmptyScene()
{
    return std::make_shared<PickerWindows>(PickerSetup{{}, {}, std::nullopt, "Netflix HK", {}},
                                           pickerSetup(setIconAddress(0, 1), "zzz"));
}

ComponentPtr iconPickerLinkScene()
{
    return std::make_shared<PickerWindows>(pickerSetup(std::string(kTypedIconAddress)),
                                           pickerSetup(setIconAddress(0, 1)));
}

ComponentPtr iconPickerThousandsScene()
{
    const providers::IconSets sets = tenLargeSets();
    const std::string current = sets[3].icons[7].url;
    return std::make_shared<PickerWindows>(
        PickerSetup{sets, kUsedIcons, current, "set4 icon 7", {}},
        PickerSetup{sets, kUsedIcons, std::nullopt, "Set 10", {}});
}

void openTheIconPickers(toolkit::HeadlessView& view)
{
    view.pump();
    forEachShownWindow([](toolkit::Element& window, const PickerSetup&) {
        if (auto* home = stateBelow<PickerWindowHomeState>(window))
            home->open();
    });
    view.advance(1000ms);
}

void openAndLoadTheIconPickers(toolkit::HeadlessView& view)
{
    openTheIconPickers(view);
    letTheWorkArrive();
    view.advance(1000ms);
}

void searchTheIconPickers(toolkit::HeadlessView& view)
{
    openAndLoadTheIconPickers(view);
    // One window after the other: the field opened last holds the focus the text goes to.
    forEachShownWindow([&view](toolkit::Element& window, const PickerSetup& setup) {
        auto* frame = stateBelow<ui::ScaffoldState>(window);
        if (setup.query.isEmpty() || !frame)
            return;
        frame->handleToSearch();
        view.advance(300ms);
        view.inputMethod({}, setup.query);
        view.advance(300ms);
    });
    view.advance(500ms);
}

void askForIconLinks(toolkit::HeadlessView& view)
{
    openAndLoadTheIconPickers(view);
    std::vector<QPointF> buttons;
    forEachShownWindow([&buttons](toolkit::Element& window, const PickerSetup&) {
        visitBelow(window, [&buttons](toolkit::Element& child) {
            const auto* tip = dynamic_cast<const lumiq::Tooltip*>(&child.component());
            if (!tip || tip->message() != "Icon URL")
                return;
            if (auto* box = dynamic_cast<toolkit::RenderBox*>(child.findRenderObject()))
                buttons.push_back(
                    box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size())).center());
        });
    });
    for (const QPointF& button : buttons) {
        view.tap(button);
        view.advance(100ms);
    }
    view.advance(500ms);
}

} // namespace ui::gallery
