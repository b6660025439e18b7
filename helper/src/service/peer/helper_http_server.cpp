#include "helper/src/service/peer/helper_http_server.h"

#include "helper/include/helper_wire.h"
#include "helper/src/service/hub/helper_routes.h"
#include "helper/src/service/hub/request_guard.h"
#include "helper/src/service/hub/request_head.h"
#include "helper/src/service/hub/request_rejection.h"
#include "helper/src/service/peer/connection_pool.h"
#include "helper/src/service/peer/owner_key_check.h"
#include "helper/src/service/peer/reply_bytes.h"
#include "helper/src/service/peer/socket_stream.h"

#include <optional>

namespace helper {

namespace {

using Clock = SocketStream::Clock;

constexpr std::size_t kKeepAliveMaxCount = 5;
// From the moment a connection waits for a request until its head is whole; this also bounds
// how long a kept-alive connection may idle.
constexpr std::chrono::seconds kHeadDeadline(5);
constexpr std::chrono::seconds kBodyDeadline(10);
constexpr std::chrono::milliseconds kIdleCheckInterval(100);

// The connection a library callback belongs to: each connection is served on one thread.
struct ConnectionContext {
    SocketStream& stream;
    ConnectionSlot& slot;
    RequestHead head;
    bool closeAfterReply = false;
};

thread_local ConnectionContext* t_connection = nullptr;

void applyReply(const HelperReply& reply, httplib::Response& response)
{
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
    for (const auto& [name, value] : reply.headers)
        response.set_header(name, value);
    if (reply.closeConnection) {
        response.set_header("Connection", "close");
        t_connection->closeAfterReply = true;
    }
}

// Answers from the head alone where possible; true when a reply was written into `response`.
bool answerFromHead(HelperRoutes& routes, httplib::Response& response)
{
    auto& connection = *t_connection;
    bool needsBody = false;
    auto reply = routes.answerHead(connection.head, needsBody);
    if (needsBody)
        return false;
    applyReply(reply, response);
    return true;
}

// The library refused the request by itself (it wrote no body): what the helper says instead.
void replaceLibraryRefusal(httplib::Response& response)
{
    auto& connection = *t_connection;
    if (!response.body.empty())
        return;
    response.headers.clear();
    applyReply(rejectionReply(connection.stream.bodyReadFailed() ? RequestRejection::Other
                                                                 : RequestRejection::InvalidHeader),
               response);
    response.set_header("Connection", "close");
    connection.closeAfterReply = true;
}

std::optional<RequestRejection> headRefusal(SocketStream::HeadResult result)
{
    switch (result) {
    case SocketStream::HeadResult::TooLarge:
        return RequestRejection::HeadTooLarge;
    case SocketStream::HeadResult::Malformed:
        return RequestRejection::InvalidHeader;
    case SocketStream::HeadResult::Complete:
    case SocketStream::HeadResult::Ended:
        break;
    }
    return std::nullopt;
}

// Waits for the first byte of the next request, giving up early once the service stops.
bool awaitRequest(const SocketStream& stream, Clock::time_point deadline,
                  const std::atomic<bool>& stopping)
{
    while (!stopping) {
        const auto now = Clock::now();
        if (now >= deadline)
            return false;
        if (stream.waitReadable(std::min(deadline, now + kIdleCheckInterval)))
            return true;
    }
    return false;
}

} // namespace

HelperHttpServer::HelperHttpServer(HelperRoutes& routes, OwnerKeyCheck& ownerKey)
    : m_routes(routes), m_ownerKey(ownerKey)
{
    set_payload_max_length(helper_wire::kMaxBodyBytes);
    set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
        return answerFromHead(m_routes, response) ? HandlerResponse::Handled
                                                  : HandlerResponse::Unhandled;
    });
    // A client waiting for "100 Continue" gets the refusal instead, and never sends the body.
    set_expect_100_continue_handler([this](const httplib::Request&, httplib::Response& response) {
        return answerFromHead(m_routes, response) ? response.status : 100;
    });
    set_error_handler(HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
        replaceLibraryRefusal(response);
        return HandlerResponse::Handled;
    }));
    const auto answerBody = [this](const httplib::Request& request, httplib::Response& response) {
        applyReply(m_routes.answerBody(t_connection->head, request.body), response);
    };
    Post(R"(/(start|stop)/?)", answerBody);
}

void HelperHttpServer::serveConnection(NativeSocket socket, Clock::time_point arrived,
                                       ConnectionSlot& slot, const std::atomic<bool>& stopping)
{
    SocketStream stream(socket);
    ConnectionContext connection{stream, slot, {}, false};
    t_connection = &connection;
    for (std::size_t served = 0; served < kKeepAliveMaxCount; ++served) {
        // The first head has been awaited since the connection arrived, however late its thread
        // started; the pool counts its wait from then as well.
        if (served > 0)
            slot.setPhase(ConnectionPhase::AwaitingHead);
        const auto headDeadline = (served == 0 ? arrived : Clock::now()) + kHeadDeadline;
        if (!awaitRequest(stream, headDeadline, stopping))
            break;
        const auto result = stream.readHead(headDeadline);
        if (result == SocketStream::HeadResult::Ended)
            break;
        std::optional<RequestHead> head;
        if (result == SocketStream::HeadResult::Complete)
            head = RequestHead::parse(stream.rawHead());
        if (!head) {
            const auto refusal = headRefusal(result).value_or(RequestRejection::InvalidHeader);
            (void)stream.writeAll(closingReplyBytes(rejectionReply(refusal)));
            break;
        }
        // A refusal of the guard is answered (it tells a page nothing); anything else from a
        // caller without the key is not.
        if (!guardRequest(*head)) {
            if (!m_ownerKey.admit(*head))
                break;
            slot.setPhase(ConnectionPhase::Serving);
        }
        connection.head = std::move(*head);
        connection.closeAfterReply = false;
        stream.setBodyDeadline(Clock::now() + kBodyDeadline);
        bool closedByClient = false;
        const bool last = served + 1 == kKeepAliveMaxCount || stopping;
        if (!process_request(stream, last, closedByClient, nullptr) || closedByClient ||
            connection.closeAfterReply || last)
            break;
    }
    t_connection = nullptr;
}

} // namespace helper
