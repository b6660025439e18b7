/*
 * Gates crash reports between the application and the client behind SentryBootstrapRuntime. The
 * static calls look up the installed gateway, which forwards events and breadcrumbs only while the
 * running flag is set. Starting and consent changes are steps on one serial queue, so they do not
 * overlap, and they share the State through a shared pointer that may outlive the gateway. Tags
 * are recorded even while reporting is off and replayed at a start. The error chain can be
 * installed only once a start has succeeded, and shutting down takes it off again.
 */
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"

#include "app/common/build_identity.h"
#include "app/common/installation.h"
#include "app/xboard/services/crash_reports/sentry_errors.h"
#include "app/xboard/services/crash_reports/xboard_module_error.h"
#include "reactive/failure_report.h"
#include "reactive/shared_completer.h"
#include "reactive/stack_trace.h"
#include "xboard_sdk/core/async/serial_queue.h"
#include "xboard_sdk/core/logging/log_redaction.h"
#include "xboard_sdk/core/models/sdk_business_rejection.h"

#include <QDateTime>
#include <QDebug>
#include <QString>

#include <algorithm>
#include <stdexcept>

namespace xbpanel {
namespace {

// Redaction comes before the cut: cutting first could leave half a secret that redaction no longer
// recognises. The limit counts UTF-16 units, not bytes.
std::string clean(const std::string& text)
{
    const QString redacted = QString::fromStdString(xboard::redactSecrets(text));
    return redacted.left(qsizetype(xboard::kMaxLoggedBodyLength)).toStdString();
}

std::optional<std::string> cleanIfAny(const std::optional<std::string>& text)
{
    return text ? std::optional(clean(*text)) : std::nullopt;
}

// The head is completed before the queue gets it, so the first step has nothing to wait for.
reactive::SharedCompleter<void> completedHead()
{
    reactive::SharedCompleter<void> head;
    head.complete();
    return head;
}

// Reporting never reaches its caller: what the client throws is dropped with a log line.
void detached(const char* step, const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        qDebug().noquote() << "[Sentry]" << step << "dropped:" << error.what();
    } catch (...) {
        qDebug().noquote() << "[Sentry]" << step << "dropped an unknown error";
    }
}

SentryBootstrap* installedGateway()
{
    return common::Installation<SentryBootstrap>::current();
}

// Reports each unawaited failure, then hands it to the sink that was in place before. Its type
// tells a chain already installed from one installed by anybody else.
struct ChainedFailureSink {
    reactive::FailureSink previous;

    void operator()(const reactive::Failure& failure) const
    {
        // A failure may carry only text; wrapping it in a runtime_error lets reportedErrorOf treat
        // both forms alike, here with the type "Exception".
        std::exception_ptr error = failure.exception
                                       ? failure.exception
                                       : std::make_exception_ptr(std::runtime_error(failure.error));
        SentryBootstrap::captureSwallowed(error, failure.trace);
        if (previous)
            previous(failure);
    }
};

// Restores the earlier sink only when the chain is the sink in place; one installed on top by
// other code stays. The local copy keeps the chain's target readable while the installed sink is
// replaced.
void unchainFailureSink()
{
    const reactive::FailureSink current = reactive::failureSink();
    if (const auto* chained = current.target<ChainedFailureSink>())
        reactive::setFailureSink(chained->previous);
}

} // namespace

struct SentryBootstrap::State {
    explicit State(std::unique_ptr<SentryBootstrapRuntime> client) : runtime(std::move(client)) {}

    std::unique_ptr<SentryBootstrapRuntime> runtime;
    std::vector<std::pair<std::string, std::string>> tags;
    xboard::SerialQueue queue{completedHead()};
    // Set by the first startFromConfig and never cleared, which is what makes the start happen
    // once.
    std::optional<reactive::SharedCompleter<void>> start;
    // The gate for events, breadcrumbs and live tags. It can drop before the client closes, so it
    // says nothing about whether the client is still open.
    bool running = false;
    // True from an init attempt, even a failed one, until a close succeeds.
    bool initialised = false;
    // Never cleared: from then on configure and changeOptOut refuse at once.
    bool restartRequired = false;
    bool userOptOut = false;
    std::optional<SentryOptions> configuration;
    std::optional<StartupPreferenceRead> startupRead;
};

