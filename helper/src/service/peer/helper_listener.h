#pragma once

#include <string>

namespace helper {

class CoreSupervisor;
class HelperLog;
class ServiceControlPort;
class StopSignal;

// The service's server task: listens on 127.0.0.1 at a port the system picks, publishes that
// port, reports RUNNING, admits only the owner account's connections and serves them until the
// stop signal; then drains (at most 5 s), withdraws the port and ends the managed core, in that
// order. Only requests that present `ownerKey` are served. Throws HelperError when it cannot
// start serving.
void serveHelperApi(const std::string& ownerSid, const std::string& ownerKey, StopSignal& stop,
                    ServiceControlPort& control, CoreSupervisor& supervisor, HelperLog& log);

} // namespace helper
