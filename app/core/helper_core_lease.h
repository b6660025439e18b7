#pragma once

#include "app/core/core_process_lease.h"
#include "reactive/shared_completer.h"

#include <functional>
#include <memory>
#include <optional>

namespace core {

class HelperClient;

// A core the helper service started; stopping it asks the helper. When the helper cannot be
// reached, a core that is gone anyway counts as stopped.
class HelperCoreLease final : public CoreProcessLease,
                              public std::enable_shared_from_this<HelperCoreLease> {
public:
    using ProcessProbe = std::function<bool(std::int64_t)>;

    HelperCoreLease(std::string sessionId, std::int64_t pid, HelperClient& client,
                    ProcessProbe processProbe);

    [[nodiscard]] const std::string& sessionId() const override { return m_sessionId; }
    [[nodiscard]] std::int64_t pid() const override { return m_pid; }
    [[nodiscard]] CoreProcessOwner owner() const override { return CoreProcessOwner::Helper; }
    // The helper's reply has its own time limit; a failed stop is not remembered.
    QCoro::Task<CoreProcessStopResult> stop(reactive::Milliseconds limit) override;

private:
    QCoro::Task<CoreProcessStopResult> askHelper();

    std::string m_sessionId;
    std::int64_t m_pid;
    HelperClient& m_client;
    ProcessProbe m_processProbe;
    std::optional<reactive::SharedCompleter<CoreProcessStopResult>> m_stop;
};

} // namespace core
