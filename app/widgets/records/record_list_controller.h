#pragma once

#include "app/common/fixed_list.h"

#include "toolkit/foundation/value_notifier.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace widgets {

// What a feed of shared records numbered by their holder shows: the records (oldest first), the
// search text, and whether it follows the newest record.
template <typename T>
struct RecordListState {
    using List = std::shared_ptr<const std::vector<std::shared_ptr<const T>>>;

    List records = std::make_shared<const std::vector<std::shared_ptr<const T>>>();
    std::string query;
    bool autoScrollToEnd = true;

    // Lists are equal when they hold the same records in the same order.
    friend bool operator==(const RecordListState& a, const RecordListState& b)
    {
        return a.query == b.query && a.autoScrollToEnd == b.autoScrollToEnd &&
               (a.records == b.records || *a.records == *b.records);
    }
};

// The list state of a feed whose records carry the sequence number their holder gave them.
// Listeners hear only of states that differ.
template <typename T, std::size_t Bound>
class RecordListController final {
public:
    using State = RecordListState<T>;
    using List = typename State::List;
    static constexpr std::size_t kBound = Bound;

    [[nodiscard]] toolkit::ValueNotifier<State>& state() { return m_state; }

    // Following the newest record, the held records become `next`. Otherwise the records shown
    // stay and `next` is merged behind them by sequence number, at most Bound, so that the rows
    // the user reads do not move.
    void update(List next)
    {
        State state = m_state.value();
        if (state.autoScrollToEnd)
            state.records = std::move(next);
        else
            state.records = common::appendByKey(
                state.records, next, Bound,
                [](const std::shared_ptr<const T>& record) { return record->sequence; });
        m_state.setValue(std::move(state));
    }
    // Shows `next` and follows the newest record again.
    void showLatest(List next)
    {
        State state = m_state.value();
        state.records = std::move(next);
        state.autoScrollToEnd = true;
        m_state.setValue(std::move(state));
    }
    void stopFollowing()
    {
        State state = m_state.value();
        state.autoScrollToEnd = false;
        m_state.setValue(std::move(state));
    }
    void search(std::string query)
    {
        State state = m_state.value();
        state.query = std::move(query);
        m_state.setValue(std::move(state));
    }

private:
    toolkit::ValueNotifier<State> m_state{State{}};
};

} // namespace widgets
