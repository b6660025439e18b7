#pragma once

#include "app/common/fixed_list.h"
#include "app/common/fixed_list_state.h"

#include "reactive/notifier.h"

#include <cstddef>

namespace providers {

// A runtime holder of a bounded list. add() appends in place and publishes a new handle one
// version higher, so a busy core's stream of items never copies the list; clear() publishes an
// empty copy with the same bound.
template <typename T, std::size_t MaxLength>
class BoundedList : public reactive::Notifier<common::FixedList<T>> {
public:
    static constexpr std::size_t kMaxLength = MaxLength;

    void add(T item) { common::appendToFixedListState(*this, std::move(item)); }
    void clear()
    {
        if (!this->isMounted())
            return;
        common::FixedList<T> emptied(this->state().maxLength());
        this->setState(std::move(emptied));
    }

protected:
    common::FixedList<T> build(reactive::Ref&) override { return common::FixedList<T>(MaxLength); }
};

} // namespace providers
