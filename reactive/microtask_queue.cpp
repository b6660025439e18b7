#include "reactive/microtask_queue.h"

#include "reactive/failure_report.h"
#include "reactive/microtask_batch.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace reactive {

namespace {

// Batches open on the main thread's queue.
int& openBatches()
{
    static int batches = 0;
    return batches;
}

} // namespace

void MicrotaskQueue::post(std::function<void()> task)
{
    Q_ASSERT(QCoreApplication::instance() &&
             QThread::currentThread() == QCoreApplication::instance()->thread());
    m_tasks.push_back(std::move(task));
    if (m_drainRequested || (openBatches() > 0 && this == &main()))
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

MicrotaskBatch::MicrotaskBatch()
{
    ++openBatches();
}

MicrotaskBatch::~MicrotaskBatch()
{
    // Tasks posted while the queue drains ask for a turn of the loop again, so that a task that
    // waits in a loop of its own still sees them run.
    if (--openBatches() == 0)
        MicrotaskQueue::main().drain();
}

} // namespace reactive
