#pragma once

#include <QCoroTask>

#include <string>

namespace providers {

// What the setup and core actions ask of the proxy groups.
class ProxiesPort {
public:
    virtual ~ProxiesPort() = default;
    // Reads the core's groups into the group state.
    virtual QCoro::Task<void> updateGroups() = 0;
    // Makes the named group the one the proxies page shows.
    virtual void updateCurrentGroupName(const std::string& name) = 0;
    // Stops the running latency tests.
    virtual void cancelDelayJobs() = 0;
};

} // namespace providers
