#include "helper/src/service/peer/helper_http_server.h"

#include "helper/include/helper_wire.h"
#include "helper/src/service/hub/helper_routes.h"
#include "helper/src/service/hub/request_head.h"
#include "helper/src/service/hub/request_rejection.h"
#include "helper/src/service/peer/socket_stream.h"

#include <optional>

namespace helper {

namespace {

constexpr std::size_t kKeepAliveMaxCount = 5;
constexpr std::chrono::seconds kKeepAliveTimeout(5);
constexpr std::chrono::milliseconds kIdleCheckInterval(100);

// The connection a library callback belongs to: each connection is served on one thread.
struct ConnectionContext {
    SocketStream& stream;
    std::optional<RequestHead> head;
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
    connection.head = RequestHead::parse(connection.stream.rawHead());
    if (!connection.head) {
        auto reply = rejectionReply(RequestRejection::InvalidHeader);
        reply.closeConnection = true;
        applyReply(reply, response);
        return true;
    }
    bool needsBody = false;
    auto reply = routes.answerHead(*connection.head, needsBody);
    if (needsBody)
        return false;
    applyReply(reply, response);
    return true;
}

} // namespace

HelperHttpServer::HelperHttpServer(HelperRoutes& routes) : m_routes(routes)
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
    const auto answerBody = [this](const httplib::Request& request, httplib::Response& response) {
        applyReply(m_routes.answerBody(*t_connection->head, request.body), response);
    };
    Post(R"(/(start|stop)/?)", answerBody);
}

void HelperHttpServer::serveConnection(NativeSocket socket, const std::atomic<bool>& stopping)
{
    SocketStream stream(socket);
    ConnectionContext connection{stream, std::nullopt, false};
    t_connection = &connection;
    for (std::size_t served = 0; served < kKeepAliveMaxCount; ++served) {
        bool readable = false;
        for (auto waited = std::chrono::milliseconds(0); waited < kKeepAliveTimeout && !stopping;
             waited += kIdleCheckInterval) {
            readable = stream.waitReadable(kIdleCheckInterval);
            if (readable)
                break;
        }
        if (!readable)
            break;
        stream.beginRequest();
        connection.head.reset();
        connection.closeAfterReply = false;
        bool closedByClient = false;
        const bool last = served + 1 == kKeepAliveMaxCount || stopping;
        if (!process_request(stream, last, closedByClient, nullptr) || closedByClient ||
            connection.closeAfterReply || last)
            break;
    }
    t_connection = nullptr;
}

} // namespace helper
