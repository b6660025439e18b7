#include "helper/src/service/hub/core_address.h"

#include "helper/include/helper_wire.h"

#include <algorithm>

namespace helper {

namespace {

bool isLowerHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

} // namespace

bool isValidSessionId(std::string_view sessionId)
{
    return sessionId.size() == helper_wire::kSessionIdLength &&
           std::all_of(sessionId.begin(), sessionId.end(), isLowerHex);
}

bool isValidCoreAddress(std::string_view address)
{
    return address.starts_with(helper_wire::kCorePipePrefix) &&
           isValidSessionId(address.substr(helper_wire::kCorePipePrefix.size()));
}

} // namespace helper