namespace {

using StatePtr = std::shared_ptr<SentryBootstrap::State>;

// Clears the running flag and unchains the sink before the first suspension, so nothing is
// reported while the client closes. A client that was never initialised needs no close, which
// makes the call harmless on a fresh state.
QCoro::Task<void> shutDown(StatePtr state)
{
    state->running = false;
    unchainFailureSink();
    if (!state->initialised)
        co_return;
    bool closed = true;
    try {
        co_await state->runtime->close();
    } catch (const std::exception& error) {
        qDebug().noquote() << "[Sentry] close failed:" << error.what();
        closed = false;
    }
    if (!closed) {
        state->restartRequired = true;
        throw SentryRestartRequiredException();
    }
    state->initialised = false;
}

// Does nothing when the client already runs or when there is no configuration, as in a build
// without a DSN. A client initialised but not running has been stopped without a completed close,
// and starting over it is refused.
QCoro::Task<void> startClient(StatePtr state)
{
    if (state->initialised) {
        if (state->running)
            co_return;
        throw SentryStateError("Sentry shutdown did not complete; retry or restart.");
    }
    if (!state->configuration)
        co_return;
    // The outcome leaves the handler as a flag because C++ forbids co_await inside a catch block,
    // and the cleanup below has to await.
    bool started = true;
    try {
        co_await state->runtime->init(*state->configuration);
    } catch (const std::exception& error) {
        qDebug().noquote() << "[Sentry] init failed:" << error.what();
        started = false;
    }
    if (!started) {
        state->running = false;
        // Marked initialised despite the failure, since shutDown would otherwise return early and
        // leave a half-started client unclosed.
        state->initialised = true;
        if (state->runtime->requiresRestartAfterClose())
            state->restartRequired = true;
        co_await shutDown(state);
        throw SentryRestartRequiredException();
    }
    state->initialised = true;
    // Replays tags recorded before or during init. Nothing suspends between this loop and setting
    // the running flag, so no tag can slip in between and be missed.
    for (const auto& [key, value] : state->tags)
        detached("setTag", [&] { state->runtime->setTag(key, value); });
    state->running = true;
}

QCoro::Task<void> configure(StatePtr state, std::optional<SentryOptions> configuration, bool optOut)
{
    if (state->restartRequired)
        throw SentryRestartRequiredException();
    co_await shutDown(state);
    state->userOptOut = optOut;
    state->configuration = std::move(configuration);
    if (!optOut)
        co_await startClient(state);
}

// Re-applying the value in force only brings the client in line with it. A real change always ends
// in the restart exception: with userOptOut true, passing false stores false, starts nothing and
// throws.
QCoro::Task<void> changeOptOut(StatePtr state, bool optOut)
{
    if (state->restartRequired)
        throw SentryRestartRequiredException();
    const bool changed = optOut != state->userOptOut;
    state->userOptOut = optOut;
    if (!changed) {
        if (optOut)
            co_await shutDown(state);
        else
            co_await startClient(state);
        co_return;
    }
    // The client cannot start again once closed, so any real change waits for a restart.
    state->restartRequired = true;
    co_await shutDown(state);
    throw SentryRestartRequiredException();
}

// Reads the consent outside the queue, then queues the configuration. A failed read does not stop
// the start-up; it is kept in the record and counts as an opt-out.
QCoro::Task<void> startOnce(StatePtr state, SentryBootstrap::ConsentReader readConsent,
                            std::optional<SentryOptions> configuration, SharePreference share)
{
    StartupPreferenceRead read;
    try {
        read.value = co_await readConsent();
    } catch (...) {
        read.error = std::current_exception();
        read.stackTrace = reactive::StackTrace::capture().text();
    }
    // Only an explicit true opts in: false, no value and a failed read all give optOut true.
    const bool optOut = read.value != std::optional(true);
    // Stored before the queued step runs, so the read can be taken even if the client then fails
    // to start.
    if (share == SharePreference::Yes)
        state->startupRead = read;
    // The lambda is not a coroutine itself: it copies its captures into configure's parameters, so
    // the running task does not depend on the lambda staying alive.
    std::function<QCoro::Task<void>()> step = [state, configuration, optOut] {
        return configure(state, configuration, optOut);
    };
    co_await state->queue.run<void>(std::move(step));
}

} // namespace

