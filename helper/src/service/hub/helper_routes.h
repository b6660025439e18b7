#pragma once

#include "helper/src/service/hub/helper_reply.h"

#include <optional>
#include <string_view>

namespace helper {

class CoreSupervisor;
class HelperLog;
struct RequestHead;

// The helper API: the guard, the four routes and the one mapping of every refusal to a reply.
// It is split at the body: everything is decided from the request head except the records of
// start and stop, so a body is read only once the head has passed every check.
class HelperRoutes final {
public:
    HelperRoutes(CoreSupervisor& supervisor, HelperLog& log);

    // The reply to a request decided from its head, or nothing when its body must be read and
    // handed to answerBody(). A reply to a request that declared a body closes the connection,
    // since the body is left unread.
    [[nodiscard]] HelperReply answerHead(const RequestHead& head, bool& needsBody);
    // The reply to a start or stop request whose head passed answerHead().
    [[nodiscard]] HelperReply answerBody(const RequestHead& head, std::string_view body);

private:
    [[nodiscard]] HelperReply routeHead(const RequestHead& head, bool& needsBody);
    [[nodiscard]] HelperReply ping(const RequestHead& head);
    [[nodiscard]] HelperReply logs() const;

    CoreSupervisor& m_supervisor;
    HelperLog& m_log;
};

} // namespace helper
