#pragma once

#include "app/database/sql/query.h"

#include <QPointer>

#include <exception>
#include <functional>
#include <memory>

namespace database {

// Keeps a query's value up to date: reads it now, and again after every commit that changed a
// table the statement reads. Changes that arrive while a read runs cause one more read after
// it, so a burst of commits costs at most one extra read. No listener is called after the
// watch is destroyed. Lives on the executor's thread.
template <typename T>
class WatchedQuery final {
public:
    using Listener = std::function<void(const T&)>;
    using ErrorListener = std::function<void(std::exception_ptr)>;

    WatchedQuery(Executor& executor, Query<T> query, Listener onValue, ErrorListener onError = {})
        : m_state(std::make_shared<State>())
    {
        m_state->executor = &executor;
        m_state->query = std::move(query);
        m_state->onValue = std::move(onValue);
        m_state->onError = std::move(onError);
        std::weak_ptr<State> weak = m_state;
        m_state->connection = QObject::connect(&executor, &Executor::tablesChanged, &executor,
                                               [weak](const TableSet& changed) {
                                                   if (auto state = weak.lock())
                                                       onTablesChanged(state, changed);
                                               });
        refresh(m_state);
    }

    ~WatchedQuery()
    {
        QObject::disconnect(m_state->connection);
        m_state->alive = false;
    }

    WatchedQuery(const WatchedQuery&) = delete;
    WatchedQuery& operator=(const WatchedQuery&) = delete;

private:
    struct State {
        QPointer<Executor> executor;
        Query<T> query;
        Listener onValue;
        ErrorListener onError;
        QMetaObject::Connection connection;
        TableSet tables;
        bool alive = true;
        bool running = false;
        bool dirty = false;
    };

    struct Reading {
        T value;
        TableSet tables;
    };

    static void onTablesChanged(const std::shared_ptr<State>& state, const TableSet& changed)
    {
        if (!touches(*state, changed))
            return;
        if (state->running)
            state->dirty = true;
        else
            refresh(state);
    }

    // Before the first read the tables are not known yet, so any change counts.
    static bool touches(const State& state, const TableSet& changed)
    {
        if (state.tables.empty())
            return true;
        for (const std::string& table : changed) {
            if (state.tables.contains(table))
                return true;
        }
        return false;
    }

    // Started and left running; it holds the state alive and stops touching the listeners
    // once the watch is gone.
    static QCoro::Task<void> refresh(std::shared_ptr<State> state)
    {
        state->running = true;
        do {
            state->dirty = false;
            if (!state->executor)
                break;
            // A named task, not a temporary in the co_await expression: the compiler would
            // destroy the lambda's captures twice.
            auto read = [query = state->query](Connection& connection) {
                return Reading{query.read(connection), connection.tablesRead(query.sql)};
            };
            try {
                auto task = state->executor->run(std::move(read));
                Reading reading = co_await std::move(task);
                if (!state->alive)
                    co_return;
                state->tables = std::move(reading.tables);
                state->onValue(reading.value);
            } catch (...) {
                if (!state->alive)
                    co_return;
                if (state->onError)
                    state->onError(std::current_exception());
            }
        } while (state->alive && state->dirty);
        state->running = false;
    }

    std::shared_ptr<State> m_state;
};

} // namespace database
