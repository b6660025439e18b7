#pragma once

#include "app/common/fixed_list.h"
#include "app/common/fixed_list_state.h"

#include "reactive/notifier.h"

#include <cstddef>
#include <cstdint>
#include <memory>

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

// A bounded list of shared records numbered as they are appended: the number is never handed
// out twice in a run, so two equal records stay two entries and a paused view can tell where
// its shown list ends in a newer one.
template <typename T, std::size_t MaxLength>
class SequencedBoundedList : public BoundedList<std::shared_ptr<const T>, MaxLength> {
public:
    void add(T record)
    {
        record.sequence = ++m_appended;
        BoundedList<std::shared_ptr<const T>, MaxLength>::add(
            std::make_shared<const T>(std::move(record)));
    }

private:
    std::uint64_t m_appended = 0;
};

} // namespace providers
