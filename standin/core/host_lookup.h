#pragma once

#include <QFutureWatcher>
#include <QHostAddress>
#include <QHostInfo>
#include <QList>
#include <QObject>
#include <QTimer>

#include <chrono>

class QThreadPool;

namespace standin {

// One name lookup on a worker, answered once on the event loop: with the addresses, or with
// an error when the name does not resolve or the time runs out. A lookup that outlives its
// time finishes on its worker and is ignored.
class HostLookup final : public QObject {
    Q_OBJECT
public:
    HostLookup(const QString& host, std::chrono::milliseconds limit, QThreadPool& workers,
               QObject* parent);

signals:
    void resolved(const QList<QHostAddress>& addresses, const QString& error);

private:
    void finish(const QList<QHostAddress>& addresses, const QString& error);

    QFutureWatcher<QHostInfo> m_watcher;
    QTimer m_limit;
    bool m_done = false;
};

} // namespace standin
