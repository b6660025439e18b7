#include "helper/src/service/peer/caller_check.h"

#include "helper/src/platform/caller_identity.h"
#include "helper/src/service/hub/helper_log.h"
#include "helper/src/service/hub/request_head.h"

namespace helper {

CallerCheck::CallerCheck(std::string ownerSid, HelperLog& log)
    : m_ownerSid(std::move(ownerSid)), m_log(log)
{}

bool CallerCheck::admit(NativeSocket socket)
{
    const auto clientSid = connectionClientSid(socket);
    if (clientSid && equalsIgnoringAsciiCase(*clientSid, m_ownerSid))
        return true;
    if (!m_refusedBefore.exchange(true))
        m_log.push("Helper refused a connection from an account other than its owner");
    return false;
}

} // namespace helper
