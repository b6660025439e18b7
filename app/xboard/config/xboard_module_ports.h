#pragma once

#include <QCoroTask>

#include <functional>
#include <memory>

namespace xbpanel {

// The services the module start-up drives but does not own. Each port does nothing by default,
// so start-up runs the same whether or not the host has wired the real service behind it.

// Forgets the support-chat session whenever the signed-in account changes.
class SupportChatResetPort {
public:
    virtual ~SupportChatResetPort() = default;
    virtual void resetSession() {}
};

// The automatic update check.
class UpdateCheckPort {
public:
    virtual ~UpdateCheckPort() = default;
    // startup marks the runs limited to once a day (resume, VPN on); the first run after the
    // window is up is not one of them.
    virtual QCoro::Task<void> runAutomatic(bool startup)
    {
        (void)startup;
        co_return;
    }
    // The race moved the panel API to another base URL.
    virtual void onApiEndpointChanged() {}
};

// The delayed geo-data refresh that follows the connection coming up.
class GeoRefreshPort {
public:
    virtual ~GeoRefreshPort() = default;
    // Replaces any pending start; after the delay the refresh runs when mayRun still says yes.
    virtual void schedule(std::function<bool()> mayRun) { (void)mayRun; }
    virtual void cancelScheduled() {}
};

struct XboardModulePorts {
    std::shared_ptr<SupportChatResetPort> supportChat = std::make_shared<SupportChatResetPort>();
    std::shared_ptr<UpdateCheckPort> updateCheck = std::make_shared<UpdateCheckPort>();
    std::shared_ptr<GeoRefreshPort> geoRefresh = std::make_shared<GeoRefreshPort>();
};

} // namespace xbpanel
