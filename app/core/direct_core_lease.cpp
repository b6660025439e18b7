#include "app/core/direct_core_lease.h"

#include <QProcess>

#include <QCoroProcess>

namespace core {

DirectCoreLease::DirectCoreLease(std::string sessionId, std::unique_ptr<QProcess> process)
    : m_sessionId(std::move(sessionId)), m_process(std::move(process)),
      m_pid(m_process->processId())
{}

// QProcess's own destructor ends a process still running and reaps it.
DirectCoreLease::~DirectCoreLease() = default;

QCoro::Task<CoreProcessStopResult> DirectCoreLease::stop(reactive::Milliseconds limit)
{
    const auto self = shared_from_this();
    if (m_stop)
        co_return co_await m_stop->future();
    reactive::SharedCompleter<CoreProcessStopResult> memo;
    m_stop = memo;
    try {
        const CoreProcessStopResult result = co_await terminate(limit);
        if (!result.confirmed)
            m_stop.reset();
        memo.complete(result);
        co_return result;
    } catch (...) {
        memo.fail(std::current_exception());
        throw;
    }
}

QCoro::Task<CoreProcessStopResult> DirectCoreLease::terminate(reactive::Milliseconds limit)
{
    if (m_process->state() == QProcess::NotRunning)
        co_return CoreProcessStopResult{false, true};
    m_process->kill();
    const bool exited = co_await qCoro(m_process.get()).waitForFinished(limit);
    co_return CoreProcessStopResult{true, exited || m_process->state() == QProcess::NotRunning};
}

} // namespace core
