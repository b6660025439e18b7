#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <string>
#include <vector>

namespace providers {
class StoreAction;
class ThemeAction;
} // namespace providers
namespace reactive {
class Container;
}

namespace manager {

struct AppStatePorts {
    providers::StoreAction& store;
    providers::ThemeAction& theme;
    // The proxies action's debounced group refresh.
    std::function<void()> scheduleUpdateGroups;
    // The running switch's debounced reaction to a change of suspension.
    std::function<void()> scheduleSuspend;
    // Told when the application comes back to the front or is paused; the state found when the
    // view is mounted is not a change and tells neither.
    std::function<void()> resumed;
    std::function<void()> paused;
    // Fetches ahead the icons of these addresses (the icon views' caches skip what they hold).
    std::function<void(std::vector<std::string> addresses)> precacheIcons;
};

// Ties the application state to the view it lives in: appVisibleProvider follows the view's
// lifecycle (resumed and inactive are visible), and a return to the foreground re-checks the
// location permission and, after its frame, counts a resume for the route tracker. A change of
// the platform's light or dark appearance reaches systemBrightnessProvider after the next
// frame. The settings are saved 600 ms after the last change; group refresh triggers and
// suspension changes start their debounced work; the groups' icons and the first icon of each
// icon set are fetched ahead whenever those lists change; later returns to the front and
// pauses reach the host's hooks. Passes its child through.
class AppStateManager final : public toolkit::StatefulComponent {
public:
    AppStateManager(reactive::Container& container, AppStatePorts ports,
                    toolkit::ComponentPtr child)
        : m_container(container), m_ports(std::move(ports)), m_child(std::move(child))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const AppStatePorts& ports() const { return m_ports; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    AppStatePorts m_ports;
    toolkit::ComponentPtr m_child;
};

} // namespace manager
