#include "standin/core/core_session.h"

#include "app/core/pipe_address.h"
#include "app/core/pipe_write.h"
#include "standin/core/core_error.h"
#include "standin/core/fault_switches.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUuid>

#include <cstdio>
#include <cstdlib>

#ifdef __linux__
#include <csignal>
#include <sys/prctl.h>
#endif

namespace standin {

namespace {

using Json = nlohmann::ordered_json;

using faults::isOn;
using faults::number;

constexpr char kConnectFromChild[] = "OMBREL_STANDIN_CONNECT_FROM_CHILD";
constexpr char kDieWithParent[] = "OMBREL_STANDIN_DIE_WITH_PARENT";

// Whether a container in payload opens at least limit levels deep. Brackets inside strings do
// not count; text the parser would refuse may answer either way, as the parser refuses it
// before it reaches anything deeper.
bool nestsAtLeast(const QByteArray& payload, std::size_t limit)
{
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : payload) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth >= limit)
                return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

// Parses a frame, leaving out every container nested deeper than the pipe allows; the
// parser keeps its own stack, so only the tree built from it could overflow ours. A call that
// cannot be too deep skips the parser's callback, which costs it more than a call's own work.
Json parseToDepth(const QByteArray& payload, bool& tooDeep)
{
    if (!nestsAtLeast(payload, core::kMaxJsonDepth))
        return Json::parse(payload.constData(), payload.constData() + payload.size());
    const Json::parser_callback_t bound = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && std::size_t(depth) >= core::kMaxJsonDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    return Json::parse(payload.constData(), payload.constData() + payload.size(), bound);
}

} // namespace

CoreSession::CoreSession(QString pipeAddress)
    : m_pipeAddress(std::move(pipeAddress)),
      m_logs(SyntheticLogs::rateFromEnvironment(), [this](const LogLine& line) {
          // Like the core's own lines, only while the application follows the log.
          if (m_methods.isLogging())
              queueEvent({{"type", "log"},
                          {"data",
                           {{"LogLevel", line.level.toStdString()},
                            {"Payload", line.payload.toStdString()}}}});
      })
{
    connect(&m_socket, &QLocalSocket::readyRead, this, &CoreSession::readFrames);
    connect(&m_socket, &QLocalSocket::disconnected, qApp, &QCoreApplication::quit);
    connect(&m_socket, &QLocalSocket::errorOccurred, this, [](QLocalSocket::LocalSocketError) {
        std::fputs("core: pipe failed\n", stderr);
        QCoreApplication::exit(1);
    });
    connect(&m_methods, &CoreMethods::coreEvent, this, &CoreSession::queueEvent);
    m_eventTimer.setSingleShot(true);
    m_eventTimer.setInterval(20);
    connect(&m_eventTimer, &QTimer::timeout, this, &CoreSession::flushEvents);
    m_trafficTimer.setInterval(1000);
    connect(&m_trafficTimer, &QTimer::timeout, this, [this] {
        Json deltas = m_methods.proxy().takeTrafficDeltas();
        if (!deltas.empty())
            queueEvent({{"type", "requestTraffic"}, {"data", std::move(deltas)}});
    });
    // Only open connections move bytes that are reported, so the tick runs while there are any
    // and an idle core does not wake.
    connect(&m_methods.proxy(), &MixedProxy::opened, this, [this] {
        if (!m_trafficTimer.isActive())
            m_trafficTimer.start();
    });
    connect(&m_methods.proxy(), &MixedProxy::allClosed, &m_trafficTimer, &QTimer::stop);
}

void CoreSession::start()
{
#ifdef __linux__
    if (isOn(kDieWithParent))
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    faults::applyToProcess();
    if (isOn("OMBREL_STANDIN_NO_CONNECT"))
        return;
    if (isOn(kConnectFromChild))
        return startConnectingChild();
    QTimer::singleShot(number("OMBREL_STANDIN_CONNECT_DELAY_MS", 0), this,
                       [this] { m_socket.connectToServer(core::localSocketPath(m_pipeAddress)); });
}

// The application sees a peer whose process id is not the one it launched.
void CoreSession::startConnectingChild()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QString::fromLatin1(kConnectFromChild));
    environment.insert(QString::fromLatin1(kDieWithParent), QStringLiteral("1"));
    m_child = std::make_unique<QProcess>();
    m_child->setProcessEnvironment(environment);
    m_child->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(m_child.get(), &QProcess::finished, qApp,
            [](int exitCode) { QCoreApplication::exit(exitCode); });
    m_child->start(QCoreApplication::applicationFilePath(), {m_pipeAddress});
}

void CoreSession::readFrames()
{
    m_reader.readAvailable(m_socket);
    while (auto payload = m_reader.next())
        handleFrame(*payload);
    if (m_reader.isOversized())
        m_socket.abort();
}

