#include "helper/src/service/peer/reply_bytes.h"

#include "helper/src/service/hub/helper_reply.h"

namespace helper {

namespace {

const char* reasonPhrase(int status)
{
    switch (status) {
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    default:
        return "Error";
    }
}

} // namespace

std::string closingReplyBytes(const HelperReply& reply)
{
    std::string bytes = "HTTP/1.1 " + std::to_string(reply.status) + " " +
                        reasonPhrase(reply.status) + "\r\nContent-Type: " + reply.contentType +
                        "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        bytes += name + ": " + value + "\r\n";
    return bytes + "Connection: close\r\n\r\n" + reply.body;
}

} // namespace helper
