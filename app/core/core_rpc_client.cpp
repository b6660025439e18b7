#include "app/core/core_rpc_client.h"

#include "app/common/common_print.h"
#include "app/core/core_codes.h"
#include "app/core/core_event_manager.h"
#include "app/core/core_method_exception.h"
#include "app/core/desktop_core_transport_binding.h"
#include "app/core/tracker_infos.h"
#include "reactive/run_in_background.h"
#include "reactive/spawn.h"

#include <algorithm>

namespace core {

namespace {

constexpr reactive::Milliseconds kConnectionWait = std::chrono::seconds(10);
constexpr reactive::Milliseconds kLivenessGrace = std::chrono::seconds(30);

struct SpillRead {
    QString path;
    CoreMethod method;
    ResultReader reader;
};

struct SpilledReply {
    CoreMethodResponse response;
    ReadResult read;
};

// The spilled reply with its result read as the call asked: a spilled listing is larger still
// than one sent on the pipe.
SpilledReply readSpilled(const SpillRead& read)
{
    SpilledReply reply{
        CoreMethodResponse::fromJson(SpillFiles::readSpilledResponse(read.path, read.method)),
        nullptr};
    reply.response.file.reset();
    if (!reply.response.error && !reply.response.hasMalformedError)
        reply.read = CoreFrameReader::readResult(reply.response, read.reader);
    return reply;
}

std::any readConnectionList(records::Json result)
{
    return connectionListOf(std::move(result));
}

CoreMethodException closedError()
{
    return CoreMethodException(core::codes::kTransportDisconnected, "Core RPC client is closed");
}

// A transport failed with a call's own failure (a start that failed) passes it on as it is.
CoreMethodException callFailureOf(const TransportFailed& failed)
{
    if (failed.error) {
        try {
            std::rethrow_exception(failed.error);
        } catch (const CoreMethodException& error) {
            return error;
        } catch (...) {
        }
    }
    return CoreMethodException(core::codes::kTransportError, "Core transport failed",
                               records::Json(failed.text));
}

std::string timedOutText(CoreMethod method)
{
    return "Core method " + std::string(wireName(method)) + " timed out";
}

} // namespace

struct CoreRpcClient::Pending {
    std::int64_t serial = 0;
    std::string id;
    CoreMethod method;
    reactive::Milliseconds started;
    reactive::Milliseconds timeout;
    ResultReader reader;
    reactive::SharedCompleter<ReadResult> result;
    // Made only for a call that waits for the connection; released when the connection came,
    // or when the call ended while waiting for it.
    std::optional<reactive::SharedCompleter<bool>> connected;
    // Watched by the liveness timer once the request went out.
    bool sent = false;

