#include "app/xboard/services/update/update_response_sampler.h"

#include <algorithm>

namespace xbpanel {

UpdateResponseSampler::UpdateResponseSampler(Output output, std::function<void()> cancelSource,
                                             std::int64_t budget)
    : m_output(std::move(output)), m_cancelSource(std::move(cancelSource)), m_remaining(budget)
{}

void UpdateResponseSampler::onChunk(const QByteArray& chunk)
{
    if (m_done || chunk.isEmpty())
        return;
    const auto passed = std::min<std::int64_t>(chunk.size(), m_remaining);
    m_remaining -= passed;
    m_output.data(passed == chunk.size() ? chunk : chunk.first(passed));
    if (m_remaining == 0)
        finish(true);
}

void UpdateResponseSampler::onError(std::exception_ptr error)
{
    if (m_done)
        return;
    m_output.error(std::move(error));
    finish(true);
}

void UpdateResponseSampler::onEnd()
{
    finish(false);
}

void UpdateResponseSampler::cancel()
{
    m_done = true;
    cancelSource();
}

void UpdateResponseSampler::cancelSource()
{
    if (std::exchange(m_sourceCancelled, true) || !m_cancelSource)
        return;
    try {
        m_cancelSource();
    } catch (...) {
        // The transfer is being dropped anyway; its failure to stop tells nobody anything.
    }
}

void UpdateResponseSampler::finish(bool withCancellation)
{
    if (std::exchange(m_done, true))
        return;
    if (withCancellation)
        cancelSource();
    m_output.end();
}

} // namespace xbpanel
