/*
 * Sends a damage report to the installed sink, or to standard error when none is set, unless the
 * reporting thread is inside a quiet region. One mutex guards the sink for all threads; the quiet
 * depth is per thread and needs no lock.
 */
#include "app/models/record/damage_log.h"

#include <iostream>
#include <memory>
#include <mutex>

namespace records {
namespace {

thread_local int t_quietDepth = 0;

std::mutex& sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const LogSink>& installedSink()
{
    static std::shared_ptr<const LogSink> sink;
    return sink;
}

void writeToStandardError(std::string_view message)
{
    std::cerr << "[APP] " << message << '\n';
}

} // namespace

void setLogSink(LogSink sink)
{
    auto shared = sink ? std::make_shared<const LogSink>(std::move(sink)) : nullptr;
    const std::lock_guard lock(sinkMutex());
    installedSink() = std::move(shared);
}

void warnDamaged(std::string_view message)
{
    if (t_quietDepth > 0)
        return;
    std::shared_ptr<const LogSink> sink;
    {
        // Only the pointer is copied under the lock. The copy keeps the sink alive if another
        // thread replaces it, and a sink that itself reports damage cannot deadlock here.
        const std::lock_guard lock(sinkMutex());
        sink = installedSink();
    }
    if (sink)
        (*sink)(LogSeverity::Warning, message);
    else
        writeToStandardError(message);
}

int damageWarningDepth()
{
    return t_quietDepth;
}

QuietDamageWarnings::QuietDamageWarnings()
{
    ++t_quietDepth;
}

QuietDamageWarnings::~QuietDamageWarnings()
{
    --t_quietDepth;
}

} // namespace records
