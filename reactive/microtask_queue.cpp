#include "reactive/microtask_queue.h"

#include "reactive/failure_report.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace reactive {

void MicrotaskQueue::post(std::function<void()> task)
{
    Q_ASSERT(QCoreApplication::instance() &&
             QThread::currentThread() == QCoreApplication::instance()->thread());
    m_tasks.push_back(std::move(task));
    if (m_drainRequested)
        return;
    m_drainRequested = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, lifetime = m_lifetime.watch()] {
            if (lifetime.isAlive())
                drain();
        },
        Qt::QueuedConnection);
}

void MicrotaskQueue::drain()
{
    m_drainRequested = false;
    while (!m_tasks.empty()) {
        std::function<void()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        runReportingFailure("microtask", task);
    }
}

MicrotaskQueue& MicrotaskQueue::main()
{
    static MicrotaskQueue queue;
    return queue;
}

} // namespace reactive
