#pragma once

#include "app/core/core_process_lease.h"
#include "reactive/shared_completer.h"

#include <memory>
#include <optional>

class QProcess;

namespace core {

// A core the application started itself. Stopping ends the process at once and waits for its
// exit; an exit that did not come in time is not remembered, so the next stop tries again.
class DirectCoreLease final : public CoreProcessLease,
                              public std::enable_shared_from_this<DirectCoreLease> {
public:
    DirectCoreLease(std::string sessionId, std::unique_ptr<QProcess> process);
    ~DirectCoreLease() override;

    [[nodiscard]] const std::string& sessionId() const override { return m_sessionId; }
    [[nodiscard]] std::int64_t pid() const override { return m_pid; }
    [[nodiscard]] CoreProcessOwner owner() const override { return CoreProcessOwner::Direct; }
    QCoro::Task<CoreProcessStopResult> stop(reactive::Milliseconds limit) override;

private:
    QCoro::Task<CoreProcessStopResult> terminate(reactive::Milliseconds limit);

    std::string m_sessionId;
    std::unique_ptr<QProcess> m_process;
    std::int64_t m_pid;
    std::optional<reactive::SharedCompleter<CoreProcessStopResult>> m_stop;
};

} // namespace core
