#pragma once

#include "app/database/holders/optimistic_state.h"
#include "app/database/rows/companion.h"
#include "app/database/rows/filter.h"
#include "app/database/rows/row_operations.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace database {

// The state of a list the user orders by position (scripts, icon sets, providers, modules):
// held in memory, every edit shown at once and written optimistically. T has an id and an
// optional integer order. Main thread only.
template <typename T>
class PositionedListHolder {
public:
    using List = std::vector<T>;
    // The item's whole row; order, when given, replaces the item's own.
    using CompanionOf = std::function<Companion(const T&, std::optional<std::int64_t>)>;

    PositionedListHolder(Executor& executor, Query<List> all, CompanionOf companionOf,
                         const TableDefinition& table,
                         WriteFailureReporter onWriteFailure = logOptimisticFailure)
        : m_companionOf(std::move(companionOf)), m_table(&table),
          m_state(executor, std::move(all), std::move(onWriteFailure))
    {}
    virtual ~PositionedListHolder() = default;
    PositionedListHolder(const PositionedListHolder&) = delete;
    PositionedListHolder& operator=(const PositionedListHolder&) = delete;

    [[nodiscard]] OptimisticState<List>& state() { return m_state; }
    [[nodiscard]] List currentOrEmpty() const { return m_state.currentOrEmpty(); }

    // FIXME: until the first read arrives the list is empty and every edit works on that: remove()
    // of a stored item writes nothing and is lost, order() refuses every position and put()
    // shows a list of one; it waits for edits to queue behind the first read, which changes when
    // each store becomes usable at start-up.
    // Replaces the item with the same id, or appends it.
    void put(const T& item)
    {
        List next = currentOrEmpty();
        replaceOrAppend(next, item);
        m_state.reportOptimisticWrite(std::move(next), upsertOf(item));
    }

    // put, finishing once the row is stored; a failure rolls the list back and reaches the
    // caller.
    QCoro::Task<void> putAndWait(const T& item)
    {
        List next = currentOrEmpty();
        replaceOrAppend(next, item);
        auto writing = m_state.enqueueWrite(std::move(next), upsertOf(item));
        co_await std::move(writing);
    }

    enum class WhenAbsent { Skip, Write };
    // Removes the item with that id; when there is none, writes nothing unless told to.
    void remove(std::int64_t id, WhenAbsent whenAbsent = WhenAbsent::Skip)
    {
        List next = currentOrEmpty();
        const auto found = findById(next, id);
        if (found == next.end() && whenAbsent == WhenAbsent::Skip)
            return;
        if (found != next.end())
            next.erase(found);
        m_state.reportOptimisticWrite(std::move(next),
                                      [table = m_table, id](Connection& connection) {
                                          deleteWhere(connection, *table, columnEquals("id", id));
                                      });
    }

    // Moves the item at oldIndex to newIndex (counted after the removal), then renumbers.
    // Throws std::out_of_range, changing nothing, for a position outside the list.
    void order(std::size_t oldIndex, std::size_t newIndex)
    {
        List list = currentOrEmpty();
        if (oldIndex >= list.size() || newIndex >= list.size())
            throw std::out_of_range("No list position " +
                                    std::to_string(std::max(oldIndex, newIndex)) + " among " +
                                    std::to_string(list.size()));
        T item = std::move(list[oldIndex]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(oldIndex));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(newIndex), std::move(item));
        renumber(std::move(list));
    }

    // Shows list with every item's order equal to its position; writes only the items whose
    // order changed, in one batch.
    void renumber(List list)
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

protected:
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
    CompanionOf m_companionOf;
    const TableDefinition* m_table;
    OptimisticState<List> m_state;
};

} // namespace database
