#include "app/xboard/module/xboard_module_services.h"

#include "app/core/core_handler_interface.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/xboard/providers/support_chat_provider.h"
#include "app/xboard/providers/xb_update_providers.h"
#include "app/xboard/services/support_chat/crisp_support_service.h"
#include "app/xboard/services/update/xb_geo_update_service.h"

#include "reactive/container.h"

#include <QDateTime>

namespace xbpanel {

XboardModuleServices::XboardModuleServices(XboardModuleServicesSetup setup)
    : m_supportChat(std::make_shared<CrispSupportService>(std::move(setup.chatDriver), setup.timers,
                                                          std::move(setup.supportChatWebsiteId))),
      m_updateChecks(std::make_shared<ContainerUpdateChecks>(setup.container, setup.timers))
{
    reactive::Container* container = &setup.container;
    settings::PreferenceCache* preferences = &setup.preferences;
    std::function<std::int64_t()> wallClockMs = setup.wallClockMs;
    if (!wallClockMs)
        wallClockMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    m_geoRefresh = std::make_shared<XbGeoUpdateService>(XbGeoUpdateEnvironment{
        .timers = setup.timers,
        .events = setup.coreEvents,
        .sendUpdate =
            [container](std::string kind) {
                return providers::coreHandlerOf(*container).geoUpdate(std::move(kind));
            },
        .preferences = [preferences] { return preferences; },
        .wallClockMs = std::move(wallClockMs)});

    setup.container.notifier(manualUpdateChecksProvider)->set(m_updateChecks);
    setup.container.notifier(supportChatProvider)->set(m_supportChat);

    XbGeoUpdateService* geo = m_geoRefresh.get();
    m_coreStatus = setup.container.listen(
        providers::coreStatusProvider,
        [geo](const models::CoreStatus* previous, const models::CoreStatus& next) {
            if (previous && *previous == models::CoreStatus::Connected &&
                next != models::CoreStatus::Connected)
                geo->coreStopped();
        });
}

XboardModuleServices::~XboardModuleServices() = default;

XboardModulePorts XboardModuleServices::ports() const
{
    return XboardModulePorts{
        .supportChat = m_supportChat, .updateCheck = m_updateChecks, .geoRefresh = m_geoRefresh};
}

} // namespace xbpanel
