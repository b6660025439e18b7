// Feeds arbitrary bytes as one whole connection, cut into chunks of arbitrary sizes, through the
// helper's connection serving: head reading and its bounds, the library's parsing, the routes
// and the replies. Nothing may crash or hang, whatever the bytes and however they are cut.
// The first byte of the input seeds the chunk sizes; the rest is the connection.
#include "helper/src/service/hub/core_supervisor.h"
#include "helper/src/service/hub/helper_log.h"
#include "helper/src/service/hub/helper_routes.h"
#include "helper/src/service/peer/connection_pool.h"
#include "helper/src/service/peer/helper_http_server.h"
#include "helper/src/service/peer/owner_key_check.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

struct Server {
    helper::HelperLog log;
    // No core lies beside this path, so no request can start one.
    helper::CoreSupervisor supervisor{
        helper::CoreImage{[] { return std::filesystem::path("/nonexistent/OmbrelHelperService"); },
                          std::string(64, 'a')},
        "S-1-22-1-" + std::to_string(::geteuid()), log};
    helper::HelperRoutes routes{supervisor, log};
    helper::OwnerKeyCheck ownerKey{std::string(64, 'b'), log};
    helper::HelperHttpServer http{routes, ownerKey};
};

struct IgnoredSlot final : helper::ConnectionSlot {
    void setPhase(helper::ConnectionPhase) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Server server;
    if (size == 0)
        return 0;
    std::minstd_rand chunks(data[0]);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return 0;
    std::thread client([&] {
        for (std::size_t sent = 0; sent < bytes.size();) {
            const std::size_t chunk =
                std::min<std::size_t>(1 + chunks() % 512, bytes.size() - sent);
            const ssize_t count = ::send(ends[1], bytes.data() + sent, chunk, MSG_NOSIGNAL);
            if (count <= 0)
                break;
            sent += static_cast<std::size_t>(count);
        }
        ::shutdown(ends[1], SHUT_WR);
        char reply[4096];
        while (::recv(ends[1], reply, sizeof reply, 0) > 0) {
        }
    });
    IgnoredSlot slot;
    const std::atomic<bool> stopping{false};
    server.http.serveConnection(ends[0], std::chrono::steady_clock::now(), slot, stopping);
    ::shutdown(ends[0], SHUT_RDWR);
    client.join();
    ::close(ends[0]);
    ::close(ends[1]);
    return 0;
}
