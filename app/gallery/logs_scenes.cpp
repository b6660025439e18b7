#include "app/gallery/logs_scenes.h"

#include "app/common/app_state.h"
#include "app/gallery/scene_window.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/views/logs/logs_view.h"

#include "lumiq_ui/illustration_seed_scope.h"

#include "reactive/container.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/state.h"

#include <array>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// Every window's empty-state artwork looks the same on every run.
constexpr std::uint32_t kLogsSceneIllustrationSeed = 5;

struct SceneLine {
    models::LogLevel level;
    const char* payload;
};

// Oldest first, as the core and the application send them.
constexpr std::array kSceneLines{
    SceneLine{models::LogLevel::Info, "[App] core started, mixed port 7890"},
    SceneLine{models::LogLevel::Debug, "[DNS] cache hit video.example.com --> 203.0.113.5"},
    SceneLine{models::LogLevel::Info,
              "[TCP] 127.0.0.1:52345(browser) --> video.example.com:443 match "
              "DomainKeyword(video) using Proxy[Tokyo 01]"},
    SceneLine{models::LogLevel::Warning,
              "[TCP] dial Proxy (match Match) 127.0.0.1:52346 --> 203.0.113.9:443 error: "
              "connect failed: i/o timeout"},
    SceneLine{models::LogLevel::Info, "[UDP] 127.0.0.1:53001 --> 8.8.8.8:53 doesn't match any "
                                      "rule using DIRECT"},
    SceneLine{models::LogLevel::Error, "Start TUN listening error: operation not permitted"},
    SceneLine{models::LogLevel::Info,
              "[TCP] mihomo --> api.example.org:443 match RuleSet(services) using Frankfurt 02"},
    SceneLine{models::LogLevel::Debug, "[Sniffer] sniff TCP [127.0.0.1:52347] --> "
                                       "[cdn.example.net:443] success"},
};

class LogsWindow final : public toolkit::StatefulComponent {
public:
    LogsWindow(QSizeF size, bool withLines) : m_size(size), m_withLines(withLines) {}

    [[nodiscard]] QSizeF size() const { return m_size; }
    [[nodiscard]] bool withLines() const { return m_withLines; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    QSizeF m_size;
    bool m_withLines;
};

class LogsWindowState final : public toolkit::StateOf<LogsWindow> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<lumiq::IllustrationSeedScope>(
            kLogsSceneIllustrationSeed,
            std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                .size = component().size(),
                .home = std::make_shared<logs_view::LogsView>(*m_container)}));
    }

protected:
    void initState() override
    {
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&m_dialogs));
        m_container =
            std::make_unique<reactive::Container>(std::move(overrides), scheduler().timers());
        if (!component().withLines())
            return;
        auto logs = m_container->notifier(providers::logsProvider);
        int second = 0;
        for (const SceneLine& line : kSceneLines) {
            const std::string stamp =
                "2026-12-20 09:30:" + std::string(second < 10 ? "0" : "") + std::to_string(second);
            logs->add(models::Log{line.level, line.payload, stamp});
            second += 3;
        }
    }

private:
    presentation::Dialogs m_dialogs{*sceneWords()};
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> LogsWindow::createState() const
{
    return std::make_unique<LogsWindowState>();
}

} // namespace

ComponentPtr logsScene()
{
    return sceneWindowRow({std::make_shared<LogsWindow>(QSizeF(1280, 720), true),
                           std::make_shared<LogsWindow>(QSizeF(600, 720), true),
                           std::make_shared<LogsWindow>(QSizeF(600, 720), false)},
                          16);
}

} // namespace ui::gallery
