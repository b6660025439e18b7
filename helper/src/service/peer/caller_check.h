#pragma once

#include "helper/src/platform/native_handle.h"

#include <atomic>
#include <string>

namespace helper {

class HelperLog;

// Admits a connection only when the process at its client end runs as the owner account. The
// first refusal of the service's life is logged; later ones are not, so a hostile local account
// cannot flood the log.
class CallerCheck final {
public:
    CallerCheck(std::string ownerSid, HelperLog& log);

    [[nodiscard]] bool admit(NativeSocket socket);

private:
    std::string m_ownerSid;
    HelperLog& m_log;
    std::atomic<bool> m_refusedBefore{false};
};

} // namespace helper
