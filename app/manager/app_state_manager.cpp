/*
 * Draws nothing of its own: it mounts listeners that carry the view's lifecycle, brightness and
 * icon lists to providers and host callbacks. Lifecycle values go through one method, which
 * compares them with the last one applied, so the first value and later changes can be told apart.
 * Work put off to a microtask or past a frame first checks that the view is still alive.
 */
#include "app/manager/app_state_manager.h"

#include "app/providers/actions/theme_action.h"
#include "app/providers/derived_config.h"
#include "app/providers/icon_sets_provider.h"
#include "app/providers/location_permissions.h"
#include "app/providers/proxies_page_state.h"
#include "app/providers/route_tracker.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_autosave.h"
#include "app/ui/screen_state.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/view_scope.h"

#include <optional>
#include <vector>

namespace manager {
namespace {

// Inactive counts as visible, so a view that has merely lost activity is not treated as hidden;
// any other state than these two is.
bool isVisibleIn(toolkit::AppLifecycleState state)
{
    return state == toolkit::AppLifecycleState::Resumed ||
           state == toolkit::AppLifecycleState::Inactive;
}

class AppStateManagerState final : public ui::ScreenState<AppStateManager> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override { return component().child(); }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        const AppStatePorts& ports = component().ports();
        m_lifecycle = toolkit::ViewScope::of(context()).lifecycle;
        // Without a lifecycle from the view nothing here sets the visibility, and the host hooks
        // stay silent.
        if (m_lifecycle) {
            listen(*m_lifecycle, [this] { applyLifecycle(m_lifecycle->value()); });
            // The value found at mount is applied just after initState, not within it. Should the
            // listener run first, applyLifecycle drops the repeat.
            reactive::MicrotaskQueue::main().post([this, alive = this->alive()] {
                if (alive.isAlive())
                    applyLifecycle(m_lifecycle->value());
            });
        }
        m_autosave.emplace(container, ports.store);
        // Empty callbacks get no listener. The ones present are copied into it, so it does not
        // depend on the component's ports staying in place.
        if (ports.scheduleUpdateGroups) {
            listen(
                providers::needUpdateGroupsProvider,
                [schedule = ports.scheduleUpdateGroups](const auto*, const auto&) { schedule(); });
        }
        if (ports.scheduleSuspend) {
            listen(providers::suspendProvider,
                   [schedule = ports.scheduleSuspend](const bool*, const bool&) { schedule(); });
        }
        if (ports.precacheIcons)
            followIcons(ports.precacheIcons);
    }
    void didChangeDependencies() override
    {
        const toolkit::Brightness brightness = toolkit::MediaScope::platformBrightnessOf(context());
        // The first call merely records the brightness. This method also runs when other
        // dependencies change, so later calls act on a real difference alone.
        if (m_brightness && *m_brightness != brightness)
            component().ports().theme.updateBrightness();
        m_brightness = brightness;
    }
    void followIcons(const std::function<void(std::vector<std::string>)>& precache)
    {
        // Fires at once as well, so groups that are already loaded get their icons fetched without
        // waiting for a change.
        listen(
            providers::groupsProvider,
            [precache](const std::vector<models::Group>* previous,
                       const std::vector<models::Group>& groups) {
                if (previous && *previous == groups)
                    return;
                std::vector<std::string> icons;
                for (const models::Group& group : groups)
                    icons.push_back(group.icon);
                precache(std::move(icons));
            },
            reactive::Fire::Immediately);
        listen(
            providers::iconSetsProvider,
            [precache](const auto*, const reactive::AsyncValue<providers::IconSets>& sets) {
                // While the sets are loading, or failed without data, there is nothing to fetch.
                if (!sets.data())
                    return;
                std::vector<std::string> icons;
                // A set without icons adds an empty string, because front() on an empty list would
                // be undefined; the list thus keeps one entry per set.
                for (const models::IconSet& set : *sets.data())
                    icons.push_back(set.icons.empty() ? std::string() : set.icons.front().url);
                precache(std::move(icons));
            },
            reactive::Fire::Immediately);
    }

    void dispose() override { m_autosave.reset(); }

private:
    void applyLifecycle(toolkit::AppLifecycleState state)
    {
        // Makes the method safe to call twice with one state: nothing is published or checked
        // again.
        if (state == m_applied)
            return;
        // Taken before m_applied is overwritten. Mounting as Resumed gives false and skips the
        // host; a following Paused gives true and calls its paused hook.
        const bool changed = m_applied.has_value();
        m_applied = state;
        reactive::Container& container = component().container();
        container.notifier(providers::appVisibleProvider)->setState(isVisibleIn(state));
        if (changed)
            tellHost(state);
        if (state != toolkit::AppLifecycleState::Resumed)
            return;
        // Runs on its own; the visibility above is already set and does not wait for the check.
        reactive::spawn(container.notifier(providers::locationPermissionsProvider)->check(),
                        "checkLocationPermissions");
        container.runAfterFrame([&container, alive = this->alive()] {
            if (alive.isAlive())
                container.notifier(providers::routeTrackerProvider)->noteResumed();
        });
    }

    // States other than Resumed and Paused reach neither hook, and an empty hook is skipped.
    void tellHost(toolkit::AppLifecycleState state) const
    {
        const AppStatePorts& ports = component().ports();
        if (state == toolkit::AppLifecycleState::Resumed && ports.resumed)
            ports.resumed();
        else if (state == toolkit::AppLifecycleState::Paused && ports.paused)
            ports.paused();
    }

    toolkit::ValueNotifier<toolkit::AppLifecycleState>* m_lifecycle = nullptr;
    // Empty until the first state has been applied, which is how that one is recognised.
    std::optional<toolkit::AppLifecycleState> m_applied;
    std::optional<toolkit::Brightness> m_brightness;
    std::optional<providers::SettingsAutosave> m_autosave;
};

} // namespace

std::unique_ptr<toolkit::State> AppStateManager::createState() const
{
    return std::make_unique<AppStateManagerState>();
}

} // namespace manager
