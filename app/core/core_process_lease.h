#pragma once

#include "reactive/timer_service.h"

#include <QCoroTask>

#include <cstdint>
#include <string>

namespace core {

// Who started the core process and so who must stop it.
enum class CoreProcessOwner { Helper, Direct };

[[nodiscard]] inline const char* coreProcessOwnerName(CoreProcessOwner owner)
{
    return owner == CoreProcessOwner::Helper ? "helper" : "direct";
}

struct CoreProcessStopResult {
    // The process was told to stop (for the helper: its reply's "stopped").
    bool stopped = false;
    // The process is known to have exited.
    bool confirmed = false;
};

// A started core process. Stopping again while a stop runs, or after it settled, gives the
// same result, except that a lease may drop a result it could not stand by so that the next
// stop tries again.
class CoreProcessLease {
public:
    virtual ~CoreProcessLease() = default;

    [[nodiscard]] virtual const std::string& sessionId() const = 0;
    [[nodiscard]] virtual std::int64_t pid() const = 0;
    [[nodiscard]] virtual CoreProcessOwner owner() const = 0;
    virtual QCoro::Task<CoreProcessStopResult> stop(reactive::Milliseconds limit) = 0;
};

} // namespace core
