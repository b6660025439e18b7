#include "standin/core/host_lookup.h"

#include "standin/core/fault_switches.h"

#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace standin {

namespace {

// A test's slow resolver: "host=milliseconds" holds the worker resolving host that long.
std::chrono::milliseconds forcedDelay(const QString& host)
{
    const QList<QByteArray> forced = faults::text("OMBREL_STANDIN_LOOKUP_DELAY").split('=');
    if (forced.size() != 2 || QString::fromUtf8(forced.at(0)) != host)
        return {};
    return std::chrono::milliseconds(forced.at(1).toInt());
}

QHostInfo resolve(const QString& host, std::chrono::milliseconds delay)
{
    if (delay.count() > 0)
        QThread::msleep(static_cast<unsigned long>(delay.count()));
    return QHostInfo::fromName(host);
}

} // namespace

HostLookup::HostLookup(const QString& host, std::chrono::milliseconds limit, QThreadPool& workers,
                       QObject* parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<QHostInfo>::finished, this, [this] {
        const QHostInfo info = m_watcher.result();
        finish(info.addresses(),
               info.error() == QHostInfo::NoError && !info.addresses().isEmpty()
                   ? QString()
                   : (info.error() == QHostInfo::NoError ? QStringLiteral("no address")
                                                         : info.errorString()));
    });
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, [this, limit] {
        finish({}, QStringLiteral("lookup timed out after %1 ms").arg(limit.count()));
    });
    m_limit.start(limit);
    m_watcher.setFuture(QtConcurrent::run(&workers, &resolve, host, forcedDelay(host)));
}

void HostLookup::finish(const QList<QHostAddress>& addresses, const QString& error)
{
    if (m_done)
        return;
    m_done = true;
    m_limit.stop();
    emit resolved(addresses, error);
}

} // namespace standin
