/*
 * Builds the gallery's boards of dashboard cards, each in a fixed, seeded state. A scene function
 * lays out cards through board(), which pairs a seed with a function that makes the cards. The
 * board's state creates its own reactive container in initState, applies the overrides, runs the
 * seed, and later hands the container to the card function in build. Cards of one board therefore
 * share their state, while boards side by side can show contradicting ones, such as stopped and
 * running. sceneWindow then puts the boards in an app window measured from the scene's size
 * constant.
 */
#include "app/gallery/dashboard_card_scenes.h"

#include "app/common/app_state.h"
#include "app/gallery/dashboard_scene_page.h"
#include "app/gallery/scene_layout.h"
#include "app/gallery/scene_window.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/ip_quality_provider.h"
#include "app/providers/outbound_ip_probe.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/service_status.h"
#include "app/providers/settings_holders.h"
#include "app/views/dashboard/cards/core_status_button.h"
#include "app/views/dashboard/cards/current_outbound.h"
#include "app/views/dashboard/cards/intranet_ip.h"
#include "app/views/dashboard/cards/network_takeover.h"
#include "app/views/dashboard/cards/outbound_mode.h"
#include "app/views/dashboard/cards/service_status_card.h"
#include "app/views/dashboard/cards/speed_cards.h"
#include "app/views/dashboard/cards/update_status_button.h"
#include "app/views/dashboard/cards/update_status_slot.h"
#include "app/views/dashboard/cards/vpn_card.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_style.h"

#include "lumiq_ui/glass/liquid_glass_host.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/kit/view_scope.h"
#include "reactive/container.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/state.h"

#include <cmath>
#include <functional>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;
using namespace views::dashboard;

using CardsOver = std::function<ComponentPtr(reactive::Container&)>;
using Seed = std::function<void(reactive::Container&)>;
using MoreOverrides = std::function<std::vector<reactive::Override>()>;

// A data folder with one profile: there is something to start.
class OneProfileFeed final : public providers::StoreFeed<providers::Profiles> {
public:
    // Has a value from the first call on, so a reader finds the profile without waiting for a
    // load.
    std::optional<providers::Profiles> current() const override
    {
        return providers::Profiles{models::Profile::create(1, "Mine")};
    }
    std::exception_ptr error() const override { return nullptr; }
    // The callback is dropped, which fits a feed whose value never changes: there is no later
    // update to announce.
    void subscribe(QObject*, std::function<void()>) override {}
};

// Cards over a state container of the board's own, seeded before the first build.
class DashboardCardBoard final : public toolkit::StatefulComponent {
public:
    // The seed and the card function must both be callable, because the state calls them unchecked
    // and an empty std::function throws std::bad_function_call. Only the extra overrides may be
    // left empty.
    DashboardCardBoard(Seed seed, CardsOver cards, MoreOverrides more = {})
        : m_seed(std::move(seed)), m_cards(std::move(cards)), m_more(std::move(more))
    {}

    [[nodiscard]] const Seed& seed() const { return m_seed; }
    [[nodiscard]] const CardsOver& cards() const { return m_cards; }
    [[nodiscard]] const MoreOverrides& more() const { return m_more; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    Seed m_seed;
    CardsOver m_cards;
    MoreOverrides m_more;
};

// Owns the container, so seeded values and later changes outlast a rebuild: build only calls the
// card function again, while the seed runs in initState alone.
class DashboardCardBoardState final : public toolkit::StateOf<DashboardCardBoard> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        // The cards get a reference to the container, so they must not outlive this state.
        return component().cards()(*m_container);
    }

protected:
    void initState() override
    {
        // Every board starts from the same default state and config, so whatever sets it apart
        // comes from its extra overrides or its seed.
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        // The container receives plain addresses of two members here and takes no ownership of
        // them.
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&m_dialogs));
        overrides.push_back(providers::profilesFeedProvider.overrideWithValue(&m_profiles));
        // An empty function would throw when called, hence the test. The returned vector is a
        // temporary that the loop keeps alive to its end, so its elements can be moved out.
        if (component().more())
            for (reactive::Override& added : component().more()())
                overrides.push_back(std::move(added));
        // Overrides go in at construction, so the list has to be complete before this line. The
        // seed needs the finished container and comes after it.
        m_container = std::make_unique<reactive::Container>(std::move(overrides));
        component().seed()(*m_container);
    }

