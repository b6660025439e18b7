#pragma once

#include <cstdint>
#include <functional>

namespace helper {

class ServiceControlPort;

// Hands the process to the service manager, which runs `serviceMain` with the port through which
// the service reports its status and receives controls; returns once the service has stopped.
// Throws when the dispatcher cannot start.
void runServiceDispatcher(const std::function<void(ServiceControlPort&)>& serviceMain);

// Closes every descriptor above the standard streams that the process was started with, so the
// service holds (and its cores inherit) nothing of whoever started it. Call before any thread
// or descriptor of the service's own exists.
void dropInheritedDescriptors() noexcept;

// Installs the helper for the account of process `ownerPid` and waits until it runs; removes an
// existing installation first. Throws HelperError.
void installService(std::uint32_t ownerPid);
// Stops and removes the installed helper; nothing installed is success. Throws HelperError.
void uninstallService();

} // namespace helper
