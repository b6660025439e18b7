#include "lumiq_ui/lists/keyed_row_sync.h"

#include <unordered_set>

namespace lumiq {

KeyedRowIndex indexKeyedRows(const std::vector<toolkit::Key>& keys)
{
    KeyedRowIndex index;
    index.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        index.emplace(keys[i], static_cast<int>(i));
    return index;
}

std::shared_ptr<const KeyedRows> keyedRowsOf(std::vector<toolkit::Key> keys,
                                             const std::shared_ptr<const KeyedRows>& before)
{
    auto rows = std::make_shared<KeyedRows>();
    rows->rowOfKey = indexKeyedRows(keys);
    if (before && before->keys == keys)
        rows->sameKeysAs = before;
    rows->keys = std::move(keys);
    return rows;
}

KeyedRowSync syncKeyedRows(const std::vector<toolkit::Key>& shown,
                           const std::vector<toolkit::Key>& next)
{
    return syncKeyedRows(shown, indexKeyedRows(shown), next);
}

KeyedRowSync syncKeyedRows(const std::vector<toolkit::Key>& shown, const KeyedRowIndex& shownIndex,
                           const std::vector<toolkit::Key>& next)
{
    const int shownCount = static_cast<int>(shown.size());

    // One hash map over the shown keys answers both questions of the difference; only keys
    // that are new need a set of their own, to drop their repeats. Lists mostly keep their
    // order from one change to the next, so each next key is first compared with the shown key
    // after the one found last, and looked up only when that is another key: with unique shown
    // keys the key in that place is the one the index would find, and a lookup in a map of ten
    // thousand keys costs many times the comparison.
    const bool shownUnique = static_cast<int>(shownIndex.size()) == shownCount;
    std::vector<int> nextOfShown(shown.size(), -1);
    std::vector<KeyedRow> order;
    order.reserve(next.size());
    std::unordered_set<toolkit::Key, toolkit::KeyHash> fresh;
    int inserted = 0;
    int following = 0;
    for (int j = 0; j < static_cast<int>(next.size()); ++j) {
        int at = -1;
        if (shownUnique && following < shownCount && shown[following] == next[j]) {
            at = following;
        } else if (const auto found = shownIndex.find(next[j]); found != shownIndex.end()) {
            at = found->second;
        }
        if (at < 0) {
            if (!fresh.insert(next[j]).second)
                continue;
            ++inserted;
            order.push_back({-1, j});
            continue;
        }
        following = at + 1;
        if (nextOfShown[at] >= 0)
            continue;
        nextOfShown[at] = j;
        order.push_back({at, j});
    }
    int removed = 0;
    for (int j : nextOfShown)
        removed += j < 0 ? 1 : 0;

    KeyedRowSync sync;
    if (inserted + removed > kKeyedRowFadeLimit) {
        sync.reset = true;
        sync.rows = std::move(order);
        return sync;
    }

    // The leaving rows in front of a survivor are the run right before it in the shown order.
    std::vector<int> runStart(shown.size(), 0);
    int runFrom = 0;
    for (int i = 0; i < shownCount; ++i) {
        if (nextOfShown[i] >= 0) {
            runStart[i] = runFrom;
            runFrom = i + 1;
        }
    }
    sync.rows.reserve(order.size() + static_cast<std::size_t>(removed));
    for (const KeyedRow& row : order) {
        if (row.shown >= 0) {
            for (int i = runStart[row.shown]; i < row.shown; ++i)
                sync.rows.push_back({i, -1});
        }
        sync.rows.push_back(row);
    }
    for (int i = runFrom; i < shownCount; ++i)
        sync.rows.push_back({i, -1});
    return sync;
}

} // namespace lumiq
