#include "app/database/sql/executor.h"

#include "app/common/common_print.h"

#include "reactive/post.h"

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
    reactive::post(m_worker.get(), [this] {
        m_connection.reset();
        QThread::currentThread()->quit();
    });
    m_thread.wait();
}

void Executor::announceCommittedChanges()
{
    if (!m_connection)
        return;
    TableSet changed;
    try {
        changed = m_connection->takeCommittedChanges();
    } catch (const std::exception& error) {
        common::commonPrint().log(std::string("Could not resolve the tables a delete reached: ") +
                                      error.what(),
                                  models::LogLevel::Warning);
    }
    if (!changed.empty())
        reactive::post(this, [this, changed = std::move(changed)] { emit tablesChanged(changed); });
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
    auto call = reactive::callOnThread(m_worker.get(), this, [this] { m_connection.reset(); });
    co_await std::move(call);
}

} // namespace database
