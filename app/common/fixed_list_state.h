#pragma once

#include "app/common/fixed_list.h"

#include "reactive/notifier.h"

#include <utility>

namespace common {

// Appends item to the bounded list a state holder keeps, so that its watchers see a new list;
// a holder that was disposed or rebuilt meanwhile is left alone.
template <typename T>
void appendToFixedListState(reactive::Notifier<FixedList<T>>& holder, T item)
{
    if (holder.isMounted())
        holder.setState(holder.state().append(std::move(item)));
}

} // namespace common
