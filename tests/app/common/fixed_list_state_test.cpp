/*
 * Checks that appendToFixedListState notifies listeners with the list already cut to its bound of
 * 2, and leaves the state alone once the container is gone.
 */
#include "app/common/fixed_list_state.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using common::FixedList;

class Numbers final : public reactive::Notifier<FixedList<int>> {
protected:
    FixedList<int> build(reactive::Ref&) override { return FixedList<int>(2); }
};

const reactive::NotifierProvider<Numbers> numbersProvider;

TEST(FixedListState, EachAppendNotifiesWithTheNewListUntilTheHolderIsGone)
{
    auto container = std::make_unique<reactive::Container>();
    std::vector<std::vector<int>> seen;
    auto subscription =
        container->listen(numbersProvider, [&](const FixedList<int>*, const FixedList<int>& next) {
            seen.emplace_back(next.begin(), next.end());
        });
    auto holder = container->notifier(numbersProvider);
    for (int i = 1; i <= 3; ++i)
        common::appendToFixedListState(*holder, i);
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{1}, {1, 2}, {2, 3}}));

    subscription = {};
    container.reset();
    // The holder keeps the notifier alive after its container, so the call still has an object to
    // act on and the last state can be read, but 4 is not added.
    common::appendToFixedListState(*holder, 4);
    EXPECT_EQ(std::vector<int>(holder->state().begin(), holder->state().end()),
              (std::vector<int>{2, 3}));
}

} // namespace