    // How long the call may still wait for its reply: its time-out counts from the later of its
    // start and the last reply of any call, and never runs past its cap.
    [[nodiscard]] reactive::Milliseconds timeLeft(reactive::Milliseconds now,
                                                  reactive::Milliseconds lastActivity) const
    {
        const auto hardCap = std::min(timeout * 6, timeout + kLivenessGrace);
        const auto sinceStart = now - started;
        const auto idleLeft = timeout - std::min(now - lastActivity, sinceStart);
        return std::min(idleLeft, hardCap - sinceStart);
    }
};

CoreRpcClient::CoreRpcClient(DesktopCoreTransportBinding& binding, reactive::TimerService& timers,
                             SpillFiles spillFiles, CoreEventManager& events)
    : m_binding(binding), m_timers(timers), m_spillFiles(std::move(spillFiles)), m_events(events),
      m_lastActivity(timers.now()),
      m_reader([this](ReadFrame frame) { handleRead(std::move(frame)); })
{
    connect(&m_binding, &DesktopCoreTransportBinding::frame, this, &CoreRpcClient::handleFrame);
    connect(&m_binding, &DesktopCoreTransportBinding::transportEvent, this,
            &CoreRpcClient::handleTransportEvent);
}

CoreRpcClient::~CoreRpcClient()
{
    failAll(closedError());
}

QCoro::Task<records::Json> CoreRpcClient::invoke(CoreMethod method, records::Json arguments,
                                                 std::optional<reactive::Milliseconds> timeout)
{
    auto call = request(method, std::move(arguments), {}, timeout);
    const ReadResult read = co_await std::move(call);
    co_return std::any_cast<records::Json>(read->take());
}

QCoro::Task<std::vector<models::TrackerInfo>> CoreRpcClient::connectionList()
{
    auto call = request(CoreMethod::ConnectionList, {}, &readConnectionList, std::nullopt);
    const ReadResult read = co_await std::move(call);
    co_return std::any_cast<std::vector<models::TrackerInfo>>(read->take());
}

QCoro::Task<ReadResult> CoreRpcClient::request(CoreMethod method, records::Json arguments,
                                               ResultReader reader,
                                               std::optional<reactive::Milliseconds> timeout)
{
    if (m_closed)
        throw closedError();
    auto entry = std::make_shared<Pending>();
    entry->serial = ++m_nextId;
    entry->id = std::to_string(entry->serial);
    entry->method = method;
    entry->reader = std::move(reader);
    entry->started = m_timers.now();
    entry->timeout = timeout.value_or(kDefaultCoreCallTimeout);
    m_pending.emplace(entry->id, entry);
    const reactive::LifetimeToken::Watch lifetime = m_lifetime.watch();
    try {
        if (m_binding.state() != DesktopTransportState::Connected) {
            entry->connected.emplace();
            reactive::spawn(
                [](std::shared_ptr<Pending> waiting,
                   QCoro::Task<TransportConnected> wait) -> QCoro::Task<void> {
                    try {
                        co_await std::move(wait);
                        waiting->connected->complete(true);
                    } catch (...) {
                        waiting->connected->fail(std::current_exception());
                    }
                }(entry, m_binding.waitConnected(std::min(kConnectionWait, entry->timeout))),
                "Core connection wait");
            co_await *entry->connected;
            if (!lifetime.isAlive())
                throw closedError();
        }
        if (!entry->result.isCompleted()) {
            if (m_timers.now() - entry->started >= entry->timeout)
                throw CoreTimeoutException(timedOutText(method));
            const CoreMethodCall call{entry->id, method, std::move(arguments)};
            const std::string payload = call.toText();
            if (entry->reader)
                m_reader.expect(entry->id, entry->reader);
            m_binding.send(QByteArrayView(payload.data(), qsizetype(payload.size())));
            entry->sent = true;
            const auto now = m_timers.now();
            watchLiveness(now + entry->timeLeft(now, m_lastActivity));
        }
        co_return co_await entry->result;
    } catch (const CoreTimeoutException&) {
        if (!lifetime.isAlive())
            throw;
        const auto elapsed = m_timers.now() - entry->started;
        common::commonPrint().log(timedOutText(method) + " after " +
                                      std::to_string(elapsed.count()) + "ms",
                                  models::LogLevel::Warning);
        forget(entry->id, entry);
        throw;
    } catch (const CoreMethodException&) {
        if (lifetime.isAlive())
            forget(entry->id, entry);
        throw;
    } catch (const std::exception& error) {
        if (lifetime.isAlive())
            forget(entry->id, entry);
        throw CoreMethodException(core::codes::kTransportError,
                                  "Unable to send " + std::string(wireName(method)) + " to Core",
                                  records::Json(error.what()));
    }
}

// The timer is left running when its calls end: the next call is then almost always due later
// and leaves it as it is. Falling due with no call near its end, it only arms itself again.
void CoreRpcClient::watchLiveness(reactive::Milliseconds due)
{
    if (m_liveness.isPending() && m_livenessDue <= due)
        return;
    m_livenessDue = due;
    m_liveness = m_timers.schedule(std::max(due - m_timers.now(), reactive::Milliseconds(0)),
                                   [this] { checkLiveness(); });
}

void CoreRpcClient::checkLiveness()
{
    const auto now = m_timers.now();
    std::vector<std::shared_ptr<Pending>> expired;
    std::optional<reactive::Milliseconds> soonest;
    for (const auto& [id, entry] : m_pending) {
        if (!entry->sent || entry->result.isCompleted())
            continue;
        const auto left = entry->timeLeft(now, m_lastActivity);
        if (left <= reactive::Milliseconds(0))
            expired.push_back(entry);
        else
            soonest = std::min(soonest.value_or(left), left);
    }
    // Calls that run out together fail in the order they were made.
    std::sort(expired.begin(), expired.end(),
              [](const auto& a, const auto& b) { return a->serial < b->serial; });
    for (const auto& entry : expired)
        entry->result.fail(
            std::make_exception_ptr(CoreTimeoutException(timedOutText(entry->method))));
    if (soonest)
        watchLiveness(now + *soonest);
}

void CoreRpcClient::forget(const std::string& id, const std::shared_ptr<Pending>& entry)
{
    const auto found = m_pending.find(id);
    if (found != m_pending.end() && found->second == entry)
        m_pending.erase(found);
    entry->result.complete(nullptr);
    if (entry->reader)
        m_reader.forget(id);
}

void CoreRpcClient::handleFrame(const QByteArray& bytes)
{
    ++m_framesRead;
    m_reader.read(bytes);
}

void CoreRpcClient::handleRead(ReadFrame frame)
{
    ++m_framesHandled;
    if (!m_closed) {
        for (const std::string& line : frame.errors)
            common::commonPrint().log(line, models::LogLevel::Error);
        if (auto* deep = std::get_if<ReadFrame::TooDeep>(&frame.content))
            refuseDeepFrame(deep->shallow);
        else if (auto* call = std::get_if<ReadFrame::Call>(&frame.content))
            handleCall(std::move(*call));
        else if (auto* reply = std::get_if<ReadFrame::Reply>(&frame.content))
            handleResponse(std::move(reply->response), std::move(reply->read));
    }
    while (!m_heldEvents.empty() && m_heldEvents.front().first <= m_framesHandled) {
        const DesktopTransportEvent event = std::move(m_heldEvents.front().second);
        m_heldEvents.pop_front();
        applyTransportEvent(event);
    }
}

// A reply too deep to keep still fails its call at once, rather than by its time-out.
void CoreRpcClient::refuseDeepFrame(const records::Json& shallow)
{
    const std::string reason =
        "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    common::commonPrint().log("Failed to parse transport data: " + reason, models::LogLevel::Error);
    const auto id = shallow.find("id");
    if (shallow.contains("method") || id == shallow.end() || !id->is_string())
        return;
    CoreMethodResponse refused;
    refused.id = id->get<std::string>();
    refused.error =
        CoreMethodError{"invalid_response", "Core answered with " + reason, std::nullopt};
    handleResponse(std::move(refused));
}

void CoreRpcClient::handleCall(ReadFrame::Call call)
{
    if (call.method != CoreMethod::Message) {
        common::commonPrint().log("Unknown core callback method: " +
                                      std::string(wireName(call.method)),
                                  models::LogLevel::Warning);
        return;
    }
    for (models::CoreEvent& event : call.events)
        m_events.add(std::move(event));
}

namespace {

// read is the result as the worker already read it, if it did.
void settle(reactive::SharedCompleter<ReadResult>& result, CoreMethod method,
            const ResultReader& reader, CoreMethodResponse& response, ReadResult read)
{
    if (response.hasMalformedError)
        result.fail(std::make_exception_ptr(CoreMethodException(
            core::codes::kInvalidResponse,
            "Core answered " + std::string(wireName(method)) + " with a malformed error")));
    else if (response.error)
        result.fail(std::make_exception_ptr(
            CoreMethodException(codes::fromCore(response.error->code), response.error->message,
                                response.error->details)));
    else
        result.complete(read ? std::move(read) : CoreFrameReader::readResult(response, reader));
}

} // namespace

void CoreRpcClient::handleResponse(CoreMethodResponse response, ReadResult read)
{
    m_lastActivity = m_timers.now();
    std::shared_ptr<Pending> entry;
    if (response.id) {
        const auto found = m_pending.find(*response.id);
        if (found != m_pending.end()) {
            entry = found->second;
            m_pending.erase(found);
        }
    }
    if (entry && entry->reader)
        m_reader.forget(entry->id);
    if (!entry || entry->result.isCompleted()) {
        if (response.file)
            m_spillFiles.discard(records::Json(*response.file));
        m_spillFiles.discard(response.result);
        return;
    }
    if (!response.file) {
        settle(entry->result, entry->method, entry->reader, response, std::move(read));
        return;
    }
    reactive::spawn(resolveSpilled(entry, std::move(response)), "Resolve spilled core reply");
}

QCoro::Task<void> CoreRpcClient::resolveSpilled(std::shared_ptr<Pending> entry,
                                                CoreMethodResponse response)
{
    const QString path = QString::fromStdString(*response.file);
    CoreMethodResponse resolved;
    ReadResult read;
    if (!m_spillFiles.isSpillFile(path)) {
        resolved.error = CoreMethodError{"spill_error",
                                         "Core answered with a file outside its spill directory: " +
                                             path.toStdString(),
                                         std::nullopt};
    } else {
        try {
            SpillRead spill{path, entry->method, entry->reader};
            auto reading = reactive::runInBackground(&readSpilled, std::move(spill));
            SpilledReply reply = co_await std::move(reading);
            resolved = std::move(reply.response);
            read = std::move(reply.read);
        } catch (const std::exception& error) {
            resolved = CoreMethodResponse{};
            resolved.error = CoreMethodError{"spill_error", error.what(), std::nullopt};
        }
    }
    if (!entry->result.isCompleted())
        settle(entry->result, entry->method, entry->reader, resolved, std::move(read));
}

QCoro::Task<std::string> CoreRpcClient::readSpilledText(QString path)
{
    if (!m_spillFiles.isSpillFile(path))
        throw CoreMethodException(core::codes::kSpillError,
                                  "Core wrote a file outside its spill directory: " +
                                      path.toStdString());
    auto reading = reactive::runInBackground(&SpillFiles::readSpilledText, path);
    co_return co_await std::move(reading);
}

void CoreRpcClient::handleTransportEvent(const DesktopTransportEvent& event)
{
    if (m_framesHandled < m_framesRead)
        m_heldEvents.emplace_back(m_framesRead, event);
    else
        applyTransportEvent(event);
}

void CoreRpcClient::applyTransportEvent(const DesktopTransportEvent& event)
{
    if (std::holds_alternative<TransportDisconnected>(event))
        failAll(CoreMethodException(core::codes::kTransportDisconnected,
                                    "Core transport disconnected"));
    else if (const auto* failed = std::get_if<TransportFailed>(&event))
        failAll(callFailureOf(*failed));
}

void CoreRpcClient::failAll(const CoreMethodException& error)
{
    const auto pending = std::exchange(m_pending, {});
    for (const auto& [id, entry] : pending) {
        entry->result.fail(std::make_exception_ptr(error));
        if (entry->connected)
            entry->connected->complete(false);
        if (entry->reader)
            m_reader.forget(id);
    }
}

QCoro::Task<void> CoreRpcClient::close()
{
    if (!m_closed) {
        m_closed = true;
        failAll(closedError());
        m_binding.disconnect(this);
    }
    co_return;
}

} // namespace core
