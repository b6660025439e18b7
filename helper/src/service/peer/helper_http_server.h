#pragma once

#include "helper/src/platform/native_handle.h"

#include <httplib.h>

#include <atomic>
#include <chrono>

namespace helper {

class ConnectionSlot;
class HelperRoutes;
class OwnerKeyCheck;

// The server library's request parsing and reply writing, fed one admitted connection at a time
// by the helper's own listener. The helper reads and judges every head first, within its bounds
// and deadline; every request goes through the helper's routes, and the library's own routing
// only reads the bodies of start and stop.
class HelperHttpServer final : private httplib::Server {
public:
    HelperHttpServer(HelperRoutes& routes, OwnerKeyCheck& ownerKey);

    // Serves the connection, which arrived at `arrived`, until the client closes it, a head or
    // body misses its deadline, a reply closes it or `stopping` is set between requests. A
    // request that passes the Origin and Host guard but lacks the owner's key ends the
    // connection without a reply, as a foreign caller's does. The caller closes the socket.
    void serveConnection(NativeSocket socket, std::chrono::steady_clock::time_point arrived,
                         ConnectionSlot& slot, const std::atomic<bool>& stopping);

private:
    HelperRoutes& m_routes;
    OwnerKeyCheck& m_ownerKey;
};

} // namespace helper
