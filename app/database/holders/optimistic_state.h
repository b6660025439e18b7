#pragma once

#include "app/database/holders/state_notifier.h"
#include "app/database/holders/write_failure.h"
#include "app/database/holders/write_tracker.h"
#include "app/database/sql/executor.h"
#include "app/database/sql/query.h"
#include "app/database/sql/watched_query.h"

#include <QPointer>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace database {

// The state of a list the user edits, kept in memory and written optimistically: an edit
// becomes the state at once and the database write follows. The state follows the watched
// query, except while writes of this holder are in flight (see WriteTracker). A write that
// fails is rolled back only while the state still holds that write's value (by identity), so
// a later edit is never discarded; the rows are read back once the last write in flight has
// ended. Main thread only; changed() is emitted on every change.
template <typename T>
class OptimisticState final : public StateNotifier {
public:
    using Value = std::shared_ptr<const T>;
    // The database part of a write; runs on the worker inside one transaction.
    using Write = std::function<void(Connection&)>;

    OptimisticState(Executor& executor, Query<T> query,
                    WriteFailureReporter onWriteFailure = logOptimisticFailure)
        : m_executor(&executor), m_query(std::move(query)),
          m_onWriteFailure(std::move(onWriteFailure)), m_writes([this] { reread(); }),
          m_watch(
              executor, m_query, [this](const T& value) { onStreamValue(value); },
              [this](std::exception_ptr error) { onStreamError(std::move(error)); })
    {}

    [[nodiscard]] bool isLoading() const { return !m_value && !m_error; }
    // The value shown now; null while loading (and after a failed first read).
    [[nodiscard]] Value value() const { return m_value; }
    // The failure of the latest read, kept until a value arrives.
    [[nodiscard]] std::exception_ptr error() const { return m_error; }
    // The value now; none while loading. A failed read keeps the last value: error() tells.
    [[nodiscard]] std::optional<T> current() const
    {
        return m_value ? std::optional<T>(*m_value) : std::nullopt;
    }
    // Edits start from this: the value, or an empty one while loading.
    [[nodiscard]] T currentOrEmpty() const { return m_value ? *m_value : T{}; }
    // Calls onChange after every change until context is destroyed.
    void subscribe(QObject* context, std::function<void()> onChange)
    {
        QObject::connect(this, &StateNotifier::changed, context, std::move(onChange));
    }

    // Shows next at once, then writes. On failure the state returns to the value before the
    // call if it still shows next, and the task fails with the write's error.
    QCoro::Task<void> enqueueWrite(T next, Write write)
    {
        QPointer<StateNotifier> alive(this);
        // The shown value is immutable, so it is kept rather than copied: a list of many
        // thousand rows would otherwise be copied on every edit.
        const Value previous = m_value ? m_value : std::make_shared<const T>();
        const Value shown = std::make_shared<const T>(std::move(next));
        m_writes.begin();
        setValue(shown);
        std::exception_ptr failure;
        auto task = m_executor->run([write = std::move(write)](Connection& connection) {
            connection.transaction([&](Connection& transaction) { write(transaction); });
        });
        try {
            co_await std::move(task);
        } catch (...) {
            failure = std::current_exception();
        }
        if (alive) {
            if (failure) {
                if (m_value == shown)
                    setValue(previous);
                // A later edit that stays, or the rolled-back value, may not match the rows.
                m_writes.markStale();
            }
            m_writes.end();
        }
        if (failure)
            std::rethrow_exception(failure);
    }

    // enqueueWrite whose failure goes to the write-failure reporter and no further.
    void reportOptimisticWrite(T next, Write write)
    {
        reportFailure(enqueueWrite(std::move(next), std::move(write)), m_onWriteFailure,
                      reactive::StackTrace::capture());
    }

    [[nodiscard]] int writesInFlight() const { return m_writes.inFlight(); }

private:
    static QCoro::Task<void> reportFailure(QCoro::Task<void> task, WriteFailureReporter report,
                                           reactive::StackTrace trace)
    {
        try {
            co_await std::move(task);
        } catch (...) {
            report(std::current_exception(), trace);
        }
    }

    void onStreamValue(const T& value)
    {
        if (m_writes.acceptStreamValue())
            setValue(std::make_shared<const T>(value));
    }

    void onStreamError(std::exception_ptr error)
    {
        if (!m_writes.acceptStreamValue())
            return;
        m_error = std::move(error);
        emit changed();
    }

    void setValue(Value value)
    {
        const bool same = m_value && !m_error && *m_value == *value;
        m_value = std::move(value);
        m_error = nullptr;
        if (!same)
            emit changed();
    }

    // One read of the rows as stored, shown unless a write started meanwhile (then that
    // write's end reads again).
    void reread() { rereadOnce(this); }

    static QCoro::Task<void> rereadOnce(OptimisticState* self)
    {
        QPointer<StateNotifier> alive(self);
        const reactive::StackTrace trace = reactive::StackTrace::capture();
        auto task = get(*self->m_executor, self->m_query);
        try {
            T value = co_await std::move(task);
            if (alive && self->m_writes.acceptStreamValue())
                self->setValue(std::make_shared<const T>(std::move(value)));
        } catch (...) {
            if (alive)
                reportRereadFailure(std::current_exception(), trace);
        }
    }

    Executor* m_executor;
    Query<T> m_query;
    WriteFailureReporter m_onWriteFailure;
    WriteTracker m_writes;
    Value m_value;
    std::exception_ptr m_error;
    // Last, so that no value arrives before the members above exist.
    WatchedQuery<T> m_watch;
};

} // namespace database
