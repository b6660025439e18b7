#include "standin/core/mixed_proxy.h"

#include "standin/core/descriptor_budget.h"

#include <QDateTime>
#include <QTcpSocket>

namespace standin {

namespace {

using namespace std::chrono_literals;

constexpr auto kAcceptPause = 200ms;
constexpr int kLookupWorkers = 16;

std::string isoNow()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}

} // namespace

MixedProxy::MixedProxy()
{
    m_lookups.setMaxThreadCount(kLookupWorkers);
    m_acceptPause.setSingleShot(true);
    m_acceptPause.setInterval(kAcceptPause);
    connect(&m_acceptPause, &QTimer::timeout, this, [this] {
        if (m_acceptor)
            m_acceptor->setEnabled(true);
    });
    m_spare = openSpareDescriptor();
}

MixedProxy::~MixedProxy()
{
    closeSpareDescriptor(m_spare);
}

quint16 MixedProxy::listen(quint16 port, const ProxyRules& rules)
{
    m_rules = rules;
    if (m_server.isListening() && (port == 0 || port == m_server.serverPort()))
        return m_server.serverPort();
    stop();
    if (!m_server.listen(QHostAddress::LocalHost, port))
        return 0;
    // The server only listens; clients are accepted here, where running out of descriptors
    // can be seen and answered.
    m_server.pauseAccepting();
    m_acceptor =
        std::make_unique<QSocketNotifier>(m_server.socketDescriptor(), QSocketNotifier::Read);
    connect(m_acceptor.get(), &QSocketNotifier::activated, this, &MixedProxy::accept);
    return m_server.serverPort();
}

void MixedProxy::stop()
{
    m_acceptor.reset();
    m_acceptPause.stop();
    m_server.close();
}

quint16 MixedProxy::port() const
{
    return m_server.isListening() ? m_server.serverPort() : 0;
}

// Out of descriptors, the waiting clients are accepted and closed with the spare
// descriptor, so that they learn at once, and accepting pauses instead of spinning while
// nothing can be opened.
void MixedProxy::accept()
{
    const qintptr listener = m_server.socketDescriptor();
    AcceptedClients accepted = acceptWaitingClients(listener);
    for (const qintptr descriptor : accepted.descriptors) {
        auto* socket = new QTcpSocket(this);
        if (socket->setSocketDescriptor(descriptor))
            adopt(socket);
        else
            socket->deleteLater();
    }
    if (!accepted.outOfDescriptors)
        return;
    m_acceptor->setEnabled(false);
    m_spare = shedWaitingClients(listener, m_spare);
    emit logLine(QStringLiteral("warning"),
                 QStringLiteral("[TCP] out of descriptors: refusing clients for %1 ms")
                     .arg(kAcceptPause.count()));
    m_acceptPause.start();
}

void MixedProxy::adopt(QTcpSocket* socket)
{
    const QString id = QString::number(++m_nextId);
    auto* connection =
        new ProxyConnection(socket, id, m_rules, ProxyServices{*m_relay, m_lookups}, this);
    connect(connection, &ProxyConnection::established, this, [this](ProxyConnection* open) {
        m_open.emplace(open->id(), open);
        emit opened(tracker(*open));
    });
    connect(connection, &ProxyConnection::looked, this,
            [this](const QString& host, const QStringList& answers, const QString& error) {
                nlohmann::ordered_json list = nlohmann::ordered_json::array();
                for (const QString& answer : answers)
                    list.push_back(answer.toStdString());
                emit looked({{"domain", host.toStdString()},
                             {"type", "A"},
                             {"initiator", "proxy"},
                             {"upstream", "system"},
                             {"cached", false},
                             {"answers", list},
                             {"rcode", error.isEmpty() ? "NOERROR" : "SERVFAIL"},
                             {"error", error.toStdString()},
                             {"delay", 0},
                             {"time", isoNow()}});
            });
    connect(connection, &ProxyConnection::logLine, this, &MixedProxy::logLine);
    connect(connection, &ProxyConnection::finished, this, [this](ProxyConnection* done) {
        m_totalUpload += done->uploaded() - m_reported[done->id()].first;
        m_totalDownload += done->downloaded() - m_reported[done->id()].second;
        m_open.erase(done->id());
        m_reported.erase(done->id());
        if (m_open.empty())
            emit allClosed();
    });
}

nlohmann::ordered_json MixedProxy::tracker(const ProxyConnection& connection) const
{
    const bool literal = !QHostAddress(connection.host()).isNull();
    return {{"id", connection.id().toStdString()},
            {"upload", connection.uploaded()},
            {"download", connection.downloaded()},
            {"start", connection.start().toString(Qt::ISODateWithMs).toStdString()},
            {"metadata",
             {{"network", "tcp"},
              {"sourceIP", "127.0.0.1"},
              {"sourcePort", std::to_string(connection.sourcePort())},
              {"destinationIP", literal ? connection.host().toStdString() : ""},
              {"destinationPort", std::to_string(connection.port())},
              {"host", literal ? "" : connection.host().toStdString()},
              {"process", ""},
              {"processPath", ""},
              {"mitm", connection.captured()}}},
            {"chains", {"DIRECT"}},
            {"rule", "Match"},
            {"rulePayload", ""}};
}

nlohmann::ordered_json MixedProxy::connections() const
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [id, connection] : m_open)
        list.push_back(tracker(*connection));
    return list;
}

void MixedProxy::closeConnection(const QString& id)
{
    const auto found = m_open.find(id);
    if (found != m_open.end())
        found->second->closeBoth();
}

void MixedProxy::closeAll()
{
    const auto open = m_open;
    for (const auto& [id, connection] : open)
        connection->closeBoth();
}

nlohmann::ordered_json MixedProxy::takeTrafficDeltas()
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [id, connection] : m_open) {
        auto& reported = m_reported[id];
        const std::int64_t upload = connection->uploaded() - reported.first;
        const std::int64_t download = connection->downloaded() - reported.second;
        if (upload == 0 && download == 0)
            continue;
        reported = {connection->uploaded(), connection->downloaded()};
        m_totalUpload += upload;
        m_totalDownload += download;
        list.push_back({{"id", id.toStdString()}, {"upload", upload}, {"download", download}});
    }
    return list;
}

void MixedProxy::resetTotals()
{
    m_totalUpload = 0;
    m_totalDownload = 0;
}

} // namespace standin
