#pragma once

#include "helper/src/service/hub/helper_reply.h"

namespace helper {

// Why a request got no answer from a route. Each kind maps to exactly one reply.
enum class RequestRejection {
    NotFound,
    ForbiddenClient,
    InvalidQuery,
    InvalidBody,
    BodyTooLarge,
    LengthRequired,
    InvalidHeader,
    HeadTooLarge,
    MethodNotAllowed,
    UnsupportedMediaType,
    Other,
};

[[nodiscard]] HelperReply rejectionReply(RequestRejection rejection);

} // namespace helper
