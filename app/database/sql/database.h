#pragma once

#include "app/database/sql/connection.h"

#include <QObject>
#include <QThread>

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

Q_DECLARE_METATYPE(database::TableSet)

namespace database {

// The one owner of a database connection. The connection lives on a worker thread of its own
// and runs the work given to run() one piece after another, in call order; the caller's
// coroutine resumes on this object's thread with the result or the error. The connection is
// opened by the opener on the first piece of work (an opening failure fails that piece, and
// the next one tries again). After each piece of work, the tables changed by the transactions
// it committed are announced with tablesChanged(), before the caller resumes.
class Database final : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<std::unique_ptr<Connection>()>;

    explicit Database(Opener opener, QObject* parent = nullptr);
    // Lets the queued work finish, then closes the connection. Callers still waiting are not
    // resumed.
    ~Database() override;

    // Runs work(Connection&) on the worker. Work must not keep the connection.
    template <typename Work>
    auto run(Work work) -> QCoro::Task<std::invoke_result_t<Work, Connection&>>;

    // Closes the connection after the queued work; the next run() opens it again.
    QCoro::Task<void> close();

signals:
    void tablesChanged(const database::TableSet& tables);

private:
    template <typename T>
    class Call;

    using Job = std::function<void(Database&)>;
    // Runs job on the worker, then announces the committed changes and calls done here.
    void post(Job job, std::function<void()> done);
    // Worker side: the open connection, opened now if needed.
    Connection& connection();

    Opener m_opener;
    std::unique_ptr<Connection> m_connection;
    QThread m_thread;
    std::unique_ptr<QObject> m_worker;
};

// Awaits one piece of work done on the worker.
template <typename T>
class Database::Call final {
public:
    Call(Database& database, std::function<T(Database&)> work)
        : m_database(database), m_work(std::move(work)), m_outcome(std::make_shared<Outcome>())
    {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        m_database.post(
            [outcome = m_outcome, work = std::move(m_work)](Database& database) {
                try {
                    outcome->value.emplace(work(database));
                } catch (...) {
                    outcome->error = std::current_exception();
                }
            },
            [handle] { handle.resume(); });
    }
    T await_resume()
    {
        if (m_outcome->error)
            std::rethrow_exception(m_outcome->error);
        return std::move(*m_outcome->value);
    }

private:
    struct Outcome {
        std::optional<T> value;
        std::exception_ptr error;
    };

    Database& m_database;
    std::function<T(Database&)> m_work;
    std::shared_ptr<Outcome> m_outcome;
};

template <typename Work>
auto Database::run(Work work) -> QCoro::Task<std::invoke_result_t<Work, Connection&>>
{
    using Result = std::invoke_result_t<Work, Connection&>;
    // The awaited calls are named variables: temporaries in a co_await expression are
    // destroyed twice by some compilers.
    if constexpr (std::is_void_v<Result>) {
        Call<std::monostate> call(*this, [work = std::move(work)](Database& database) mutable {
            work(database.connection());
            return std::monostate{};
        });
        co_await call;
    } else {
        Call<Result> call(*this, [work = std::move(work)](Database& database) mutable {
            return work(database.connection());
        });
        co_return co_await call;
    }
}

} // namespace database