private:
    // Declaration order matters: members are destroyed in reverse, so the container goes first,
    // while the dialogs and the feed it points to still exist.
    presentation::Dialogs m_dialogs{*sceneWords()};
    OneProfileFeed m_profiles;
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> DashboardCardBoard::createState() const
{
    return std::make_unique<DashboardCardBoardState>();
}

ComponentPtr board(Seed seed, CardsOver cards, MoreOverrides more = {})
{
    return std::make_shared<DashboardCardBoard>(std::move(seed), std::move(cards), std::move(more));
}

// Fixes the width only and leaves the height to the card, as a scrolling list would. Use sized()
// where the card has to fill a grid cell of known height.
ComponentPtr inDensity(DashboardDensity density, double width, ComponentPtr card)
{
    return fixedWidth(width,
                      std::make_shared<DashboardDensityScope>(density, 1.0, std::move(card)));
}

// Fixes both sides, so the card has to fit its content into the given box, unlike in inDensity().
ComponentPtr sized(DashboardDensity density, QSizeF size, ComponentPtr card)
{
    return std::make_shared<DashboardDensityScope>(
        density, 1.0, toolkit::ConstrainedBox::sized(size.width(), size.height(), std::move(card)));
}

// A minute of a download that swells and fades over a steady trickle up.
void seedTraffic(reactive::Container& container)
{
    auto samples = container.notifier(providers::trafficsProvider);
    double up = 0;
    double down = 0;
    for (int second = 0; second < 60; ++second) {
        // Moves the sine from -1..1 to 0..1, so the download stays between 40,000 and 1,612,864.
        // One turn takes 2π × 9, about 56.5 steps, so the 60 samples hold slightly more than one
        // full wave. At second 0 the swell is 0.5 and the sample is 826,432 down and 24,000 up.
        const double swell = std::sin(second / 9.0) * 0.5 + 0.5;
        const models::Traffic sample{18'000 + 6'000 * std::cos(second / 4.0),
                                     1'572'864 * swell + 40'000};
        up += sample.up;
        down += sample.down;
        samples->add(sample);
    }
    // The totals are the sums of the very samples added above, so a card showing totals agrees
    // with one drawing the curve.
    container.notifier(providers::totalTrafficProvider)->setState({up, down});
}

void chooseGlobal(reactive::Container& container)
{
    container.notifier(providers::patchQueltConfigProvider)
        ->updatePatchQueltConfig([](const models::PatchQueltConfig& current) {
            // Copies the current config and changes the mode alone; building a fresh config
            // instead would reset the other fields to their defaults.
            models::PatchQueltConfig overlay = current;
            overlay.mode = models::Mode::Global;
            return overlay;
        });
}

} // namespace

// A window of the scene's size around the boards.
ComponentPtr sceneWindow(QSizeF size, ComponentPtr boards)
{
    // The size constants include 32 in each direction that the window does not use, and the page
    // takes 24 more on each side. For the speed scene 1032 becomes 1000, and 1000 - 48 = 952 is
    // exactly its content: 616 + 16 + 320.
    return std::make_shared<SceneAppWindow>(
        SceneAppWindowOptions{.size = size - QSizeF(32, 32),
                              .home = std::make_shared<DashboardScenePage>(std::move(boards), 24)});
}

void setCoreStatus(reactive::Container& container, models::CoreStatus status)
{
    container.notifier(providers::coreStatusProvider)->setState(status);
}

