#pragma once

#include <memory>

namespace widgets {

// Record views list records either as values (the bounded lists of the state) or as shared
// records (the polled connections, whose unchanged entries keep their object). Columns, facets
// and groupers read the record itself either way.
template <typename Item>
struct RecordAccess {
    using Record = Item;
    [[nodiscard]] static const Record& of(const Item& item) { return item; }
};

template <typename T>
struct RecordAccess<std::shared_ptr<const T>> {
    using Record = T;
    [[nodiscard]] static const Record& of(const std::shared_ptr<const T>& item) { return *item; }
};

template <typename Item>
using RecordOf = typename RecordAccess<Item>::Record;

template <typename Item>
[[nodiscard]] const RecordOf<Item>& recordOf(const Item& item)
{
    return RecordAccess<Item>::of(item);
}

} // namespace widgets
