#include "app/core/helper_core_lease.h"

#include "app/common/common_print.h"
#include "app/core/helper_client.h"
#include "app/core/helper_exception.h"

namespace core {

HelperCoreLease::HelperCoreLease(std::string sessionId, std::int64_t pid, HelperClient& client,
                                 ProcessProbe processProbe)
    : m_sessionId(std::move(sessionId)), m_pid(pid), m_client(client),
      m_processProbe(std::move(processProbe))
{}

QCoro::Task<CoreProcessStopResult> HelperCoreLease::stop(reactive::Milliseconds)
{
    const auto self = shared_from_this();
    if (m_stop)
        co_return co_await m_stop->future();
    reactive::SharedCompleter<CoreProcessStopResult> memo;
    m_stop = memo;
    try {
        const CoreProcessStopResult result = co_await askHelper();
        memo.complete(result);
        co_return result;
    } catch (...) {
        m_stop.reset();
        memo.fail(std::current_exception());
        throw;
    }
}

QCoro::Task<CoreProcessStopResult> HelperCoreLease::askHelper()
{
    try {
        auto request = m_client.stopCore(m_sessionId);
        const HelperStopResponse reply = co_await std::move(request);
        co_return CoreProcessStopResult{reply.stopped, true};
    } catch (const HelperException& error) {
        if (error.code() != codes::kHelperTransportError.code || m_processProbe(m_pid))
            throw;
    }
    common::commonPrint().log("Helper is unreachable and Core " + std::to_string(m_pid) +
                                  " has already exited; session " + m_sessionId + " is released",
                              models::LogLevel::Warning);
    co_return CoreProcessStopResult{false, true};
}

} // namespace core
