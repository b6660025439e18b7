#include "helper/src/service/hub/helper_reply.h"

#include "helper/include/helper_wire.h"

#include <nlohmann/json.hpp>

namespace helper {

namespace {

HelperReply jsonReply(int status, const nlohmann::ordered_json& body)
{
    // Texts may carry paths that are not valid UTF-8; they are replaced, never a reason to fail.
    return {status,
            "application/json",
            body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
            {},
            false};
}

} // namespace

std::optional<std::string> HelperReply::header(std::string_view name) const
{
    for (const auto& [key, value] : headers) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

HelperReply errorReply(int status, std::string_view code, std::string_view message,
                       std::optional<std::int32_t> osError)
{
    nlohmann::ordered_json body;
    body[helper_wire::kCodeKey] = code;
    body[helper_wire::kMessageKey] = message;
    if (osError)
        body[helper_wire::kDetailsKey][helper_wire::kOsErrorKey] = *osError;
    return jsonReply(status, body);
}

HelperReply startReply(std::string_view sessionId, std::uint32_t pid)
{
    nlohmann::ordered_json body;
    body[helper_wire::kSessionIdKey] = sessionId;
    body[helper_wire::kPidKey] = pid;
    return jsonReply(200, body);
}

HelperReply stopReply(int status, std::string_view sessionId, bool stopped,
                      std::optional<std::string_view> reason)
{
    nlohmann::ordered_json body;
    body[helper_wire::kSessionIdKey] = sessionId;
    body[helper_wire::kStoppedKey] = stopped;
    if (reason)
        body[helper_wire::kReasonKey] = *reason;
    return jsonReply(status, body);
}

HelperReply textReply(int status, std::string body)
{
    return {status, "text/plain; charset=utf-8", std::move(body), {}, false};
}

} // namespace helper
