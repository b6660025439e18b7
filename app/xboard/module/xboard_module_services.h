#pragma once

#include "app/xboard/config/xboard_module_ports.h"

#include "reactive/subscription.h"
#include "reactive/timer_service.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace settings {
class PreferenceCache;
} // namespace settings
namespace core {
class CoreEventManager;
}
namespace reactive {
class Container;
}

namespace xbpanel {

class ContainerUpdateChecks;
class CrispChatDriver;
class CrispSupportService;
class XbGeoUpdateService;

// What the services behind the panel module's ports are built over. Everything referenced here
// outlives the services.
struct XboardModuleServicesSetup {
    reactive::Container& container;
    reactive::TimerService& timers;
    core::CoreEventManager& coreEvents;
    settings::PreferenceCache& preferences;
    // The platform's chat window (createPlatformCrispChatDriver outside tests).
    std::unique_ptr<CrispChatDriver> chatDriver;
    std::function<std::string()> supportChatWebsiteId;
    // Wall-clock milliseconds since the epoch; the system clock when empty.
    std::function<std::int64_t()> wallClockMs{};
};

// The services the panel module's start-up drives: the support chat, the update checks and
// the geo-data refresh, which reaches the core through the container's core handler. The geo
// refresh hears from here when the core stops, since the core sends no event of its own then.
// Must outlive the module given ports(); main thread only.
class XboardModuleServices final {
public:
    explicit XboardModuleServices(XboardModuleServicesSetup setup);
    ~XboardModuleServices();
    XboardModuleServices(const XboardModuleServices&) = delete;
    XboardModuleServices& operator=(const XboardModuleServices&) = delete;

    [[nodiscard]] XboardModulePorts ports() const;

    [[nodiscard]] CrispSupportService& supportChat() const { return *m_supportChat; }
    [[nodiscard]] XbGeoUpdateService& geoRefresh() const { return *m_geoRefresh; }
    [[nodiscard]] ContainerUpdateChecks& updateChecks() const { return *m_updateChecks; }

private:
    std::shared_ptr<CrispSupportService> m_supportChat;
    std::shared_ptr<ContainerUpdateChecks> m_updateChecks;
    std::shared_ptr<XbGeoUpdateService> m_geoRefresh;
    reactive::Subscription m_coreStatus;
};

} // namespace xbpanel