// The button in each status, as the wide page's actions show it or as the narrow layout does.
ComponentPtr coreStatusRow(bool narrow)
{
    std::vector<ComponentPtr> buttons;
    // Each status needs a board of its own, since one container holds a single core status. The
    // lambda copies the status because the seed runs in initState, long after this loop has ended.
    for (const models::CoreStatus status :
         {models::CoreStatus::Disconnected, models::CoreStatus::Connecting,
          models::CoreStatus::Connected})
        buttons.push_back(toolkit::ConstrainedBox::sized(
            200, 48,
            board([status](reactive::Container& container) { setCoreStatus(container, status); },
                  [](reactive::Container& container) -> ComponentPtr {
                      // The alignment lets the button keep its own width inside the 200 by 48
                      // slot, so labels of different lengths end at the same right edge.
                      return std::make_shared<toolkit::Align>(
                          std::make_shared<CoreStatusButton>(container),
                          toolkit::Alignment::centerRight);
                  })));
    ComponentPtr row = packedRow(std::move(buttons), 16);
    if (!narrow)
        return row;
    // The narrow look comes from the scope's view size of 400 by 720 around the same row, not from
    // other buttons or slots. The slots stay 200 wide: 3 × 200 + 2 × 16 = 632, which is the
    // scene's 680 less the page padding of 48.
    return std::make_shared<lumiq::ViewScope>(QSizeF(400, 720), true, QSizeF(), std::move(row));
}

ComponentPtr speedModeScene()
{
    return sceneWindow(
        kSpeedModeSceneSize,
        board(
            [](reactive::Container& container) {
                // One container feeds all the cards of this scene, so the two wide speed cards and
                // the narrow one draw the same samples, and each form of the mode control shows
                // the same choice.
                seedTraffic(container);
                chooseGlobal(container);
            },
            [](reactive::Container& container) -> ComponentPtr {
                ComponentPtr wide = packedColumn(
                    {packedRow(
                         {sized(DashboardDensity::Standard, {300, 208},
                                std::make_shared<SpeedCard>(container, TrafficDirection::Upload)),
                          sized(
                              DashboardDensity::Standard, {300, 208},
                              std::make_shared<SpeedCard>(container, TrafficDirection::Download))},
                         16),
                     sized(DashboardDensity::Compact, {616, 56},
                           std::make_shared<OutboundModeBar>(container)),
                     sized(DashboardDensity::Standard, {616, 64},
                           std::make_shared<OutboundModeBar>(container))},
                    16);
                ComponentPtr narrow =
                    packedColumn({inDensity(DashboardDensity::Mobile, 320,
                                            std::make_shared<NetworkSpeedCard>(container)),
                                  inDensity(DashboardDensity::Mobile, 320,
                                            std::make_shared<OutboundModeCard>(container))},
                                 16);
                return packedRow({wide, narrow}, 16);
            }));
}

ComponentPtr coreStatusScene()
{
    return sceneWindow(kCoreStatusSceneSize,
                       packedColumn({coreStatusRow(false), coreStatusRow(true)}, 16));
}

// One phase of the update: its card as the narrow list shows it beside its button as the wide
// page's actions do.
ComponentPtr updateStatusRow(models::UpdateDownload download)
{
    // Card and button sit on one board, so they read the same phase and cannot drift apart. The
    // download is captured by value because the seed runs later.
    return board(
        [download](reactive::Container& container) {
            container.notifier(providers::updateDownloadStateProvider)->setState(download);
        },
        [](reactive::Container& container) -> ComponentPtr {
            return packedRow(
                {inDensity(DashboardDensity::Mobile, 360,
                           std::make_shared<UpdateStatusSlot>(container, 0)),
                 toolkit::ConstrainedBox::sized(200, 48,
                                                std::make_shared<toolkit::Align>(
                                                    std::make_shared<UpdateStatusButton>(container),
                                                    toolkit::Alignment::centerRight))},
                24);
        });
}

ComponentPtr updateStatusScene()
{
    // With 3 of 10 MiB the progress is 3,145,728 / 10,485,760 = 0.3. The 64-bit type keeps byte
    // counts of large downloads from overflowing.
    constexpr std::int64_t kMiB = 1024 * 1024;
    return sceneWindow(
        kUpdateStatusSceneSize,
        packedColumn({updateStatusRow(models::UpdateDownloading{"v2.0.1", 3 * kMiB, 10 * kMiB}),
                      updateStatusRow(models::UpdateReady{"v2.0.1", "/tmp/update/setup.bin"})},
                     24));
}

