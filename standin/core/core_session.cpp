#include "standin/core/core_session.h"

#include "standin/core/core_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUuid>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace standin {

namespace {

using Json = nlohmann::ordered_json;

// Fault switches, all read from the environment:
//   OMBREL_STANDIN_CONNECT_DELAY_MS  connect only after this many milliseconds
//   OMBREL_STANDIN_NO_CONNECT        never connect
//   OMBREL_STANDIN_DROP_METHOD       never answer this method
//   OMBREL_STANDIN_REPLY_DELAY_MS    answer every call this much later
//   OMBREL_STANDIN_DUPLICATE         answer every call twice
//   OMBREL_STANDIN_ERROR             "method=code[=message]": answer method with that error
//   OMBREL_STANDIN_BAD_ERROR         answer this method with a text "error"
//   OMBREL_STANDIN_INVALID_FRAME     send a frame of invalid UTF-8 before every reply
//   OMBREL_STANDIN_SPILL_BYTES       spill replies larger than this (default 4 MiB)
//   OMBREL_STANDIN_SPILL_PATH        write spilled replies to this path instead
//   OMBREL_STANDIN_EVENT_FLOOD       send this many log events after core.init
//   OMBREL_STANDIN_EXIT_AFTER        exit after answering this many calls
//   OMBREL_STANDIN_EXIT_CODE         the exit status for the above (default 0)
//   OMBREL_STANDIN_IGNORE_SIGTERM    ignore SIGTERM
//   OMBREL_STANDIN_STDERR            write this line on standard error at start
QByteArray fault(const char* name)
{
    return qgetenv(name);
}

int faultNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = fault(name).toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

CoreSession::CoreSession(QString pipeAddress) : m_pipeAddress(std::move(pipeAddress))
{
    connect(&m_socket, &QLocalSocket::readyRead, this, &CoreSession::readFrames);
    connect(&m_socket, &QLocalSocket::disconnected, qApp, &QCoreApplication::quit);
    connect(&m_socket, &QLocalSocket::errorOccurred, this, [](QLocalSocket::LocalSocketError) {
        std::fputs("core: pipe failed\n", stderr);
        QCoreApplication::exit(1);
    });
    connect(&m_methods, &CoreMethods::event, this, &CoreSession::queueEvent);
    m_eventTimer.setSingleShot(true);
    m_eventTimer.setInterval(20);
    connect(&m_eventTimer, &QTimer::timeout, this, &CoreSession::flushEvents);
    m_trafficTimer.setInterval(1000);
    connect(&m_trafficTimer, &QTimer::timeout, this, [this] {
        Json deltas = m_methods.proxy().takeTrafficDeltas();
        if (!deltas.empty())
            queueEvent({{"type", "requestTraffic"}, {"data", std::move(deltas)}});
    });
}

void CoreSession::start()
{
    if (!fault("OMBREL_STANDIN_IGNORE_SIGTERM").isEmpty())
        std::signal(SIGTERM, SIG_IGN);
    if (const QByteArray line = fault("OMBREL_STANDIN_STDERR"); !line.isEmpty()) {
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        std::fputc('\n', stderr);
    }
    if (!fault("OMBREL_STANDIN_NO_CONNECT").isEmpty())
        return;
    QTimer::singleShot(faultNumber("OMBREL_STANDIN_CONNECT_DELAY_MS", 0), this, [this] {
        m_socket.connectToServer(core::localSocketPath(m_pipeAddress));
        m_trafficTimer.start();
    });
}

void CoreSession::readFrames()
{
    m_reader.append(m_socket.readAll());
    while (auto payload = m_reader.next())
        handleFrame(*payload);
    if (m_reader.isOversized())
        m_socket.abort();
}

void CoreSession::handleFrame(const QByteArray& payload)
{
    Json call;
    try {
        call = Json::parse(payload.toStdString());
    } catch (const Json::exception&) {
        std::fputs("core: unreadable request\n", stderr);
        return;
    }
    if (!call.is_object() || !call.contains("method") || !call["method"].is_string())
        return;
    const std::string method = call["method"].get<std::string>();
    const Json id = call.value("id", Json());
    if (method == fault("OMBREL_STANDIN_DROP_METHOD").toStdString())
        return;
    if (method == fault("OMBREL_STANDIN_BAD_ERROR").toStdString())
        return sendReply({{"id", id}, {"result", nullptr}, {"error", "broken"}});
    const QList<QByteArray> forced = fault("OMBREL_STANDIN_ERROR").split('=');
    if (forced.size() >= 2 && forced.at(0).toStdString() == method) {
        const std::string message =
            forced.size() >= 3 ? forced.at(2).toStdString() : "forced by the test";
        return answer(id, method, CoreError(forced.at(1).toStdString(), message));
    }
    const Json arguments = call.value("arguments", Json());
    m_methods.handle(method, arguments, [this, id, method](CoreMethods::Outcome outcome) {
        const int delay = faultNumber("OMBREL_STANDIN_REPLY_DELAY_MS", 0);
        if (delay == 0)
            return answer(id, method, std::move(outcome));
        QTimer::singleShot(delay, this, [this, id, method, outcome = std::move(outcome)] {
            answer(id, method, outcome);
        });
    });
    if (method == "core.init") {
        for (int index = 0; index < faultNumber("OMBREL_STANDIN_EVENT_FLOOD", 0); ++index)
            queueEvent(
                {{"type", "log"},
                 {"data", {{"LogLevel", "info"}, {"Payload", "flood " + std::to_string(index)}}}});
    }
}

void CoreSession::answer(const Json& id, const std::string& method, CoreMethods::Outcome outcome)
{
    Json reply = {{"id", id}, {"result", nullptr}};
    if (auto* error = std::get_if<CoreError>(&outcome))
        reply["error"] = {{"code", error->code()},
                          {"message", std::string(error->what())},
                          {"details", error->details()}};
    else
        reply["result"] = std::get<Json>(std::move(outcome));
    sendReply(std::move(reply));
    if (!fault("OMBREL_STANDIN_DUPLICATE").isEmpty())
        sendReply({{"id", id}, {"result", nullptr}});
    const int exitAfter = faultNumber("OMBREL_STANDIN_EXIT_AFTER", 0);
    if (exitAfter > 0 && ++m_calls >= exitAfter) {
        m_socket.flush();
        std::exit(faultNumber("OMBREL_STANDIN_EXIT_CODE", 0));
    }
    (void)method;
}

void CoreSession::sendReply(Json reply)
{
    if (!fault("OMBREL_STANDIN_INVALID_FRAME").isEmpty())
        sendFrame(QByteArray("{\"id\":\"\xff\"}"));
    std::string text = reply.dump();
    const int threshold = faultNumber("OMBREL_STANDIN_SPILL_BYTES", 4 * 1024 * 1024);
    if (qsizetype(text.size()) > threshold && !m_methods.homeDir().isEmpty()) {
        const QByteArray forcedPath = fault("OMBREL_STANDIN_SPILL_PATH");
        const QString path = forcedPath.isEmpty()
                                 ? QDir(m_methods.homeDir())
                                       .filePath(QStringLiteral("responses/") +
                                                 QUuid::createUuid().toString(QUuid::Id128) +
                                                 QStringLiteral(".json"))
                                 : QString::fromLocal8Bit(forcedPath);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly) &&
            file.write(text.data(), qint64(text.size())) == qint64(text.size())) {
            file.close();
            text =
                Json{{"id", reply["id"]}, {"result", nullptr}, {"file", path.toStdString()}}.dump();
        }
    }
    sendFrame(QByteArray(text.data(), qsizetype(text.size())));
}

void CoreSession::sendFrame(const QByteArray& payload)
{
    if (m_socket.state() == QLocalSocket::ConnectedState)
        m_socket.write(core::encodeFrame(payload));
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
    sendFrame(QByteArray(text.data(), qsizetype(text.size())));
}

} // namespace standin
