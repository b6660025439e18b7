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
    template <typename T>
    class Call;

    using Job = std::function<void(Executor&)>;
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
class Executor::Call final {
public:
    Call(Executor& executor, std::function<T(Executor&)> work)
        : m_executor(executor), m_work(std::move(work)), m_outcome(std::make_shared<Outcome>())
    {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        m_executor.post(
            [outcome = m_outcome, work = std::move(m_work)](Executor& executor) {
                try {
                    outcome->value.emplace(work(executor));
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

    Executor& m_executor;
    std::function<T(Executor&)> m_work;
    std::shared_ptr<Outcome> m_outcome;
};

template <typename Work>
auto Executor::run(Work work) -> QCoro::Task<std::invoke_result_t<Work, Connection&>>
{
    using Result = std::invoke_result_t<Work, Connection&>;
    // The awaited calls are named variables: temporaries in a co_await expression are
    // destroyed twice by some compilers.
    if constexpr (std::is_void_v<Result>) {
        Call<std::monostate> call(*this, [work = std::move(work)](Executor& executor) mutable {
            work(executor.connection());
            return std::monostate{};
        });
        co_await call;
    } else {
        Call<Result> call(*this, [work = std::move(work)](Executor& executor) mutable {
            return work(executor.connection());
        });
        co_return co_await call;
    }
}

} // namespace database
