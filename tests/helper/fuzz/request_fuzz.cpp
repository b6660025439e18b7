// Feeds arbitrary bytes as a request (head, an empty line, then the body) through the guard and
// the routes: nothing may crash, and nothing may be answered as a server fault.
#include "helper/src/service/hub/core_supervisor.h"
#include "helper/src/service/hub/helper_log.h"
#include "helper/src/service/hub/helper_routes.h"
#include "helper/src/service/hub/request_head.h"
#include "tests/helper/fuzz/request_bytes.h"

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

helper::HelperRoutes& routes()
{
    static helper::HelperLog log;
    // No core lies beside this path, so no request can start one.
    static helper::CoreSupervisor supervisor(
        helper::CoreImage{[] { return std::filesystem::path("/nonexistent/OmbrelHelperService"); },
                          std::string(64, 'a')},
        "S-1-22-1-" + std::to_string(::geteuid()), log);
    static helper::HelperRoutes routes(supervisor, log);
    return routes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto bytes = helper_fuzz::splitRequestBytes({reinterpret_cast<const char*>(data), size});
    const auto head = helper::RequestHead::parse(bytes.head);
    if (!head)
        return 0;
    bool needsBody = false;
    auto reply = routes().answerHead(*head, needsBody);
    if (needsBody)
        reply = routes().answerBody(*head, bytes.body);
    if (reply.status < 200 || reply.status >= 500)
        std::abort();
    return 0;
}