// Turns the system proxy on and the tun off, so the scene shows one switch in each position. The
// two live in different providers, which is why there are two updates.
void seedTakeover(reactive::Container& container)
{
    container.notifier(providers::patchQueltConfigProvider)
        ->updatePatchQueltConfig([](const models::PatchQueltConfig& current) {
            models::PatchQueltConfig overlay = current;
            overlay.mixedPort = 7890;
            overlay.tun.enable = false;
            return overlay;
        });
    container.notifier(providers::networkSettingProvider)->update([](models::NetworkProps props) {
        props.systemProxy = true;
        return props;
    });
}

ComponentPtr takeoverScene()
{
    return sceneWindow(
        kTakeoverSceneSize, board(seedTakeover, [](reactive::Container& container) -> ComponentPtr {
            // Capturing the container by reference is fine here, as the helper is used only during
            // this call and is not stored in a card.
            const auto tile = [&container](DashboardDensity density, double width,
                                           TakeoverSwitch which) {
                // The height follows from the density, 64 for Compact and 72 otherwise, so callers
                // choose only the width.
                return sized(density, {width, density == DashboardDensity::Compact ? 64.0 : 72.0},
                             std::make_shared<NetworkTakeoverTile>(container, which));
            };
            ComponentPtr tiles = packedColumn(
                {packedRow({tile(DashboardDensity::Compact, 240, TakeoverSwitch::SystemProxy),
                            tile(DashboardDensity::Compact, 150, TakeoverSwitch::Tun)},
                           16),
                 packedRow({tile(DashboardDensity::Standard, 240, TakeoverSwitch::SystemProxy),
                            tile(DashboardDensity::Standard, 150, TakeoverSwitch::Tun)},
                           16),
                 sized(DashboardDensity::Standard, {240, 72},
                       std::make_shared<VpnTile>(container))},
                16);
            ComponentPtr cards = packedColumn(
                {inDensity(DashboardDensity::Mobile, 340,
                           std::make_shared<NetworkTakeoverCard>(container)),
                 inDensity(DashboardDensity::Mobile, 340, std::make_shared<VpnCard>(container))},
                16);
            return packedRow({cards, tiles}, 24);
        }));
}

// One intranet card over its own state: the address (none while looked up) and LAN access.
ComponentPtr intranetBoard(std::optional<std::string> ip, bool allowLan,
                           std::function<ComponentPtr(ComponentPtr)> place)
{
    // The card cannot be made before the board's container exists, so callers pass a function that
    // places it instead of a finished card. Both lambdas capture by value, since they run after
    // this function has returned.
    return board(
        [ip, allowLan](reactive::Container& container) {
            container.notifier(providers::localIpProvider)->setState(ip);
            container.notifier(providers::patchQueltConfigProvider)
                ->updatePatchQueltConfig([allowLan](const models::PatchQueltConfig& current) {
                    models::PatchQueltConfig overlay = current;
                    overlay.mixedPort = 7890;
                    overlay.allowLan = allowLan;
                    return overlay;
                });
        },
        [place](reactive::Container& container) -> ComponentPtr {
            return place(std::make_shared<IntranetIpCard>(container));
        });
}

ComponentPtr intranetIpScene()
{
    // Three cards of 320 with two gaps of 16 need 992, exactly the scene's 1040 less the page
    // padding of 48. A wider card means raising the size constant too.
    const auto narrow = [](ComponentPtr card) {
        return inDensity(DashboardDensity::Mobile, 320, std::move(card));
    };
    return sceneWindow(
        kIntranetIpSceneSize,
        packedColumn(
            {packedRow({intranetBoard("192.168.1.5", true, narrow),
                        intranetBoard(std::nullopt, false, narrow),
                        intranetBoard("", false, narrow)},
                       16),
             packedRow(
                 {intranetBoard(
                      "192.168.1.5", false,
                      [](ComponentPtr card) {
                          return sized(DashboardDensity::Compact, {280, 150}, std::move(card));
                      }),
                  intranetBoard(
                      "10.20.30.40", false,
                      [](ComponentPtr card) {
                          return sized(DashboardDensity::Standard, {300, 190}, std::move(card));
                      })},
                 16)},
            24));
}

