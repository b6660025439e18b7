#pragma once

#include "app/database/holders/optimistic_state.h"
#include "app/database/rows/companion.h"
#include "app/database/rows/filter.h"
#include "app/database/rows/row_operations.h"
#include "app/database/sql/database_exception.h"
#include "reactive/shared_completer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace database {

// The state of a list the user orders by position (scripts, icon sets, providers, modules):
// held in memory, every edit shown at once and written optimistically. T has an id and an
// optional integer order. Edits made before the first read has arrived wait for it and are
// then applied in the order they were made, each against the list as stored: until then there
// is nothing for a remove to find or an order to count. Main thread only.
template <typename T>
class PositionedListHolder {
public:
    using List = std::vector<T>;
    // The item's whole row; order, when given, replaces the item's own.
    using CompanionOf = std::function<Companion(const T&, std::optional<std::int64_t>)>;

    PositionedListHolder(Executor& executor, Query<List> all, CompanionOf companionOf,
                         const TableDefinition& table,
                         WriteFailureReporter onWriteFailure = logOptimisticFailure)
        : m_companionOf(std::move(companionOf)), m_table(&table), m_onWriteFailure(onWriteFailure),
          m_state(executor, std::move(all), std::move(onWriteFailure))
    {
        m_state.subscribe(&m_state, [this] { applyQueued(); });
    }
    virtual ~PositionedListHolder()
    {
        for (QueuedEdit& edit : m_queued)
            if (edit.written)
                edit.written->fail(std::make_exception_ptr(DatabaseException(
                    codes::kStatementFailed, "The list closed before it was read; an edit made "
                                             "meanwhile was not stored")));
    }
    PositionedListHolder(const PositionedListHolder&) = delete;
    PositionedListHolder& operator=(const PositionedListHolder&) = delete;

    [[nodiscard]] OptimisticState<List>& state() { return m_state; }
    [[nodiscard]] List currentOrEmpty() const { return m_state.currentOrEmpty(); }

    // Replaces the item with the same id, or appends it.
    void put(const T& item)
    {
        afterLoad([this, item] {
            List next = currentOrEmpty();
            replaceOrAppend(next, item);
            m_state.reportOptimisticWrite(std::move(next), upsertOf(item));
        });
    }

    // put, finishing once the row is stored; a failure rolls the list back and reaches the
    // caller.
    QCoro::Task<void> putAndWait(const T& item)
    {
        reactive::SharedCompleter<void> written;
        auto write = [this, item, written] { settle(enqueuePut(item), written); };
        if (m_state.value())
            write();
        else
            m_queued.push_back({std::move(write), written});
        co_await written;
    }

    // Removes the item with that id; when there is none, writes nothing.
    void remove(std::int64_t id)
    {
        afterLoad([this, id] {
            List next = currentOrEmpty();
            const auto found = findById(next, id);
            if (found == next.end())
                return;
            next.erase(found);
            m_state.reportOptimisticWrite(
                std::move(next), [table = m_table, id](Connection& connection) {
                    deleteWhere(connection, *table, columnEquals("id", id));
                });
        });
    }

    // Moves the item at oldIndex to newIndex (counted after the removal), then renumbers.
    // A position outside the list changes nothing: it throws std::out_of_range, or, for an
    // order made before the first read, goes to the write-failure reporter once the list is
    // known.
    void order(std::size_t oldIndex, std::size_t newIndex)
    {
        if (m_state.value()) {
            orderLoaded(oldIndex, newIndex);
            return;
        }
        m_queued.push_back({[this, oldIndex, newIndex, trace = reactive::StackTrace::capture()] {
                                try {
                                    orderLoaded(oldIndex, newIndex);
                                } catch (const std::out_of_range&) {
                                    m_onWriteFailure(std::current_exception(), trace);
                                }
                            },
                            std::nullopt});
    }

    // Shows list with every item's order equal to its position; writes only the items whose
    // order changed, in one batch.
    void renumber(List list)
    {
        afterLoad([this, list = std::move(list)]() mutable { renumberLoaded(std::move(list)); });
    }

protected:
    // Runs edit now once the list has loaded, else queues it behind the edits made before it.
    void afterLoad(std::function<void()> edit)
    {
        if (m_state.value())
            edit();
        else
            m_queued.push_back({std::move(edit), std::nullopt});
    }
    [[nodiscard]] typename OptimisticState<List>::Write upsertOf(const T& item) const
    {
        return [companion = m_companionOf(item, std::nullopt)](Connection& connection) {
            upsertRow(connection, companion);
        };
    }
    static typename List::iterator findById(List& list, std::int64_t id)
    {
        return std::find_if(list.begin(), list.end(),
                            [id](const T& item) { return item.id == id; });
    }
    static void replaceOrAppend(List& list, const T& item)
    {
        if (const auto found = findById(list, item.id); found != list.end())
            *found = item;
        else
            list.push_back(item);
    }
    void write(List next, typename OptimisticState<List>::Write write)
    {
        m_state.reportOptimisticWrite(std::move(next), std::move(write));
    }

private:
    // An edit made before the first read, and the caller waiting for its write, if any.
    struct QueuedEdit {
        std::function<void()> apply;
        std::optional<reactive::SharedCompleter<void>> written;
    };

    void applyQueued()
    {
        if (!m_state.value() || m_queued.empty())
            return;
        // Taken out first: an edit's own write changes the state and comes back here.
        std::vector<QueuedEdit> queued = std::exchange(m_queued, {});
        for (QueuedEdit& edit : queued)
            edit.apply();
    }

    QCoro::Task<void> enqueuePut(const T& item)
    {
        List next = currentOrEmpty();
        replaceOrAppend(next, item);
        return m_state.enqueueWrite(std::move(next), upsertOf(item));
    }

    static QCoro::Task<void> settle(QCoro::Task<void> writing,
                                    reactive::SharedCompleter<void> written)
    {
        try {
            co_await std::move(writing);
            written.complete();
        } catch (...) {
            written.fail(std::current_exception());
        }
    }

    void orderLoaded(std::size_t oldIndex, std::size_t newIndex)
    {
        List list = currentOrEmpty();
        if (oldIndex >= list.size() || newIndex >= list.size())
            throw std::out_of_range("No list position " +
                                    std::to_string(std::max(oldIndex, newIndex)) + " among " +
                                    std::to_string(list.size()));
        T item = std::move(list[oldIndex]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(oldIndex));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(newIndex), std::move(item));
        renumberLoaded(std::move(list));
    }

    void renumberLoaded(List list)
    {
        std::vector<Companion> pending;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto position = static_cast<std::int64_t>(i);
            if (list[i].order == position)
                continue;
            list[i].order = position;
            pending.push_back(m_companionOf(list[i], position));
        }
        m_state.reportOptimisticWrite(std::move(list), [pending](Connection& connection) {
            for (const Companion& companion : pending)
                upsertRow(connection, companion);
        });
    }

    CompanionOf m_companionOf;
    const TableDefinition* m_table;
    WriteFailureReporter m_onWriteFailure;
    std::vector<QueuedEdit> m_queued;
    OptimisticState<List> m_state;
};

} // namespace database