SentryBootstrap::SentryBootstrap(std::unique_ptr<SentryBootstrapRuntime> runtime)
    : m_state(std::make_shared<State>(std::move(runtime)))
{}

SentryBootstrap::~SentryBootstrap() = default;

QCoro::Task<void> SentryBootstrap::startFromConfig(XboardConfig config, ConsentReader readConsent,
                                                   SharePreference share)
{
    // Recorded before the start so that startClient's replay includes them; a later call records
    // them again even though it only joins the first start.
    recordTag("flavor.id", config.flavorId);
    recordTag("bootstrap.stage", "early_startup");
    std::optional<SentryOptions> options;
    // Without a DSN the options stay empty, and the start completes having read the consent but
    // started no client.
    if (config.hasCrashReportDsn()) {
        options = SentryOptions{
            .dsn = QString::fromStdString(config.crashReportDsn).trimmed().toStdString(),
            .release = sentryReleaseOf(config.flavorId),
            .environment = config.flavorId.empty() ? std::nullopt : std::optional(config.flavorId),
        };
    }
    if (!m_state->start)
        m_state->start = reactive::SharedCompleter<void>::start(
            startOnce(m_state, std::move(readConsent), std::move(options), share));
    const reactive::SharedCompleter<void> start = *m_state->start;
    std::exception_ptr failure;
    try {
        co_await start;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        reportXboardModuleError("Sentry early startup failed", failure,
                                reactive::StackTrace::capture().text());
}

// An ordinary function, not a coroutine: the flag drops during the call itself, before the queue
// reaches the step and whether or not the task is awaited.
QCoro::Task<void> SentryBootstrap::setUserOptOut(bool optOut)
{
    // Re-applying an opt-in must leave the flag alone: with userOptOut false and optOut false,
    // clearing it would make startClient see an initialised client that is not running and throw.
    if (optOut || optOut != m_state->userOptOut)
        m_state->running = false;
    std::function<QCoro::Task<void>()> step = [state = m_state, optOut] {
        return changeOptOut(state, optOut);
    };
    return m_state->queue.run<void>(std::move(step));
}

std::optional<StartupPreferenceRead> SentryBootstrap::takeStartupPreferenceRead()
{
    return std::exchange(m_state->startupRead, std::nullopt);
}

bool SentryBootstrap::isRunning() const
{
    return m_state->running;
}

bool SentryBootstrap::restartRequired() const
{
    return m_state->restartRequired;
}

const std::vector<std::pair<std::string, std::string>>& SentryBootstrap::tags() const
{
    return m_state->tags;
}

std::optional<std::string> SentryBootstrap::tag(const std::string& key) const
{
    for (const auto& [name, value] : m_state->tags)
        if (name == key)
            return value;
    return std::nullopt;
}

// Overwrites a known key in place, so its position in the order stays. While reporting is off the
// client is not told; the replay at the next start does that.
void SentryBootstrap::recordTag(const std::string& key, const std::string& value)
{
    auto& tags = m_state->tags;
    const auto existing =
        std::find_if(tags.begin(), tags.end(), [&](const auto& tag) { return tag.first == key; });
    if (existing == tags.end())
        tags.emplace_back(key, value);
    else
        existing->second = value;
    if (m_state->running)
        detached("setTag", [&] { m_state->runtime->setTag(key, value); });
}

void SentryBootstrap::capture(SentryEvent event)
{
    if (!m_state->running)
        return;
    if (event.error)
        event.error->value = clean(event.error->value);
    event.message = cleanIfAny(event.message);
    event.where = cleanIfAny(event.where);
    // The lambda may capture by reference because detached runs it before returning.
    detached("capture", [&] { m_state->runtime->capture(std::move(event)); });
}

void SentryBootstrap::addBreadcrumb(SentryBreadcrumb breadcrumb)
{
    if (!m_state->running)
        return;
    detached("addBreadcrumb", [&] { m_state->runtime->addBreadcrumb(std::move(breadcrumb)); });
}

void SentryBootstrap::setTag(const std::string& key, const std::string& value)
{
    if (SentryBootstrap* gateway = installedGateway())
        gateway->recordTag(key, value);
}

void SentryBootstrap::captureSwallowed(std::exception_ptr error,
                                       std::optional<std::string> stackTrace,
                                       std::optional<std::string> where)
{
    SentryBootstrap* gateway = installedGateway();
    if (!gateway || !gateway->isRunning())
        return;
    // A missing trace becomes an empty string, which the HTTP runtime leaves out of its document.
    gateway->capture({.error = reportedErrorOf(error),
                      .stackTrace = stackTrace.value_or(std::string()),
                      .message = std::nullopt,
                      .level = SentryLevel::Error,
                      .where = std::move(where)});
}

void SentryBootstrap::captureLog(const std::string& level, const std::string& message,
                                 std::optional<std::string> error,
                                 std::optional<std::string> stackTrace)
{
    SentryBootstrap* gateway = installedGateway();
    const std::optional<SentryLevel> reported = records::tryFromWire<SentryLevel>(level);
    // The comparison relies on the enum's order from Debug up to Fatal: "info" parses but ranks
    // below Warning and is dropped, and an unknown word does not parse at all. Whether reporting
    // runs is left to capture.
    if (!gateway || !reported || *reported < SentryLevel::Warning)
        return;
    SentryEvent event{
        .stackTrace = stackTrace.value_or(std::string()), .message = message, .level = *reported};
    if (error)
        event.error = ReportedError{"Error", *error};
    gateway->capture(std::move(event));
}

// Texts are cleaned here because addBreadcrumb forwards what it is given unchanged; a new text
// field needs the same treatment at this point.
void SentryBootstrap::addBusinessRejectionBreadcrumb(const xboard::SdkBusinessRejection& rejection)
{
    SentryBootstrap* gateway = installedGateway();
    if (!gateway || !gateway->isRunning())
        return;
    SentryBreadcrumb breadcrumb{
        .message = clean(rejection.message),
        .category = "sdk.http.business_rejection",
        .type = "http",
        .level = SentryLevel::Info,
        .timestamp = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString(),
        .data = {{"reason", clean(rejection.reason)},
                 {"method", rejection.method},
                 {"path", clean(rejection.path)},
                 {"status_code", rejection.statusCode},
                 {"response", xboard::bodyForLog(rejection.response)}},
    };
    gateway->addBreadcrumb(std::move(breadcrumb));
}

void SentryBootstrap::installErrorChain()
{
    const SentryBootstrap* gateway = installedGateway();
    if (!gateway || !gateway->isRunning())
        return;
    reactive::FailureSink current = reactive::failureSink();
    // Wrapping a chain that is already in place would report each failure twice.
    if (current.target<ChainedFailureSink>())
        return;
    reactive::setFailureSink(ChainedFailureSink{std::move(current)});
}

bool SentryBootstrap::isRestartRequired()
{
    const SentryBootstrap* gateway = installedGateway();
    return gateway && gateway->restartRequired();
}

std::string sentryReleaseOf(const std::string& flavorId)
{
    return flavorId + "@" + common::appVersion() + "+" + std::to_string(common::appBuildNumber());
}

// A coded exception is reported under its code as the type. A runtime_error("x") gives "Exception"
// with "x", and a thrown int gives "Error" with "unknown error". Null is handled first because
// rethrowing a null pointer is undefined.
ReportedError reportedErrorOf(std::exception_ptr error)
{
    if (!error)
        return {"Error", "unknown error"};
    try {
        std::rethrow_exception(error);
    } catch (const records::CodedException& coded) {
        return {coded.code(), clean(coded.message())};
    } catch (const std::exception& other) {
        return {"Exception", clean(std::string(other.what()))};
    } catch (...) {
        return {"Error", "unknown error"};
    }
}

} // namespace xbpanel
