/*
 * Builds pictures of the requests page in windows of several sizes and states, with generated
 * connections in place of a running core. A small description of each window says which feed, core
 * behaviour, record counts and grouping it shows; the window's state turns that into a fake core
 * and a container holding it before the page is built. Running connections reach the page by
 * polling that core, recent requests are added straight to their provider. Scenes with running
 * connections therefore need takeTheFirstPolls after mounting, since answers arrive through the
 * event loop. A detail view and a menu scene complete the set.
 */
#include "app/gallery/requests_scenes.h"

#include "app/common/app_state.h"
#include "app/core/core_codes.h"
#include "app/core/core_handler_interface.h"
#include "app/core/core_method_exception.h"
#include "app/features/connection/views/tracker_info_detail_view.h"
#include "app/gallery/scene_text_tap.h"
#include "app/gallery/scene_window.h"
#include "app/l10n/app_localizations.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/connection/requests_view.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "reactive/shared_completer.h"

#include "lumiq_ui/indicators/illustration_seed_scope.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/state.h"

#include <QCoreApplication>
#include <QThread>

#include <array>
#include <optional>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;
using namespace std::chrono_literals;

constexpr std::int64_t kRequestsSceneSecond = 1'000'000'000;
// 2026-12-20 09:00:00 UTC: recent requests start here, so their times read the same every run.
constexpr std::int64_t kRequestsSceneStart = 1'797'757'200 * kRequestsSceneSecond;

// The value lists for generated connections. Some entries are empty on purpose, so that records
// without a host, process or payload appear too. Rules and payloads have the same length and are
// read with the same index, so they stay paired: Match always comes with the empty payload, GeoIP
// with LAN.
constexpr std::array kSceneHosts{
    "video.example.com", "api.example.org", "cdn.example.net",  "",
    "mail.example.com",  "img.example.net", "chat.example.org", "update.example.com"};
constexpr std::array kSceneProcesses{"browser", "mail", "player", "", "sync", "terminal"};
constexpr std::array kRequestsSceneRules{"Match", "DomainSuffix", "GeoIP", "DomainKeyword",
                                         "RuleSet"};
constexpr std::array kScenePayloads{"", "example.com", "LAN", "video", "streaming"};
constexpr std::array kSceneExits{"DIRECT", "Tokyo 01", "Frankfurt 02", "Oregon 03"};

// Cycles through an array, staying on each value for stride consecutive indices. With the six
// processes and a stride of 3, index 7 gives 7 / 3 = 2, so player, and index 20 gives 6 % 6 = 0,
// so browser again. The index must not be negative and the stride not zero.
template <typename Array>
const char* sceneValue(const Array& values, int index, int stride = 1)
{
    return values[std::size_t(index / stride) % values.size()];
}

