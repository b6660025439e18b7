#include "app/manager/system_proxy_queue.h"

#include "app/common/common_print.h"
#include "app/common/network/loopback_probe.h"
#include "app/l10n/app_localizations.h"
#include "app/plugins/proxy/proxy.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"
#include "app/providers/dialogs_provider.h"

#include "reactive/container.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace manager {

namespace {

constexpr const char* kSystemProxyFailed = "update system proxy failed";

QStringList bypassListOf(const models::ProxyState& state)
{
    QStringList hosts;
    hosts.reserve(qsizetype(state.bassDomain.size()));
    for (const std::string& host : state.bassDomain)
        hosts.append(QString::fromStdString(host));
    return hosts;
}

} // namespace

SystemProxyQueue::SystemProxyQueue(reactive::Container& container, plugins::Proxy& proxy)
    : m_container(container), m_proxy(proxy)
{}

QCoro::Task<void> SystemProxyQueue::enqueue(std::function<QCoro::Task<void>()> task)
{
    std::function<QCoro::Task<void>()> guarded = [task = std::move(task)]() -> QCoro::Task<void> {
        try {
            co_await task();
        } catch (...) {
            common::commonPrint().log(std::string(kSystemProxyFailed) + ": " +
                                          presentation::describeError(std::current_exception()),
                                      models::LogLevel::Warning);
        }
    };
    co_await m_tasks.run(std::move(guarded));
}

QCoro::Task<void> SystemProxyQueue::update(models::ProxyState state)
{
    std::function<QCoro::Task<void>()> task = [this,
                                               state = std::move(state)]() -> QCoro::Task<void> {
        if (m_stopped)
            co_return;
        if (state.isStart && state.systemProxy)
            co_await apply(state);
        else
            co_await clear();
    };
    co_await enqueue(std::move(task));
}

QCoro::Task<void> SystemProxyQueue::stop()
{
    m_stopped = true;
    std::function<QCoro::Task<void>()> task = [this]() -> QCoro::Task<void> { co_await clear(); };
    co_await enqueue(std::move(task));
}

QCoro::Task<void> SystemProxyQueue::apply(models::ProxyState state)
{
    // A desktop pointed at a port nobody serves cuts every program off, so the port is tried
    // first; what this process set before is taken back, as it no longer leads to the core.
    const bool inRange = state.port > 0 && state.port <= 65535;
    auto probing = network::isLoopbackPortServed(inRange ? quint16(state.port) : 0);
    if (!co_await std::move(probing)) {
        common::commonPrint().log(std::string(kSystemProxyFailed) + ": nothing listens on port " +
                                      std::to_string(state.port),
                                  models::LogLevel::Warning);
        if (m_applied)
            co_await clear();
        reportUnservedPort(state.port);
        co_return;
    }
    m_applied = true;
    bool started = false;
    try {
        started = co_await m_proxy.startProxy(int(state.port), bypassListOf(state));
    } catch (...) {
        reportFailure(std::current_exception());
        throw;
    }
    if (!started) {
        common::commonPrint().log(kSystemProxyFailed, models::LogLevel::Warning);
        reportFailure(nullptr);
        co_return;
    }
    publish(providers::SystemProxyOutcome::Applied);
}

QCoro::Task<void> SystemProxyQueue::clear()
{
    if (!m_applied) {
        publish(providers::SystemProxyOutcome::Cleared);
        co_return;
    }
    bool stopped = false;
    try {
        stopped = co_await m_proxy.stopProxy();
    } catch (...) {
        reportFailure(std::current_exception());
        throw;
    }
    if (!stopped) {
        // Still marked as applied, so that the next clearing asks again.
        common::commonPrint().log(kSystemProxyFailed, models::LogLevel::Warning);
        reportFailure(nullptr);
        co_return;
    }
    m_applied = false;
    publish(providers::SystemProxyOutcome::Cleared);
}

void SystemProxyQueue::publish(providers::SystemProxyOutcome outcome)
{
    m_container.notifier(providers::systemProxyOutcomeProvider)->setState(outcome);
}

void SystemProxyQueue::reportFailure(std::exception_ptr error)
{
    const presentation::Dialogs& dialogs = providers::dialogsOf(m_container);
    const l10n::AppLocalizations& messages = dialogs.words();
    showFailure(error ? presentation::localizedErrorText(error, messages, dialogs.coreStart())
                      : messages.updateFailed());
}

void SystemProxyQueue::reportUnservedPort(std::int64_t port)
{
    showFailure(providers::dialogsOf(m_container).words().portNotServed(port));
}

void SystemProxyQueue::showFailure(const std::string& reason)
{
    publish(providers::SystemProxyOutcome::Failed);
    presentation::Dialogs& dialogs = providers::dialogsOf(m_container);
    const l10n::AppLocalizations& messages = dialogs.words();
    dialogs.showBanner(messages.failedItem(messages.systemProxy(), reason),
                       presentation::BannerLevel::Error);
}

} // namespace manager
