/*
 * Draws the memory card and the memory sheet from fixed figures, so the picture is the same
 * without a real core or a real process reading. Each board component owns a private state
 * container in which the core, the dialogs and the process memory reader are replaced by the
 * scene's own. The board's state fills that container in initState, before the first build, and
 * then hands it to a callback that returns the card or sheet. Whether a board is connected decides
 * only if the core status is set.
 */
#include "app/gallery/memory_scenes.h"

#include "app/common/app_state.h"
#include "app/core/core_handler_interface.h"
#include "app/gallery/dashboard_scene_page.h"
#include "app/gallery/scene_layout.h"
#include "app/gallery/scene_window.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/process_memory_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/views/dashboard/cards/memory_detail_sheet.h"
#include "app/views/dashboard/cards/memory_info.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_style.h"

#include "reactive/container.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/state.h"

#include <functional>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;
using namespace views::dashboard;

// Bytes in one MB here, 1,048,576. The 64-bit type carries over to the products below.
constexpr std::int64_t kSceneMb = 1 << 20;

// The app's own memory in bytes: 182 × 1,048,576 + 300 × 1,024 = 191,148,032, about 182.3 MB. It
// feeds both the overridden reader and the sheet's first snapshot, so the two agree.
std::int64_t sceneAppMemory()
{
    return 182 * kSceneMb + 300 * 1024;
}

// A core reporting 96 MB, most of it heap.
class SceneMemoryCore final : public core::CoreHandlerInterface {
public:
    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json,
                                      std::optional<reactive::Milliseconds>) override
    {
        // A method other than the memory call gets an empty value, which is enough for these
        // views.
        if (method != core::CoreMethod::CoreMemory)
            co_return records::Json();
        // Heap in use and idle make 59 of the 96 MB. The four parts sum to 71 MB, leaving 25 MB of
        // rss that none of them covers.
        co_return records::Json{{"rss", 96 * kSceneMb},
                                {"heap-inuse", 38 * kSceneMb},
                                {"heap-idle", 21 * kSceneMb},
                                {"stack-inuse", 3 * kSceneMb},
                                {"runtime-other", 9 * kSceneMb}};
    }
    // Starts nothing: the connected state is set on the status provider in initState, not by this
    // call.
    QCoro::Task<core::CoreLifecycleResult> start() override
    {
        co_return core::CoreLifecycleResult{};
    }
    QCoro::Task<core::CoreLifecycleResult> restart() override
    {
        co_return core::CoreLifecycleResult{};
    }
};

using Over = std::function<ComponentPtr(reactive::Container&)>;

// What `over` builds on a state container of its own, with the core connected or not.
class MemoryBoard final : public toolkit::StatefulComponent {
public:
    MemoryBoard(bool connected, Over over) : m_connected(connected), m_over(std::move(over)) {}

    [[nodiscard]] bool connected() const { return m_connected; }
    [[nodiscard]] const Over& over() const { return m_over; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    bool m_connected;
    Over m_over;
};

// Owns what the container's overrides point to, so both live exactly as long as the mounted board.
class MemoryBoardState final : public toolkit::StateOf<MemoryBoard> {
public:
    ComponentPtr build(toolkit::BuildContext&) override { return component().over()(*m_container); }

protected:
    void initState() override
    {
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&m_dialogs));
        overrides.push_back(providers::coreHandlerProvider.overrideWithValue(&m_core));
        overrides.push_back(
            providers::processMemoryReaderProvider.overrideWithValue(&sceneAppMemory));
        m_container = std::make_unique<reactive::Container>(std::move(overrides));
        // A board that is not connected keeps the status of a fresh start, though its core would
        // still answer a call.
        if (component().connected())
            m_container->notifier(providers::coreStatusProvider)
                ->setState(models::CoreStatus::Connected);
    }

private:
    // The container holds raw pointers to the dialogs and the core. It is declared last so that it
    // is destroyed first, while both still exist.
    presentation::Dialogs m_dialogs{*sceneWords()};
    SceneMemoryCore m_core;
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> MemoryBoard::createState() const
{
    return std::make_unique<MemoryBoardState>();
}

ComponentPtr card(bool connected, DashboardDensity density, QSizeF size)
{
    // Density and size are captured by value because the callback runs at build time, after this
    // function has returned.
    return std::make_shared<MemoryBoard>(
        connected, [density, size](reactive::Container& container) {
            // A mobile card gets no fixed height, so the 0 in its {300, 0} is ignored; the other
            // densities use the given height.
            return std::make_shared<DashboardDensityScope>(
                density, 1.0,
                toolkit::ConstrainedBox::sized(size.width(),
                                               density == DashboardDensity::Mobile
                                                   ? std::optional<double>()
                                                   : std::optional<double>(size.height()),
                                               std::make_shared<MemoryInfo>(container)));
        });
}

ComponentPtr sheet(bool connected)
{
    // The snapshot starts with the app's figure and no core figure, so what the core reports has
    // to come through the container.
    return std::make_shared<MemoryBoard>(connected, [](reactive::Container& container) {
        return std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
            .size = {420, 720},
            .home = std::make_shared<MemoryDetailSheet>(
                container, models::MemorySnapshot::of(sceneAppMemory(), std::nullopt))});
    });
}

} // namespace

ComponentPtr memoryScene()
{
    ComponentPtr cards = std::make_shared<DashboardScenePage>(
        packedColumn({card(true, DashboardDensity::Mobile, {300, 0}),
                      card(true, DashboardDensity::Compact, {280, 150}),
                      card(false, DashboardDensity::Standard, {300, 190})},
                     16),
        20);
    // The widths and the gap of 24 must match kMemorySceneSize: 32 + 340 + 24 + 420 + 24 + 420 =
    // 1260.
    return sceneWindowRow({inSceneWords(toolkit::ConstrainedBox::sized(340, 720, std::move(cards))),
                           sheet(true), sheet(false)},
                          24);
}

} // namespace ui::gallery
