#include "helper/src/service/hub/helper_routes.h"

#include "helper/include/helper_wire.h"
#include "helper/src/platform/core_file.h"
#include "helper/src/service/hub/core_supervisor.h"
#include "helper/src/service/hub/helper_log.h"
#include "helper/src/service/hub/request_guard.h"
#include "helper/src/service/hub/request_head.h"
#include "helper/src/service/hub/request_input.h"
#include "helper/src/service/hub/request_rejection.h"

#include <array>

namespace helper {

namespace {

enum class Route { Ping, Start, Stop, Logs };

struct RouteEntry {
    Route route;
    std::string_view path;
    std::string_view method;
};

constexpr std::array<RouteEntry, 4> kRoutes = {{
    {Route::Ping, helper_wire::kPingPath, "GET"},
    {Route::Start, helper_wire::kStartPath, "POST"},
    {Route::Stop, helper_wire::kStopPath, "POST"},
    {Route::Logs, helper_wire::kLogsPath, "GET"},
}};

// Paths are compared raw, with case and without decoding; one trailing slash is allowed.
const RouteEntry* findRoute(std::string_view path)
{
    if (path.size() > 1 && path.ends_with('/'))
        path.remove_suffix(1);
    for (const auto& entry : kRoutes) {
        if (path == entry.path)
            return &entry;
    }
    return nullptr;
}

bool declaresBody(const RequestHead& head)
{
    const auto length = head.field("Content-Length");
    return head.hasField("Transfer-Encoding") || (length && length != "0");
}

HelperReply withProtocolHeader(HelperReply reply)
{
    reply.headers.emplace_back(helper_wire::kProtocolHeader, helper_wire::kProtocolVersion);
    return reply;
}

// The head checks of start and stop, in the order their refusals take precedence.
std::optional<RequestRejection> checkBodyHead(const RequestHead& head)
{
    const auto length = head.field("Content-Length");
    if (head.hasField("Transfer-Encoding") || !length)
        return RequestRejection::LengthRequired;
    const auto declared = parseContentLength(*length);
    if (!declared)
        return RequestRejection::LengthRequired;
    if (*declared > helper_wire::kMaxBodyBytes)
        return RequestRejection::BodyTooLarge;
    const auto contentType = head.field("Content-Type");
    if (contentType && !isJsonMediaType(*contentType))
        return RequestRejection::UnsupportedMediaType;
    return std::nullopt;
}

} // namespace

HelperRoutes::HelperRoutes(CoreSupervisor& supervisor, HelperLog& log)
    : m_supervisor(supervisor), m_log(log)
{}

HelperReply HelperRoutes::answerHead(const RequestHead& head, bool& needsBody)
{
    auto reply = routeHead(head, needsBody);
    if (!needsBody && declaresBody(head))
        reply.closeConnection = true;
    return reply;
}

HelperReply HelperRoutes::routeHead(const RequestHead& head, bool& needsBody)
{
    needsBody = false;
    if (const auto rejection = guardRequest(head))
        return rejectionReply(*rejection);
    const RouteEntry* entry = findRoute(head.path());
    if (entry == nullptr)
        return rejectionReply(RequestRejection::NotFound);
    if (head.method != entry->method)
        return rejectionReply(RequestRejection::MethodNotAllowed);

    switch (entry->route) {
    case Route::Ping:
        return ping(head);
    case Route::Logs:
        return logs();
    case Route::Start:
    case Route::Stop:
        break;
    }
    if (const auto rejection = checkBodyHead(head))
        return rejectionReply(*rejection);
    needsBody = true;
    return {};
}

HelperReply HelperRoutes::answerBody(const RequestHead& head, std::string_view body)
{
    const RouteEntry* entry = findRoute(head.path());
    try {
        if (entry != nullptr && entry->route == Route::Start) {
            const auto params = decodeStartParams(body);
            if (!params)
                return rejectionReply(RequestRejection::InvalidBody);
            return m_supervisor.handleStart(params->address, params->sessionId);
        }
        const auto params = decodeStopParams(body);
        if (!params)
            return rejectionReply(RequestRejection::InvalidBody);
        return m_supervisor.handleStop(params->sessionId);
    } catch (const std::exception& error) {
        const bool start = entry != nullptr && entry->route == Route::Start;
        return errorReply(
            500, helper_wire::kCodeInternalError,
            std::string(start ? "Core start task failed: " : "Core stop task failed: ") +
                error.what());
    }
}

HelperReply HelperRoutes::ping(const RequestHead& head)
{
    const auto digest = decodePingQuery(head.query());
    if (!digest)
        return rejectionReply(RequestRejection::InvalidQuery);

    const auto& image = m_supervisor.image();
    if (*digest != image.expectedSha256) {
        m_log.push("Helper ping rejected a Core SHA256 mismatch");
        return withProtocolHeader(
            errorReply(409, helper_wire::kCodeCoreSha256Mismatch, "Core SHA256 mismatch"));
    }
    try {
        // Opening proves the core exists, is readable and nobody holds it for writing; a core
        // in a place others can change is not ready, so the application starts it itself.
        (void)m_supervisor.openCore(image.corePath(), CoreSupervisor::DigestCheck::Skip);
        return withProtocolHeader(textReply(200, image.helperExecutable().string()));
    } catch (const std::exception& error) {
        m_log.push(std::string("Helper ping failed: ") + error.what());
        return withProtocolHeader(textReply(409, error.what()));
    }
}

HelperReply HelperRoutes::logs() const
{
    const auto lines = m_log.snapshot();
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += lines[i];
    }
    auto reply = textReply(200, std::move(text));
    reply.headers.emplace_back("Cache-Control", "no-store");
    return reply;
}

} // namespace helper