// Running shows the exit address with its stored quality report; probing is the first probe
// of a start, with nothing known yet.
enum class OutboundLook { Stopped, Running, Probing, Failed, Suspended };

// Lies in a block reserved for documentation, so the scene shows no real host's address.
constexpr const char* kOutboundSceneIp = "203.0.113.7";

// A residential address checked a moment ago, kept in the store.
std::vector<reactive::Override> storedQuality()
{
    // Copies the unstored services into an object that can be changed, then replaces only the read
    // function; the other services stay as they were.
    auto services =
        std::make_shared<providers::IpQualityServices>(*providers::ipQualityServicesUnstored({}));
    // The coroutine takes the address by value, so it lives in the coroutine's own frame. The age
    // limit is ignored, and the report is returned for whatever address is asked about.
    services->read =
        [](std::string ip,
           std::chrono::seconds) -> QCoro::Task<std::optional<database::IpQualityRecord>> {
        models::IpQuality report;
        report.ip = ip;
        report.source = models::IpQualitySource::IpData;
        report.type = models::IpType::Residential;
        report.organization = "Example Broadband";
        report.asn = 64500;
        // The check time is the current time in whole seconds, hence the division by 1000. It is
        // taken at each read, so the record does not age while the gallery stays open.
        co_return database::IpQualityRecord{
            ip, report, models::DateTime::now().millisecondsSinceEpoch() / 1000};
    };
    return {providers::ipQualityServicesProvider.overrideWithValue(
        std::shared_ptr<const providers::IpQualityServices>(std::move(services)))};
}

// Starts from a fresh, known address and lets single looks depart from it. Stopped keeps that
// address too: it differs from Running in the missing run time and, through outboundBoard(), in
// the missing report.
void seedOutbound(reactive::Container& container, OutboundLook look)
{
    providers::RoutedProbeState<std::string, models::IpInfo> probed;
    models::ProbeEntry<models::IpInfo> exit;
    exit.phase = models::ProbePhase::Fresh;
    exit.value = models::IpInfo{kOutboundSceneIp, "jp"};
    // Phase and value change together: without the reset, the card would be given an address
    // during what should be the first probe.
    if (look == OutboundLook::Probing) {
        exit.phase = models::ProbePhase::Probing;
        exit.value.reset();
    }
    if (look == OutboundLook::Failed) {
        exit.phase = models::ProbePhase::Failed;
        exit.value.reset();
    }
    probed.entries[""] = exit;
    container.notifier(providers::outboundIpProbeProvider)->setState(probed);
    // Probing, Failed and Suspended get a run time as well, so they are all looks of a started
    // core.
    if (look != OutboundLook::Stopped)
        container.notifier(providers::runTimeProvider)->setState(3'723'000);
    // Suspension takes both values: the current network's name and a list of excluded names that
    // contains it. Changing only one of the two strings would end the match.
    if (look == OutboundLook::Suspended) {
        container.notifier(providers::currentSSIDProvider)->setState("Cafe");
        container.notifier(providers::excludeSSIDsProvider)->setState({"Cafe"});
    }
}

ComponentPtr outboundBoard(OutboundLook look, std::function<ComponentPtr(ComponentPtr)> place)
{
    return board([look](reactive::Container& container) { seedOutbound(container, look); },
                 [place](reactive::Container& container) -> ComponentPtr {
                     // Both the card and its place function are used at build time, so the place
                     // function is captured by copy.
                     return place(std::make_shared<CurrentOutboundCard>(container));
                 },
                 look == OutboundLook::Running ? MoreOverrides(storedQuality) : MoreOverrides());
}