// The index-th connection of a scene, opened at `start`.
models::TrackerInfo sceneConnection(int index, models::DateTime start)
{
    models::TrackerInfo info;
    info.id = "scene-" + std::to_string(index);
    info.start = start;
    info.metadata.network = index % 5 == 4 ? "udp" : "tcp";
    info.metadata.host = sceneValue(kSceneHosts, index);
    // The index is spread over the last two octets, so addresses stay distinct for the first
    // 65,536 records: index 300 becomes 10.0.1.44.
    info.metadata.destinationIP =
        "10.0." + std::to_string(index / 256 % 256) + "." + std::to_string(index % 256);
    info.metadata.destinationPort = index % 4 == 3 ? "80" : "443";
    info.metadata.sourceIP = "192.168.1." + std::to_string(2 + index % 200);
    // Reaches 41999 for the largest scene of 2,000 records; an index above 25,535 would leave the
    // range of valid ports.
    info.metadata.sourcePort = std::to_string(40'000 + index);
    info.metadata.process = sceneValue(kSceneProcesses, index, 3);
    info.metadata.uid = index % 3 == 0 ? 1000 : 0;
    info.rule = sceneValue(kRequestsSceneRules, index);
    info.rulePayload = sceneValue(kScenePayloads, index);
    info.chains = {sceneValue(kSceneExits, index, 2)};
    // One record in three passes through a second link, so both chain lengths occur.
    if (index % 3 == 1)
        info.chains.push_back("Auto");
    // A multiplier and a remainder scatter the sizes without random numbers. Downloads grow until
    // index 381, then wrap: index 382 gives 40,006,478 and so 6,478.
    info.download = (std::int64_t(index) * 104'729) % 40'000'000;
    info.upload = (std::int64_t(index) * 7'919) % 3'000'000;
    return info;
}

// How the scene's core answers "connection.list".
enum class SceneCore {
    // The core is stopped: the feed is not asked.
    Stopped,
    Answering,
    // The first answer is still out when the picture is taken.
    Silent,
    Failing,
};

// A core that answers the connection calls of a scene from a list made when it is, its
// connections opened over the last hour before then.
class SceneConnectionsCore final : public core::CoreHandlerInterface {
public:
    // The list is made once, here, and each poll returns it unchanged, so the connections neither
    // grow nor close while the scene is driven.
    SceneConnectionsCore(SceneCore mode, int connections) : m_mode(mode)
    {
        const models::DateTime now = models::DateTime::now();
        m_list = records::Json::array();
        for (int index = 0; index < connections; ++index) {
            // Stepping by 37 seconds within an hour spreads the ages out of index order. Index 100
            // gives 3,700 % 3,600 = 100, so it opened 100.5 seconds ago. As 37 and 3,600 share no
            // factor, no two of the first 3,600 connections have the same age.
            models::DateTime start = now;
            // Half a second back from a whole one, so that a duration reads the same for a while.
            start.nanoseconds -= (std::int64_t(index) * 37 % 3'600) * kRequestsSceneSecond +
                                 kRequestsSceneSecond / 2;
            m_list.push_back(sceneConnection(index, start).toJson());
        }
    }

    // A call still out ends with the core, so that the poll awaiting it finishes instead of
    // waiting on in a frame that nothing frees.
    ~SceneConnectionsCore() override
    {
        m_never.fail(std::make_exception_ptr(
            core::CoreMethodException(core::codes::kNoResponse, "the scene's core is gone")));
    }
    // Not copyable, as the container's override refers to the core by its address.
    SceneConnectionsCore(const SceneConnectionsCore&) = delete;
    SceneConnectionsCore& operator=(const SceneConnectionsCore&) = delete;

    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json,
                                      std::optional<reactive::Milliseconds>) override
    {
        // Other calls get an empty answer in each mode, so only the connection list shows the
        // failing or silent behaviour.
        if (method != core::CoreMethod::ConnectionList)
            co_return records::Json();
        if (m_mode == SceneCore::Failing)
            throw core::CoreMethodException(core::codes::kNoResponse, "the scene's core is down");
        if (m_mode == SceneCore::Silent) {
            // Never completed: the scene ends with the call still out.
            const reactive::SharedCompleter<records::Json> never = m_never;
            // The wait goes through the local copy, which lives in the coroutine's own frame. When
            // the destructor fails the completer, the wait ends with that exception and resumes
            // without touching the member.
            co_return co_await never;
        }
        co_return m_list;
    }
    QCoro::Task<core::CoreLifecycleResult> start() override
    {
        co_return core::CoreLifecycleResult{};
    }
    QCoro::Task<core::CoreLifecycleResult> restart() override
    {
        co_return core::CoreLifecycleResult{};
    }

private:
    SceneCore m_mode;
    records::Json m_list;
    reactive::SharedCompleter<records::Json> m_never;
};

// What sets one window apart from another. Scenes name just the fields they change, and designated
// initialisers must follow the order of declaration, so reordering the fields breaks those calls.
struct RequestsWindowLook {
    QSizeF size;
    models::RequestFeed feed = models::RequestFeed::Live;
    SceneCore core = SceneCore::Answering;
    int connections = 0;
    int requests = 0;
    std::optional<std::string> grouping = std::nullopt;
};

// Every window's empty-state artwork looks the same on every run.
constexpr std::uint32_t kRequestsSceneIllustrationSeed = 11;

// One window of the requests page over a state container of its own: the scene's core and
// the recent requests it has reported.
class RequestsWindow final : public toolkit::StatefulComponent {
public:
    explicit RequestsWindow(RequestsWindowLook look) : m_look(std::move(look)) {}

    [[nodiscard]] const RequestsWindowLook& look() const { return m_look; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    RequestsWindowLook m_look;
};

class RequestsWindowState final : public toolkit::StateOf<RequestsWindow> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<lumiq::IllustrationSeedScope>(
            kRequestsSceneIllustrationSeed,
            std::make_shared<SceneAppWindow>(
                SceneAppWindowOptions{.size = component().look().size,
                                      .home = std::make_shared<views::connection::RequestsView>(
                                          *m_container, component().look().feed)}));
    }

protected:
    // Prepares the whole state before the first build, so the page never sees a container without
    // its core, status or requests.
    void initState() override
    {
        const RequestsWindowLook& look = component().look();
        // The core has to exist before its address goes into the overrides, and must not be
        // emplaced again afterwards while the container is using it.
        m_core.emplace(look.core, look.connections);
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        overrides.push_back(providers::coreHandlerProvider.overrideWithValue(&*m_core));
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&m_dialogs));
        m_container =
            std::make_unique<reactive::Container>(std::move(overrides), scheduler().timers());
        // The status says Connected for the silent and failing cores as well; what differs there
        // is only how the calls end.
        if (look.core != SceneCore::Stopped)
            m_container->notifier(providers::coreStatusProvider)
                ->setState(models::CoreStatus::Connected);
        // The grouping is written into the settings, where the page finds it as if the user had
        // chosen it earlier.
        if (look.grouping)
            m_container->notifier(providers::appSettingProvider)
                ->update([grouping = *look.grouping](models::AppSettingProps props) {
                    props.recordGroupings.set("requests", grouping);
                    return props;
                });
        auto requests = m_container->notifier(providers::requestsProvider);
        // Requests are added oldest first, one second apart. With 2,000 of them the last starts
        // 1,999 seconds after the first, at 09:33:19.
        for (int index = 0; index < look.requests; ++index) {
            const models::DateTime start{kRequestsSceneStart + index * kRequestsSceneSecond, 0};
            requests->add(
                std::make_shared<const models::TrackerInfo>(sceneConnection(index, start)));
        }
    }

private:
    presentation::Dialogs m_dialogs{*sceneWords()};
    // Sits between the dialogs and the container, so the container goes first on destruction,
    // while the core and dialogs it points to still exist.
    std::optional<SceneConnectionsCore> m_core;
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> RequestsWindow::createState() const
{
    return std::make_unique<RequestsWindowState>();
}

ComponentPtr window(RequestsWindowLook look)
{
    return std::make_shared<RequestsWindow>(std::move(look));
}

} // namespace

