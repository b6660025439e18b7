/*
 * Checks when listeners are called and when they are let go. Counters captured by the listeners
 * record the calls, and hasListeners shows whether a registration was left behind. The cases cover
 * equal values, removal in the middle of a round, removal by scope, and one listenable that stands
 * for several.
 */
#include "toolkit/foundation/listenable.h"
#include "toolkit/foundation/merged_listenable.h"
#include "toolkit/foundation/value_notifier.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

TEST(ValueNotifier, NotifiesOnlyWhenTheValueChanges)
{
    ValueNotifier<int> notifier(1);
    int calls = 0;
    const ListenerSubscription subscription(notifier, [&] { ++calls; });
    notifier.setValue(1);
    EXPECT_EQ(calls, 0);
    notifier.setValue(2);
    notifier.setValue(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(notifier.value(), 2);
}

TEST(ValueNotifier, ReplacingTellsOfEveryValueEvenAnEqualOne)
{
    ValueNotifier<int> notifier(1);
    int calls = 0;
    const ListenerSubscription subscription(notifier, [&] { ++calls; });
    // The equal value counts as a call here, where setValue would have stayed silent.
    notifier.replaceValue(1);
    notifier.replaceValue(3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(notifier.value(), 3);
}

TEST(ChangeNotifier, ListenerRemovedByAnEarlierListenerIsNotCalledInTheSameRound)
{
    ValueNotifier<int> notifier(0);
    ListenerId second = 0;
    int secondCalls = 0;
    // The listener captures second by reference because its id is not known until the next line;
    // it is read only when the notifier fires.
    const ListenerId first = notifier.addListener([&] { notifier.removeListener(second); });
    second = notifier.addListener([&] { ++secondCalls; });
    notifier.setValue(1);
    EXPECT_EQ(secondCalls, 0);
    // The round has already removed the second listener, so taking off the first must leave none.
    notifier.removeListener(first);
    EXPECT_FALSE(notifier.hasListeners());
}

TEST(ListenerSubscription, RemovesItsListenerWhenDestroyed)
{
    ValueNotifier<int> notifier(0);
    int calls = 0;
    {
        const ListenerSubscription subscription(notifier, [&] { ++calls; });
        notifier.setValue(1);
    }
    notifier.setValue(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(notifier.hasListeners());
}

TEST(MergedListenable, NotifiesForEverySourceAndDetachesFromAll)
{
    ValueNotifier<int> a(0);
    ValueNotifier<int> b(0);
    MergedListenable merged({&a, &b});
    int calls = 0;
    const ListenerId id = merged.addListener([&] { ++calls; });
    a.setValue(1);
    b.setValue(1);
    EXPECT_EQ(calls, 2);
    merged.removeListener(id);
    // With its only listener gone, the merged listenable must have dropped its own registrations
    // on both sources.
    EXPECT_FALSE(a.hasListeners());
    EXPECT_FALSE(b.hasListeners());
}

} // namespace
} // namespace toolkit
