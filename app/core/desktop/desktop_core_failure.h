#pragma once

#include "app/core/core_codes.h"
#include "app/models/record/coded_exception.h"

#include "app/core/core_process_lease.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace core {

enum class DesktopCorePhase { Idle, Starting, Running, Stopping, Failed, Closed };

[[nodiscard]] const char* desktopCorePhaseName(DesktopCorePhase phase);

struct DesktopCoreSession {
    std::string sessionId;
    std::shared_ptr<CoreProcessLease> lease;
    // The transport's number of the pipe connection the core made.
    std::int64_t connectionGeneration = 0;
};

// What the lifecycle publishes: the phase, and the session while running.
struct DesktopCoreState {
    DesktopCorePhase phase = DesktopCorePhase::Idle;
    std::optional<DesktopCoreSession> session;
};

// The lifecycle's error: a code of core::codes ("start_failed", "unexpected_disconnect", ...), the
// phase and request revision it belongs to, the session's identity and the cause.
class DesktopCoreFailure final : public records::CodedException {
public:
    // The session's identity wins over the lease's, and a given generation over the session's.
    DesktopCoreFailure(const records::CodeEntry& code, DesktopCorePhase phase,
                       std::int64_t revision, const DesktopCoreSession* session = nullptr,
                       const CoreProcessLease* lease = nullptr,
                       std::optional<std::int64_t> connectionGeneration = std::nullopt,
                       std::exception_ptr cause = nullptr);

    [[nodiscard]] DesktopCorePhase phase() const { return m_phase; }
    [[nodiscard]] std::int64_t revision() const { return m_revision; }
    [[nodiscard]] const std::optional<std::string>& sessionId() const { return m_sessionId; }
    [[nodiscard]] std::optional<CoreProcessOwner> processOwner() const { return m_owner; }
    [[nodiscard]] std::optional<std::int64_t> pid() const { return m_pid; }
    [[nodiscard]] std::optional<std::int64_t> connectionGeneration() const { return m_generation; }
    [[nodiscard]] std::exception_ptr cause() const { return m_cause; }
    // The cause's text, or none without a cause.
    [[nodiscard]] const std::optional<std::string>& causeText() const { return m_causeText; }

private:
    DesktopCorePhase m_phase;
    std::int64_t m_revision;
    std::optional<std::string> m_sessionId;
    std::optional<CoreProcessOwner> m_owner;
    std::optional<std::int64_t> m_pid;
    std::optional<std::int64_t> m_generation;
    std::exception_ptr m_cause;
    std::optional<std::string> m_causeText;
};

} // namespace core
