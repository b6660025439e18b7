#include "helper/src/service/hub/request_rejection.h"

#include "helper/include/helper_wire.h"

namespace helper {

namespace {

HelperReply invalidRequest(int status, std::string_view message)
{
    return errorReply(status, helper_wire::kCodeInvalidRequest, message);
}

HelperReply closing(HelperReply reply)
{
    reply.closeConnection = true;
    return reply;
}

} // namespace

HelperReply rejectionReply(RequestRejection rejection)
{
    switch (rejection) {
    case RequestRejection::NotFound:
        return errorReply(404, helper_wire::kCodeNotFound, "Helper endpoint not found");
    case RequestRejection::ForbiddenClient:
        return closing(invalidRequest(403, "browser origins and non-local hosts are not allowed"));
    case RequestRejection::InvalidQuery: {
        auto reply = invalidRequest(400, "invalid ping query");
        reply.headers.emplace_back(helper_wire::kProtocolHeader, helper_wire::kProtocolVersion);
        return reply;
    }
    case RequestRejection::InvalidBody:
        return invalidRequest(400, "invalid JSON request body");
    case RequestRejection::BodyTooLarge:
        return closing(invalidRequest(413, "request body exceeds 4096 bytes"));
    case RequestRejection::LengthRequired:
        return invalidRequest(411, "request body length is required");
    case RequestRejection::InvalidHeader:
        return invalidRequest(400, "invalid request header");
    case RequestRejection::HeadTooLarge:
        return closing(invalidRequest(
            431, "request head exceeds 65536 bytes, 100 fields or 8192 bytes in a line"));
    case RequestRejection::MethodNotAllowed:
        return invalidRequest(405, "Helper endpoint does not accept this method");
    case RequestRejection::UnsupportedMediaType:
        return invalidRequest(415, "request body must be application/json");
    case RequestRejection::Other:
        break;
    }
    return errorReply(500, helper_wire::kCodeInternalError, "unhandled Helper request rejection");
}

} // namespace helper
