#pragma once

#include "toolkit/widgets/key.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace lumiq {

// One row of a keyed list after a change, by its places in the shown and the next keys: a row
// that stays has both, a row that leaves only `shown`, a row that enters only `next`.
struct KeyedRow {
    int shown = -1;
    int next = -1;

    bool operator==(const KeyedRow&) const = default;
};

// The rows a keyed list shows after a change.
struct KeyedRowSync {
    // So many rows came and went that none fades: the rows are the next ones, and the rows
    // that left are gone at once.
    bool reset = false;
    std::vector<KeyedRow> rows;
};

// The most rows that may enter and leave in one change and still fade one by one.
inline constexpr int kKeyedRowFadeLimit = 50;

// Merges the next keys into the shown ones. A leaving row keeps its place in front of the
// surviving row that followed it in the shown order, even when that row moved; leaving rows
// after the last survivor stay at the end. A key given twice in `next` keeps its first place
// and the later ones are dropped, so that two rows never share a key.
[[nodiscard]] KeyedRowSync syncKeyedRows(const std::vector<toolkit::Key>& shown,
                                         const std::vector<toolkit::Key>& next);

// The row of each shown key.
using KeyedRowIndex = std::unordered_map<toolkit::Key, int, toolkit::KeyHash>;

// The same, with the shown keys' rows already indexed, as a list keeps them between changes.
[[nodiscard]] KeyedRowSync syncKeyedRows(const std::vector<toolkit::Key>& shown,
                                         const KeyedRowIndex& shownIndex,
                                         const std::vector<toolkit::Key>& next);

// The row of each key; a key given twice keeps its first row.
[[nodiscard]] KeyedRowIndex indexKeyedRows(const std::vector<toolkit::Key>& keys);

// A list's keys in their order with the row of each. Made where the list is made, a worker
// say, they spare a frame the making and the freeing of ten thousand keys and their index.
struct KeyedRows {
    std::vector<toolkit::Key> keys;
    KeyedRowIndex rowOfKey;
    // Rows of the very same keys in the same order, when the maker knew them: a list that shows
    // those takes these without comparing a key. Weak, so that no poll keeps the one before.
    std::weak_ptr<const KeyedRows> sameKeysAs;

    // A key given twice has one row, the first.
    [[nodiscard]] bool hasRepeats() const { return rowOfKey.size() != keys.size(); }
};

// `before`, when given, is compared with the keys here, where they are made, to say whether
// they are its keys in its order.
[[nodiscard]] std::shared_ptr<const KeyedRows>
keyedRowsOf(std::vector<toolkit::Key> keys, const std::shared_ptr<const KeyedRows>& before = {});

} // namespace lumiq
