#include "app/database/sql/executor.h"

#include "app/common/common_print.h"

namespace database {

Executor::Executor(Opener opener, QObject* parent)
    : QObject(parent), m_opener(std::move(opener)), m_worker(std::make_unique<QObject>())
{
    qRegisterMetaType<database::TableSet>();
    m_thread.setObjectName(QStringLiteral("database"));
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

Executor::~Executor()
{
    // Queued after every earlier piece of work, so those still run on an open connection.
    QMetaObject::invokeMethod(
        m_worker.get(),
        [this] {
            m_connection.reset();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    m_thread.wait();
}

void Executor::post(Job job, std::function<void()> done)
{
    QMetaObject::invokeMethod(
        m_worker.get(),
        [this, job = std::move(job), done = std::move(done)]() mutable {
            job(*this);
            TableSet changed;
            if (m_connection) {
                try {
                    changed = m_connection->takeCommittedChanges();
                } catch (const std::exception& error) {
                    common::commonPrint().log(
                        std::string("Could not resolve the tables a delete reached: ") +
                            error.what(),
                        models::LogLevel::Warning);
                }
            }
            QMetaObject::invokeMethod(
                this,
                [this, changed = std::move(changed), done = std::move(done)] {
                    if (!changed.empty())
                        emit tablesChanged(changed);
                    done();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

Connection& Executor::connection()
{
    if (!m_connection) {
        m_connection = m_opener();
        // Whatever opening wrote (creation, upgrades) precedes every read, so no watcher
        // needs to hear of it.
        (void)m_connection->takeCommittedChanges();
    }
    return *m_connection;
}

QCoro::Task<void> Executor::close()
{
    Call<std::monostate> call(*this, [](Executor& executor) {
        executor.m_connection.reset();
        return std::monostate{};
    });
    co_await call;
}

} // namespace database
