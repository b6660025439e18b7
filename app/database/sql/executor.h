#pragma once

#include "app/database/sql/connection.h"

#include "reactive/call_on_thread.h"

#include <QObject>
#include <QThread>

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

Q_DECLARE_METATYPE(database::TableSet)

namespace database {

// The one owner of a database connection. The connection lives on a worker thread of its own
// and runs the work given to run() one piece after another, in call order; the caller's
// coroutine resumes on this object's thread with the result or the error. The connection is
// opened by the opener on the first piece of work (an opening failure fails that piece, and
// the next one tries again). After each piece of work, the tables changed by the transactions
// it committed are announced with tablesChanged(), before the caller resumes.
class Executor final : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<std::unique_ptr<Connection>()>;

    explicit Executor(Opener opener, QObject* parent = nullptr);
    // Lets the queued work finish, then closes the connection. Callers still waiting are not
    // resumed.
    ~Executor() override;

    // Runs work(Connection&) on the worker. Work must not keep the connection.
    template <typename Work>
    auto run(Work work) -> QCoro::Task<std::invoke_result_t<Work, Connection&>>;

    // Closes the connection after the queued work; the next run() opens it again.
    QCoro::Task<void> close();

signals:
    void tablesChanged(const database::TableSet& tables);

private:
    // Worker side: runs work on the connection, then posts the tables its commits changed, so
    // that they are announced before the caller resumes, whether work succeeded or threw.
    template <typename Work>
    auto runAndAnnounce(Work& work) -> std::invoke_result_t<Work, Connection&>;
    void announceCommittedChanges();
    // Worker side: the open connection, opened now if needed.
    Connection& connection();

    Opener m_opener;
    std::unique_ptr<Connection> m_connection;
    QThread m_thread;
    std::unique_ptr<QObject> m_worker;
};

template <typename Work>
auto Executor::runAndAnnounce(Work& work) -> std::invoke_result_t<Work, Connection&>
{
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Work, Connection&>>) {
            work(connection());
            announceCommittedChanges();
        } else {
            auto result = work(connection());
            announceCommittedChanges();
            return result;
        }
    } catch (...) {
        announceCommittedChanges();
        throw;
    }
}

template <typename Work>
auto Executor::run(Work work) -> QCoro::Task<std::invoke_result_t<Work, Connection&>>
{
    // The awaited call is a named variable: temporaries in a co_await expression are
    // destroyed twice by some compilers.
    auto call =
        reactive::callOnThread(m_worker.get(), this, [this, work = std::move(work)]() mutable {
            return runAndAnnounce(work);
        });
    co_return co_await std::move(call);
}

} // namespace database
