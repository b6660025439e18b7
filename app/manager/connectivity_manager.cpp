/*
 * Turns connectivity reports into a published Wi-Fi name and a callback for the host. A report, a
 * change in whether any network is excluded, and a change in whether location permission is
 * granted all lead to the same refresh, which either publishes none at once or starts an
 * asynchronous read. A generation counter shared by both routes decides whose result may still be
 * published.
 */
#include "app/manager/connectivity_manager.h"

#include "app/common/common_print.h"
#include "app/plugins/connectivity/connectivity.h"
#include "app/plugins/wifi_ssid/wifi_ssid_manager.h"
#include "app/presentation/error_text.h"
#include "app/providers/build_switches.h"
#include "app/providers/location_permissions.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/ui/screen_state.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace manager {
namespace {

class ConnectivityManagerState final : public ui::ScreenState<ConnectivityManager> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override { return component().child(); }

protected:
    void initState() override
    {
        m_connectivity = component().ports().connectivity.onConnectivityChanged(
            [this](const plugins::ConnectivityResults& results) {
                // A repeated report is dropped. The stored value starts empty, so the first report
                // always passes, even one with an empty list.
                if (m_lastResults == results)
                    return;
                m_lastResults = results;
                handleResults(results);
            });
        // Neither fires at once: the first refresh comes with the first connectivity report.
        listen(providers::excludeSSIDsProvider.select(
                   [](const std::vector<std::string>& excluded) { return excluded.empty(); }),
               [this](const bool*, const bool&) { refreshSsid(); });
        // Reduced to granted or not, so a move between two other permission values starts no
        // refresh.
        listen(providers::locationPermissionsProvider.select(
                   [](plugins::WifiSsidPermission permission) {
                       return permission == plugins::WifiSsidPermission::Granted;
                   }),
               [this](const bool*, const bool&) { refreshSsid(); });
    }
    void dispose() override { m_connectivity.cancel(); }

private:
    void handleResults(const plugins::ConnectivityResults& results)
    {
        // Wi-Fi counts wherever it stands in the report, also beside other connections. The flag
        // is kept for refreshes that come from a setting instead of a report.
        m_onWifi = std::ranges::find(results, plugins::ConnectivityResult::Wifi) != results.end();
        refreshSsid();
        if (component().onConnectivityChanged())
            component().onConnectivityChanged()(results);
    }

    void refreshSsid()
    {
        // Counted up even when no read is needed. If read 4 is pending and Wi-Fi drops, refresh 5
        // publishes none, and the late result of 4 no longer matches and is discarded.
        const std::uint64_t generation = ++m_generation;
        reactive::Container& container = component().container();
        const bool wanted = m_onWifi && !container.read(providers::safeModeProvider) &&
                            !container.read(providers::excludeSSIDsProvider).empty();
        if (!wanted) {
            publish(generation, std::nullopt);
            return;
        }
        reactive::spawn(readSsid(generation), "readSsid");
    }

    QCoro::Task<void> readSsid(std::uint64_t generation)
    {
        // Taken before the wait, since the view may be disposed of while the name is being read;
        // the token is a local and can be asked without touching the view.
        const auto alive = this->alive();
        plugins::WifiSsidManager& wifi = component().ports().wifiSsid;
        std::optional<std::string> name;
        try {
            auto reading = wifi.getSsid();
            const std::optional<QString> ssid = co_await std::move(reading);
            if (ssid)
                name = ssid->toStdString();
        } catch (...) {
            if (!alive.isAlive())
                co_return;
            common::commonPrint().log("Unable to read the Wi-Fi SSID: " +
                                          presentation::describeError(std::current_exception()),
                                      models::LogLevel::Warning);
            // A failed read clears the name, so the one from an earlier network does not linger.
            publish(generation, std::nullopt);
            co_return;
        }
        // Tested from left to right: a dead view is not touched, an outdated result is not
        // published, and a name is logged only after it was published.
        if (alive.isAlive() && publish(generation, name) && name)
            common::commonPrint().log("Wi-fi SSID: " + *name);
    }

    // False when a newer refresh began meanwhile or the view is gone.
    bool publish(std::uint64_t generation, std::optional<std::string> name)
    {
        if (generation != m_generation || !isMounted())
            return false;
        component().container().notifier(providers::currentSSIDProvider)->setState(std::move(name));
        return true;
    }

    plugins::ConnectivitySubscription m_connectivity;
    std::optional<plugins::ConnectivityResults> m_lastResults;
    std::uint64_t m_generation = 0;
    bool m_onWifi = false;
};

} // namespace

std::unique_ptr<toolkit::State> ConnectivityManager::createState() const
{
    return std::make_unique<ConnectivityManagerState>();
}

} // namespace manager