ComponentPtr outboundScene()
{
    const auto narrow = [](ComponentPtr card) {
        return inDensity(DashboardDensity::Mobile, 500, std::move(card));
    };
    // Where the kit's glass is on, the start toggle is a pane of tinted glass.
    const auto glassy = [narrow](ComponentPtr card) {
        // Holds its own copy of narrow, because the board calls this during a build, when the
        // locals of outboundScene() are gone. The glass scope has to enclose the card for the card
        // to see it.
        return std::make_shared<lumiq::LiquidGlassScope>(
            true, std::nullopt,
            std::make_shared<lumiq::LiquidGlassHost>(true, narrow(std::move(card))));
    };
    // Three columns of 500 and two gaps of 24 make 1548, which fits into the 1556 that the scene's
    // width of 1604 leaves after padding.
    return sceneWindow(
        kOutboundSceneSize,
        packedRow(
            {packedColumn({outboundBoard(OutboundLook::Stopped, narrow),
                           outboundBoard(OutboundLook::Running, narrow),
                           outboundBoard(OutboundLook::Failed, narrow)},
                          16),
             packedColumn(
                 {outboundBoard(OutboundLook::Suspended, narrow),
                  outboundBoard(
                      OutboundLook::Probing,
                      [](ComponentPtr card) {
                          return sized(DashboardDensity::Compact, {480, 170}, std::move(card));
                      }),
                  outboundBoard(
                      OutboundLook::Running,
                      [](ComponentPtr card) {
                          return sized(DashboardDensity::Standard, {500, 190}, std::move(card));
                      })},
                 16),
             packedColumn({outboundBoard(OutboundLook::Stopped, glassy),
                           outboundBoard(OutboundLook::Running, glassy)},
                          16)},
            24));
}

namespace {

// Google answering in 123 ms, GitHub blocked, YouTube being checked and ChatGPT timed out.
void seedServices(reactive::Container& container)
{
    using models::ServiceProbeStatus;
    using models::ServiceTarget;
    providers::RoutedProbeState<ServiceTarget, models::ServiceCheck> state;
    // Captures the state by reference, so answers must be recorded before the state is handed over
    // below. Indexing the entries creates the target's entry on first use.
    const auto answer = [&state](ServiceTarget target, ServiceProbeStatus status,
                                 std::optional<std::int64_t> delay) {
        models::ServiceCheck check;
        check.status = status;
        check.delay = delay;
        state.entries[target].phase = models::ProbePhase::Fresh;
        state.entries[target].value = check;
    };
    answer(ServiceTarget::Google, ServiceProbeStatus::Available, 123);
    answer(ServiceTarget::Github, ServiceProbeStatus::Blocked, std::nullopt);
    // Only the phase is set: with no earlier check there is no value, which is what tells a first
    // check from a repeated one.
    state.entries[ServiceTarget::Youtube].phase = models::ProbePhase::Probing;
    answer(ServiceTarget::Chatgpt, ServiceProbeStatus::Timeout, std::nullopt);
    // All four entries are published in one step, so no card sees a partly filled state.
    container.notifier(providers::serviceStatusProvider)->setState(state);
}

ComponentPtr serviceBoard(int columns, DashboardDensity density, QSizeF size)
{
    // The copies made by the capture are needed because the card is built after this function has
    // returned.
    return board(seedServices, [=](reactive::Container& container) -> ComponentPtr {
        ComponentPtr card = std::make_shared<ServiceStatusCard>(container, columns);
        // Mobile uses the width alone, so the height of 0 passed for the narrow card has no
        // effect. In any other density it would squeeze the card to nothing.
        return density == DashboardDensity::Mobile ? inDensity(density, size.width(), card)
                                                   : sized(density, size, card);
    });
}

} // namespace

ComponentPtr serviceStatusScene()
{
    return sceneWindow(
        kServiceStatusSceneSize,
        packedRow({packedColumn({serviceBoard(2, DashboardDensity::Mobile, {360, 0}),
                                 serviceBoard(1, DashboardDensity::Standard, {220, 200})},
                                16),
                   packedColumn({serviceBoard(2, DashboardDensity::Standard, {420, 200}),
                                 serviceBoard(2, DashboardDensity::Compact, {420, 170})},
                                16)},
                  24));
}

} // namespace ui::gallery
