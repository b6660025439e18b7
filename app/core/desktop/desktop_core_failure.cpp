/*
 * Builds the lifecycle's exception. The constructor settles the identity fields from the session,
 * the lease and the given generation, takes the text out of the cause, and last writes all of it
 * into one message line, with null for what is absent.
 */
#include "app/core/desktop/desktop_core_failure.h"

namespace core {

namespace {

std::optional<std::string> textOf(std::exception_ptr cause)
{
    // Rethrowing a null exception_ptr is undefined, so it is ruled out before the rethrow that
    // reads the text.
    if (!cause)
        return std::nullopt;
    try {
        std::rethrow_exception(cause);
    } catch (const std::exception& error) {
        return std::string(error.what());
    } catch (...) {
        return std::string("unknown error");
    }
}

template <typename T>
std::string orNull(const std::optional<T>& value)
{
    if (!value)
        return "null";
    // Decided at compile time, since std::to_string has no overload for strings.
    if constexpr (std::is_same_v<T, std::string>)
        return *value;
    else
        return std::to_string(*value);
}

std::string describe(const std::string& code, DesktopCorePhase phase, std::int64_t revision,
                     const std::optional<std::string>& sessionId,
                     std::optional<CoreProcessOwner> owner, std::optional<std::int64_t> pid,
                     std::optional<std::int64_t> generation,
                     const std::optional<std::string>& cause)
{
    // With only a code, a phase and revision 3 the text is "DesktopCoreFailure(start_failed,
    // DesktopCorePhase.starting, revision: 3, session: null, owner: null, pid: null, generation:
    // null, cause: null)".
    return "DesktopCoreFailure(" + code + ", DesktopCorePhase." + desktopCorePhaseName(phase) +
           ", revision: " + std::to_string(revision) + ", session: " + orNull(sessionId) +
           ", owner: " +
           (owner ? std::string("CoreProcessOwner.") + coreProcessOwnerName(*owner) : "null") +
           ", pid: " + orNull(pid) + ", generation: " + orNull(generation) +
           ", cause: " + orNull(cause) + ")";
}

} // namespace

const char* desktopCorePhaseName(DesktopCorePhase phase)
{
    switch (phase) {
    case DesktopCorePhase::Idle:
        return "idle";
    case DesktopCorePhase::Starting:
        return "starting";
    case DesktopCorePhase::Running:
        return "running";
    case DesktopCorePhase::Stopping:
        return "stopping";
    case DesktopCorePhase::Failed:
        return "failed";
    case DesktopCorePhase::Closed:
        return "closed";
    }
    // Reached only by a value outside the enum.
    return "idle";
}

DesktopCoreFailure::DesktopCoreFailure(const records::CodeEntry& code, DesktopCorePhase phase,
                                       std::int64_t revision, const DesktopCoreSession* session,
                                       const CoreProcessLease* givenLease,
                                       std::optional<std::int64_t> connectionGeneration,
                                       std::exception_ptr cause)
    : CodedException(std::string(code.code), code, std::string(code.code), std::nullopt),
      m_phase(phase), m_revision(revision), m_cause(cause), m_causeText(textOf(cause))
{
    // The given lease counts only when there is no session or the session holds no lease.
    const CoreProcessLease* lease = session && session->lease ? session->lease.get() : givenLease;
    if (session)
        m_sessionId = session->sessionId;
    else if (lease)
        m_sessionId = lease->sessionId();
    if (lease) {
        m_owner = lease->owner();
        m_pid = lease->pid();
    }
    m_generation = connectionGeneration;
    if (!m_generation && session)
        m_generation = session->connectionGeneration;
    // The message needs fields that are settled only in this body, too late for the base's
    // constructor, so the runtime_error part is assigned anew.
    static_cast<std::runtime_error&>(*this) = std::runtime_error(describe(
        this->code(), m_phase, m_revision, m_sessionId, m_owner, m_pid, m_generation, m_causeText));
}

} // namespace core
