#include "helper/src/service/peer/helper_listener.h"

#include "helper/src/platform/listener_socket.h"
#include "helper/src/platform/runtime_port.h"
#include "helper/src/service/helper_error.h"
#include "helper/src/service/hub/core_supervisor.h"
#include "helper/src/service/hub/helper_log.h"
#include "helper/src/service/hub/helper_routes.h"
#include "helper/src/service/peer/caller_check.h"
#include "helper/src/service/peer/connection_pool.h"
#include "helper/src/service/peer/helper_http_server.h"
#include "helper/src/service/peer/owner_key_check.h"
#include "helper/src/service/windows/service_status.h"
#include "helper/src/service/windows/stop_signal.h"

#include <optional>

namespace helper {

namespace {

constexpr std::size_t kMaxConnections = 64;
constexpr std::chrono::milliseconds kStopCheckInterval(100);
constexpr std::chrono::seconds kAcceptErrorPause(1);
// Inside the 10 s wait hint of STOP_PENDING, with room for ending the core (1.5 s).
constexpr std::chrono::seconds kDrainLimit(5);

// The published port never outlives serving, whichever way serving ends.
class PublishedPort final {
public:
    explicit PublishedPort(std::uint16_t port) { publishRuntimePort(port); }
    ~PublishedPort() { withdraw(); }
    PublishedPort(const PublishedPort&) = delete;
    PublishedPort& operator=(const PublishedPort&) = delete;

    void withdraw() noexcept
    {
        if (std::exchange(m_published, false))
            deleteRuntimePort();
    }

private:
    bool m_published = true;
};

template <typename Step>
auto withContext(const char* context, Step step)
{
    try {
        return step();
    } catch (const std::exception& error) {
        throw HelperError(std::string(context) + error.what());
    }
}

} // namespace

void serveHelperApi(const std::string& ownerSid, const std::string& ownerKey, StopSignal& stop,
                    ServiceControlPort& control, CoreSupervisor& supervisor, HelperLog& log)
{
    std::optional<ListenerSocket> listener(
        withContext("bind helper server: ", [] { return ListenerSocket::bindLoopback(); }));
    const std::uint16_t port =
        withContext("read helper server port: ", [&] { return listener->port(); });
    std::optional<PublishedPort> published;
    withContext("publish helper server port: ", [&] { published.emplace(port); });
    if (!control.reportStatus({ServiceState::Running, kAcceptStop, 0, 0, 0}))
        throw HelperError("report helper service running");

    HelperRoutes routes(supervisor, log);
    OwnerKeyCheck ownerKeyCheck(ownerKey, log);
    HelperHttpServer http(routes, ownerKeyCheck);
    {
        ConnectionPool connections(kMaxConnections);
        const auto serve = [&](NativeSocket socket, CallerCheck::Arrival arrived) {
            while (!connections.makeRoom(kStopCheckInterval)) {
                if (stop.isRaised()) {
                    closeSocket(socket);
                    return;
                }
            }
            try {
                connections.run(
                    socket, arrived, [&http, &connections, socket, arrived](ConnectionSlot& slot) {
                        http.serveConnection(socket, arrived, slot, connections.stopping());
                    });
            } catch (const std::system_error&) {
                closeSocket(socket);
            }
        };
        {
            CallerCheck callerCheck(ownerSid, log, serve);
            while (!stop.isRaised()) {
                std::optional<NativeSocket> socket;
                try {
                    socket = listener->accept(kStopCheckInterval);
                } catch (const std::exception& error) {
                    log.push(std::string("Helper could not accept a connection: ") + error.what());
                    stop.waitFor(kAcceptErrorPause);
                    continue;
                }
                if (socket)
                    callerCheck.submit(*socket);
            }
            [[maybe_unused]] const bool reported =
                control.reportStatus({ServiceState::StopPending, 0, 0, 1, 10'000});
            listener.reset();
        }
        connections.drain(kDrainLimit);
    }
    published->withdraw();
    supervisor.stopOnShutdown();
}

} // namespace helper