void takeTheFirstPolls(toolkit::HeadlessView& view)
{
    // A fixed count of frames, each with a pause for the worker, so that a turning indicator
    // stands at the same angle in every run.
    for (int frame = 0; frame < 30; ++frame) {
        // The pause is real time, at least 300 ms over the 30 rounds, in which a worker can
        // finish. Events are then delivered, the microtasks they queued are drained, and only then
        // is the frame advanced, so that it shows the results. The view's own clock moves by 30
        // times 16, or 480 ms.
        QThread::msleep(10);
        QCoreApplication::processEvents();
        reactive::MicrotaskQueue::main().drain();
        view.advance(16ms);
    }
}

ComponentPtr requestsTableScene()
{
    // The gap of 16 and the window sizes are repeated in the scene size constants of the header;
    // changing one requires changing the other.
    return sceneWindowRow(
        {window({.size = {1280, 720}, .connections = 2'000}),
         window({.size = {1280, 720}, .feed = models::RequestFeed::Recent, .requests = 2'000})},
        16);
}

ComponentPtr requestsItemsScene()
{
    // The two middle windows ask for no connections, as neither a silent nor a failing core ever
    // returns its list.
    return sceneWindowRow({window({.size = {600, 720}, .connections = 40}),
                           window({.size = {600, 720}, .core = SceneCore::Silent}),
                           window({.size = {600, 720}, .core = SceneCore::Failing}),
                           window({.size = {600, 720}, .feed = models::RequestFeed::Recent})},
                          16);
}

void takeTheFirstPollsAndSettle(toolkit::HeadlessView& view)
{
    takeTheFirstPolls(view);
    // The first rows and the empty states enter at whichever frame their answer came in; every
    // entrance is over by now. Later polls wait for the event loop, which is not run again.
    view.advance(2000ms);
}

ComponentPtr requestsGroupedScene()
{
    return sceneWindowRow({window({.size = {1280, 720},
                                   .feed = models::RequestFeed::Recent,
                                   .requests = 300,
                                   .grouping = "host"}),
                           window({.size = {600, 720}, .connections = 40, .grouping = "app"})},
                          16);
}

ComponentPtr connectionDetailScene()
{
    models::TrackerInfo info = sceneConnection(3, {kRequestsSceneStart, 0});
    info.metadata.host = "H";
    info.metadata.destinationIP = "1.2.3.4";
    info.metadata.destinationPort = "443";
    info.metadata.process = "app.exe";
    info.metadata.processPath = "C:\\Program Files\\App\\app.exe";
    info.metadata.uid = 1000;
    info.metadata.destinationGeoIP = {"JP"};
    info.metadata.destinationIPASN = "AS64500 Example Networks";
    info.metadata.mitm = true;
    info.chains = {"proxy", "A", "B"};
    auto actions = std::make_shared<const features::connection::TrackerRowActions>();
    return sceneWindowRow(
        {std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
            .size = {600, 720},
            .home = std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
                .body = std::make_shared<features::connection::TrackerInfoDetailView>(
                    std::make_shared<const models::TrackerInfo>(std::move(info)), actions),
                .title =
                    QString::fromStdString(sceneWords()->details(sceneWords()->connection()))})})},
        16);
}

ComponentPtr recordMenusScene()
{
    return sceneWindowRow(
        {window({.size = {600, 720}, .feed = models::RequestFeed::Recent, .requests = 40})}, 16);
}

void openTheRecordMenus(toolkit::HeadlessView& view)
{
    // The rectangle of the single window, placed inside the padding of 16; it must follow the size
    // given in recordMenusScene.
    const QRectF area(16, 16, 600, 720);
    // Taps 42 left of the window's right edge and 36 below its top, at (574, 52), where the menu
    // button is.
    view.tap(area.topLeft() + QPointF(area.width() - 42, 36));
    // The menu has to be open before its Filter entry can be found by text.
    view.advance(600ms);
    tapSceneText(view, QStringLiteral("Filter"), area);
}

} // namespace ui::gallery
