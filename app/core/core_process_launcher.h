#pragma once

#include <QCoroTask>

#include <memory>
#include <string>

namespace core {

class CoreProcessLease;

// Starts the core with the pipe address it connects back to and the session it belongs to.
class CoreProcessLauncher {
public:
    virtual ~CoreProcessLauncher() = default;

    virtual QCoro::Task<std::shared_ptr<CoreProcessLease>> launch(std::string address,
                                                                  std::string sessionId) = 0;
};

} // namespace core