void CoreSession::handleFrame(const QByteArray& payload)
{
    bool tooDeep = false;
    Json call;
    try {
        call = parseToDepth(payload, tooDeep);
    } catch (const Json::exception&) {
        std::fputs("core: unreadable request\n", stderr);
        return;
    }
    if (!call.is_object())
        return;
    const auto methodField = call.find("method");
    if (methodField == call.end() || !methodField->is_string())
        return;
    const std::string& method = methodField->get_ref<const std::string&>();
    const Json id = call.value("id", Json());
    if (tooDeep) {
        return answer(id, CoreError("invalid_arguments", "arguments nested deeper than " +
                                                             std::to_string(core::kMaxJsonDepth) +
                                                             " levels"));
    }
    if (method == m_faults.dropMethod)
        return;
    if (method == m_faults.badErrorMethod)
        return sendReply({{"id", id}, {"result", nullptr}, {"error", "broken"}});
    if (method == m_faults.hugeFrameMethod)
        return sendHugeFrame();
    if (method == m_faults.deepReplyMethod)
        return sendDeepReply(id);
    if (auto result = faults::forcedResult(m_faults.forcedResult, method))
        return answer(id, std::move(*result));
    if (const auto& forced = m_faults.forcedError; forced && forced->method == method)
        return answer(id, CoreError(forced->code, forced->message, faults::errorDetails()));
    static const Json kNoArguments;
    const auto arguments = call.find("arguments");
    m_methods.handle(method, arguments != call.end() ? *arguments : kNoArguments,
                     [this, id](CoreMethods::Outcome outcome) {
                         const int delay = m_faults.replyDelayMs;
                         if (delay == 0)
                             return answer(id, std::move(outcome));
                         QTimer::singleShot(delay, this, [this, id, outcome = std::move(outcome)] {
                             answer(id, outcome);
                         });
                     });
    if (method == "core.init") {
        m_logs.start();
        for (int index = 0; index < number("OMBREL_STANDIN_EVENT_FLOOD", 0); ++index)
            queueEvent(
                {{"type", "log"},
                 {"data", {{"LogLevel", "info"}, {"Payload", "flood " + std::to_string(index)}}}});
    }
}

void CoreSession::answer(const Json& id, CoreMethods::Outcome outcome)
{
    if (auto* error = std::get_if<CoreError>(&outcome)) {
        sendReply({{"id", id},
                   {"result", nullptr},
                   {"error",
                    {{"code", error->code()},
                     {"message", std::string(error->what())},
                     {"details", error->details()}}}});
    } else {
        // The text of {"id": id, "result": result}, written without building that object.
        sendReply(id,
                  R"({"id":)" + id.dump() + R"(,"result":)" + std::get<Json>(outcome).dump() + '}');
    }
    if (m_faults.duplicate)
        sendReply({{"id", id}, {"result", nullptr}});
    if (m_faults.exitAfter > 0 && ++m_calls >= m_faults.exitAfter) {
        m_socket.flush();
        std::exit(number("OMBREL_STANDIN_EXIT_CODE", 0));
    }
}

void CoreSession::sendReply(const Json& reply)
{
    sendReply(reply.at("id"), reply.dump());
}

void CoreSession::sendReply(const Json& id, std::string text)
{
    if (m_faults.invalidFrame)
        sendFrame(QByteArray("{\"id\":\"\xff\"}"));
    if (qsizetype(text.size()) > m_faults.spillBytes && !m_methods.homeDir().isEmpty()) {
        const QByteArray forcedPath = faults::text("OMBREL_STANDIN_SPILL_PATH");
        const QString path = forcedPath.isEmpty() ? m_methods.spillPath(QStringLiteral(".json"))
                                                  : QString::fromLocal8Bit(forcedPath);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly) &&
            file.write(text.data(), qint64(text.size())) == qint64(text.size())) {
            file.close();
            text = Json{{"id", id}, {"result", nullptr}, {"file", path.toStdString()}}.dump();
        }
    }
    sendFrame(QByteArrayView(text.data(), qsizetype(text.size())));
}

void CoreSession::sendFrame(QByteArrayView payload)
{
    if (m_socket.state() == QLocalSocket::ConnectedState)
        core::writeFrame(m_socket, payload);
}

// A length just over the limit, then a little of the promised payload: the application must
// drop the connection instead of waiting for (or allocating) the rest.
void CoreSession::sendHugeFrame()
{
    const std::uint32_t size = core::kMaxFrameBytes + 1;
    QByteArray head;
    for (int shift = 24; shift >= 0; shift -= 8)
        head.append(static_cast<char>((size >> shift) & 0xff));
    if (m_socket.state() == QLocalSocket::ConnectedState)
        m_socket.write(head + QByteArray(4096, '{'));
}

// A result nested far deeper than the pipe allows, written as text: building it as a tree
// would take the recursion the limit guards against.
void CoreSession::sendDeepReply(const Json& id)
{
    constexpr qsizetype kLevels = 50'000;
    const std::string head = Json{{"id", id}}.dump();
    sendFrame(QByteArray::fromStdString(head.substr(0, head.size() - 1)) +
              ",\"result\":" + QByteArray(kLevels, '[') + QByteArray(kLevels, ']') + '}');
}

void CoreSession::queueEvent(Json event)
{
    m_events.push_back(std::move(event));
    if (!m_eventTimer.isActive())
        m_eventTimer.start();
}

void CoreSession::flushEvents()
{
    if (m_events.empty())
        return;
    const Json call = {{"method", "message"},
                       {"arguments", std::exchange(m_events, Json::array())}};
    const std::string text = call.dump();
    sendFrame(QByteArrayView(text.data(), qsizetype(text.size())));
}

} // namespace standin
