/*
 * Shows one page of log lines in three windows: wide and narrow with the same eight lines, and
 * narrow with none. logsWindow hands recordPageWindow a function that fills the container and one
 * that builds the page from it, so the lines go through the logs notifier and not into the view
 * directly.
 */
#include "app/gallery/logs_scenes.h"

#include "app/gallery/record_page_window.h"
#include "app/gallery/scene_window.h"
#include "app/providers/runtime_holders.h"
#include "app/views/logs/logs_view.h"

#include "reactive/container.h"

#include <array>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// The payload points at a string literal, which lets the table be constexpr; fillLines makes the
// owning strings.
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

void fillLines(reactive::Container& container)
{
    auto logs = container.notifier(providers::logsProvider);
    int second = 0;
    for (const SceneLine& line : kSceneLines) {
        // The lines are 3 seconds apart, so the eight stamps run from 09:30:00 to 09:30:21.
        // Seconds below 10 get a leading zero: 9 becomes "09", 12 stays as it is. There is no
        // carry into the minutes, so the table can hold at most 20 lines, the last at :57.
        const std::string stamp =
            "2026-12-20 09:30:" + std::string(second < 10 ? "0" : "") + std::to_string(second);
        logs->add(models::Log{line.level, line.payload, stamp});
        second += 3;
    }
}

ComponentPtr logsWindow(QSizeF size, bool withLines)
{
    // Without lines `fill` is an empty function, so nothing is added to the logs.
    return recordPageWindow(
        {.size = size,
         .fill = withLines ? std::function<void(reactive::Container&)>(&fillLines) : nullptr,
         .page = [](reactive::Container& container) -> ComponentPtr {
             return std::make_shared<views::logs::LogsView>(container);
         }});
}

} // namespace

ComponentPtr logsScene()
{
    // The sizes and the gap of 16 are repeated in kLogsSceneSize, 2544 wide in all; change them
    // together or the windows won't fit the picture.
    return sceneWindowRow({logsWindow(QSizeF(1280, 720), true), logsWindow(QSizeF(600, 720), true),
                           logsWindow(QSizeF(600, 720), false)},
                          16);
}

} // namespace ui::gallery
