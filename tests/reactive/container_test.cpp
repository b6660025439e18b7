/*
 * Pins down when a container builds, shares, notifies and disposes. The providers are global
 * descriptions, while the values live in the container each test creates, so writes in one test do
 * not reach another. Only the build and disposal counters are shared, and the tests that check
 * them reset them first. A typical test listens, writes through a notifier, then compares the
 * values heard with the number of builds. Later tests cover virtual time, scopes layered on a root
 * container and the rule that a container stays on one thread.
 */
#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using reactive::BuildReason;
using reactive::Container;
using reactive::Fire;
using reactive::Lifetime;
using reactive::Ref;

namespace {

// Starts at 1, the number from which the expected values in the tests follow.
class Counter final : public reactive::Notifier<int> {
public:
    void increment()
    {
        update([](int value) { return value + 1; });
    }

protected:
    int build(Ref&) override { return 1; }
};

struct Builds {
    int b = 0, c = 0, d = 0;
};
Builds builds;

// Kept, so the value lasts while nobody watches. Some tests write it through the notifier with no
// listener on it.
const reactive::NotifierProvider<Counter> aProvider(Lifetime::Kept);
const reactive::Provider<int> bProvider{[](Ref& ref) {
    ++builds.b;
    return ref.watch(aProvider) + 1;
}};
const reactive::Provider<int> cProvider{[](Ref& ref) {
    ++builds.c;
    return ref.watch(aProvider) * 2;
}};
// Joins the two paths from aProvider: with 1 it is (1 + 1) + (1 * 2) = 4, with 5 it is 6 + 10 =
// 16.
const reactive::Provider<int> dProvider{[](Ref& ref) {
    ++builds.d;
    return ref.watch(bProvider) + ref.watch(cProvider);
}};

TEST(Container, DiamondRecomputesOnceAndNotifiesOnceWithTheSettledValue)
{
    builds = {};
    Container container;
    std::vector<std::pair<int, int>> seen;
    auto subscription = container.listen(dProvider, [&](const int* previous, const int& next) {
        // -1 stands for a missing previous value, which would show if the listener were told of
        // the first build.
        seen.emplace_back(previous ? *previous : -1, next);
    });
    EXPECT_EQ(container.read(dProvider), 4);

    // One write reaches D by two paths. If D ran after only B or only C had changed, the listener
    // would hear 6 + 2 = 8 or 2 + 10 = 12 on the way to 16, and D would be built three times in
    // all.
    container.notifier(aProvider)->setState(5);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{4, 16}}));
    EXPECT_EQ(builds.d, 2);
    EXPECT_EQ(builds.b, 2);
    EXPECT_EQ(builds.c, 2);

    // Writing an equal value ends at the source: nothing below it is built or told.
    container.notifier(aProvider)->setState(5);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(builds.d, 2);
}

// B and C change but their sum does not: D recomputes, its listener hears nothing.
const reactive::Provider<int> negatedProvider{[](Ref& ref) { return -ref.watch(aProvider); }};
const reactive::Provider<int> sumProvider{
    [](Ref& ref) { return ref.watch(aProvider) + ref.watch(negatedProvider); }};

TEST(Container, ValueEqualToThePreviousNotifiesNoOne)
{
    Container container;
    int notifications = 0;
    auto subscription =
        container.listen(sumProvider, [&](const int*, const int&) { ++notifications; });
    // Each step changes both inputs, 2 and -2, then 3 and -3. The sum stays 0, and the comparison
    // with the previous result keeps the listener quiet.
    container.notifier(aProvider)->increment();
    container.notifier(aProvider)->increment();
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(container.read(sumProvider), 0);
}

TEST(Container, ListenerMayCloseItsOwnSubscriptionWhileBeingTold)
{
    Container container;
    std::vector<int> heard;
    reactive::Subscription once;
    // Declared outside the callback, so the subscription made inside it survives the callback's
    // return.
    reactive::Subscription later;
    // The marker is owned by the closure alone, so reading it after close() checks that the
    // running callback has not been destroyed under itself.
    once = container.listen(
        aProvider, [&, marker = std::make_shared<int>(-1)](const int*, const int& next) {
            heard.push_back(next);
            once.close();
            heard.push_back(*marker); // the closure is still alive after its own removal
            // Added during a notification, this listener does not hear the change in progress, or
            // 20 would be in the list. It hears the next one, 3, as 30, while the closed listener
            // hears nothing more.
            later = container.listen(
                aProvider, [&](const int*, const int& value) { heard.push_back(value * 10); });
        });
    container.notifier(aProvider)->setState(2);
    container.notifier(aProvider)->setState(3);
    EXPECT_EQ(heard, (std::vector<int>{2, -1, 30}));
}

struct Patch {
    std::string mode;
    int port = 0;
    // Lets whole patches be compared, as the override test does.
    bool operator==(const Patch&) const = default;
};

class PatchSetting final : public reactive::Notifier<Patch> {
protected:
    Patch build(Ref&) override { return {"rule", 7890}; }
};

const reactive::NotifierProvider<PatchSetting> patchProvider(Lifetime::Kept);
int modeBuilds = 0;
const reactive::Provider<std::string> modeProvider{[](Ref& ref) {
    ++modeBuilds;
    // Depends on the mode alone: the build runs again when the projected string differs, not
    // whenever the patch does.
    return ref.watch(patchProvider.select([](const Patch& patch) { return patch.mode; }));
}};

TEST(Container, SelectReactsOnlyToItsProjection)
{
    modeBuilds = 0;
    Container container;
    std::vector<std::string> modes;
    // Fires on subscribing with a null previous value, which is written as "-"; hence the first
    // entry "->rule".
    auto modeListener = container.listen(
        patchProvider.select([](const Patch& patch) { return patch.mode; }),
        [&](const std::string* previous, const std::string& next) {
            modes.push_back((previous ? *previous : "-") + ">" + next);
        },
        Fire::Immediately);
    // Keeps modeProvider watched, so it rebuilds when the mode changes and the count can be
    // checked before anything reads it.
    auto watcher = container.listen(modeProvider, [](const std::string*, const std::string&) {});
    auto setting = container.notifier(patchProvider);

    // Changes the patch but not its mode, so the projection is still "rule" and neither the
    // provider nor the listener reacts.
    setting->update([](Patch patch) {
        patch.port = 1;
        return patch;
    });
    EXPECT_EQ(modeBuilds, 1);
    setting->update([](Patch patch) {
        patch.mode = "global";
        return patch;
    });
    EXPECT_EQ(modeBuilds, 2);
    EXPECT_EQ(container.read(modeProvider), "global");
    EXPECT_EQ(modes, (std::vector<std::string>{"->rule", "rule>global"}));
}

// The disposal count is static and covers all members of the family, so the test has to reset it.
class Query final : public reactive::Notifier<std::string> {
public:
    explicit Query(int tag) : m_tag(tag) {}
    static inline int disposals = 0;

protected:
    std::string build(Ref& ref) override
    {
        // Registered on each build, so a rebuilt or recreated member is counted again.
        ref.onDispose([] { ++disposals; });
        return "query" + std::to_string(m_tag);
    }

private:
    int m_tag;
};

// Makes one holder per integer. No lifetime is given, and the test below shows a member going as
// soon as its last watcher does.
const reactive::NotifierFamily<Query, int> queryProvider;

TEST(Container, UnwatchedFamilyMemberIsDisposedOnceAndIgnoresLaterWrites)
{
    Query::disposals = 0;
    Container container;
    auto subscription = container.listen(queryProvider(1), [](const auto*, const auto&) {});
    // The handle stays usable after the holder is disposed. From then on it is unmounted, keeps
    // its last state and ignores writes instead of failing.
    auto query = container.notifier(queryProvider(1));
    query->setState("typed");
    EXPECT_EQ(container.read(queryProvider(1)), "typed");
    EXPECT_EQ(Query::disposals, 0);

    subscription.close();
    EXPECT_EQ(Query::disposals, 1);
    EXPECT_FALSE(query->isMounted());
    query->setState("late");
    EXPECT_EQ(query->state(), "typed");
    // Closing a second time does nothing; the count stays at 1.
    subscription.close();
    EXPECT_EQ(Query::disposals, 1);

    // A new watcher gets a new member from its build.
    EXPECT_EQ(container.read(queryProvider(1)), "query1");
}

// A notifier whose build watches another holder: each build is a new object.
class Doubled final : public reactive::Notifier<int> {
protected:
    // Depends on aProvider, so a change there replaces the notifier object together with its
    // value.
    int build(Ref& ref) override { return ref.watch(aProvider) * 2; }
};
const reactive::NotifierProvider<Doubled> doubledProvider;

TEST(Container, NotifierOfAnEarlierBuildIgnoresWrites)
{
    Container container;
    auto subscription = container.listen(doubledProvider, [](const int*, const int&) {});
    auto earlier = container.notifier(doubledProvider);
    // Leaves `earlier` behind with its 1 * 2 = 2, while a new notifier holds 4 * 2 = 8. A late
    // write to the old one must not overwrite the 8.
    container.notifier(aProvider)->setState(4);
    EXPECT_FALSE(earlier->isMounted());
    earlier->setState(100);
    EXPECT_EQ(earlier->state(), 2);
    EXPECT_EQ(container.read(doubledProvider), 8);
    // The current notifier may still override what its build computed.
    container.notifier(doubledProvider)->setState(9);
    EXPECT_EQ(container.read(doubledProvider), 9);
}

int lookups = 0;
int lookupDisposals = 0;
const reactive::ProviderFamily<std::string, std::string> lookupProvider{
    [](Ref& ref, const std::string& address) {
        ++lookups;
        // Holds the member for five minutes from this build even though nobody watches it. Without
        // this, each plain read would build it anew.
        ref.keepAliveFor(5min);
        ref.onDispose([] { ++lookupDisposals; });
        return "quality of " + address;
    }};

TEST(Container, KeepAliveLinkHoldsAMemberForExactlyItsTimeOut)
{
    lookups = lookupDisposals = 0;
    reactive::VirtualTimerService clock;
    Container container({}, clock);
    EXPECT_EQ(container.read(lookupProvider("203.0.113.5")), "quality of 203.0.113.5");
    clock.advance(5min - 1ms);
    EXPECT_EQ(lookupDisposals, 0);
    // Served from the held member, as the lookup count shows. The read does not extend the time:
    // the member still goes 1 ms later, five minutes after its build.
    EXPECT_EQ(container.read(lookupProvider("203.0.113.5")), "quality of 203.0.113.5");
    EXPECT_EQ(lookups, 1);
    clock.advance(1ms);
    EXPECT_EQ(lookupDisposals, 1);

    // Watched when the link expires: it stays until the watcher goes.
    (void)container.read(lookupProvider("203.0.113.5"));
    auto watcher = container.listen(lookupProvider("203.0.113.5"), [](const auto*, const auto&) {});
    // The link of the second build runs out in this time, but the watcher still holds the member,
    // so it is disposed only when the watcher closes.
    clock.advance(10min);
    EXPECT_EQ(lookupDisposals, 1);
    watcher.close();
    EXPECT_EQ(lookupDisposals, 2);
}

int keptBuilds = 0;
const reactive::Provider<int> keptProvider{[](Ref& ref) {
                                               ++keptBuilds;
                                               // With Lifetime::Kept the holder stays without a
                                               // watcher, so its old result can be reused or marked
                                               // out of date.
                                               return ref.watch(aProvider) * 3;
                                           },
                                           Lifetime::Kept};

TEST(Container, UnwatchedKeptHolderRecomputesOnlyWhenReadAgain)
{
    keptBuilds = 0;
    Container container;
    EXPECT_EQ(container.read(keptProvider), 3);
    auto counter = container.notifier(aProvider);
    // Two changes with no one watching cause no build. The next read does a single one, with 3 * 3
    // = 9, and the read after it reuses the result.
    counter->increment();
    counter->increment();
    EXPECT_EQ(keptBuilds, 1);
    EXPECT_EQ(container.read(keptProvider), 9);
    EXPECT_EQ(container.read(keptProvider), 9);
    EXPECT_EQ(keptBuilds, 2);
}

// Kept alive by its first build only, then invalidates itself after a minute.
int expiringDisposals = 0;
const reactive::ProviderFamily<int, int> expiringProvider{[](Ref& ref, const int& key) {
    // True only for the first build, so a rebuild of the same holder gets neither the link nor the
    // timer.
    if (ref.reason() == BuildReason::First) {
        ref.keepAliveFor(1h);
        // The callback takes its own copy of `ref`, because it runs long after the build has
        // returned.
        ref.schedule(1min, [ref] { ref.invalidateSelf(); });
    }
    ref.onDispose([] { ++expiringDisposals; });
    return key;
}};

TEST(Container, KeepAliveLinksOfAnEarlierBuildNoLongerHoldTheHolder)
{
    expiringDisposals = 0;
    reactive::VirtualTimerService clock;
    Container container({}, clock);
    (void)container.read(expiringProvider(1));
    clock.advance(1min);
    // Invalidating an unwatched holder disposes nothing yet; that waits for the next read.
    EXPECT_EQ(expiringDisposals, 0);
    (void)container.read(expiringProvider(1)); // rebuilds without a link
    // The read first disposes the old build, then makes one without a link and, with no watcher,
    // releases that too, which makes two. The one-hour link of the first build had 59 minutes left
    // and must not count any more.
    EXPECT_EQ(expiringDisposals, 2);
}

std::vector<BuildReason> reasons;
const reactive::Provider<int> reasonProvider{[](Ref& ref) {
    reasons.push_back(ref.reason());
    return ref.watch(aProvider);
}};

TEST(Container, BuildIsToldWhyItRuns)
{
    reasons.clear();
    Container container;
    // The listener keeps the holder alive between the steps. Without it a later build would be a
    // first one again.
    auto subscription = container.listen(reasonProvider, [](const int*, const int&) {});
    container.notifier(aProvider)->increment();
    container.invalidate(reasonProvider);
    // Builds again even though invalidate() has just done so, so two entries with the same reason
    // are expected.
    EXPECT_EQ(container.refresh(reasonProvider), 2);
    EXPECT_EQ(reasons,
              (std::vector<BuildReason>{BuildReason::First, BuildReason::DependencyChanged,
                                        BuildReason::Invalidated, BuildReason::Invalidated}));
}

int failingBuilds = 0;
const reactive::Provider<int> failingProvider{[](Ref& ref) -> int {
    ++failingBuilds;
    // The watch comes before the throw, so the dependency is recorded even for a failed build, and
    // a change of aProvider can still bring the holder back.
    if (ref.watch(aProvider) < 3)
        throw std::runtime_error("not yet");
    return 3;
}};

TEST(Container, BuildErrorIsRethrownToReadersAndNotRetried)
{
    failingBuilds = 0;
    Container container;
    auto subscription = container.listen(failingProvider, [](const int*, const int&) {});
    EXPECT_THROW((void)container.read(failingProvider), std::runtime_error);
    // The second read rethrows the stored error; the count shows that the build did not run again.
    EXPECT_THROW((void)container.read(failingProvider), std::runtime_error);
    EXPECT_EQ(failingBuilds, 1);
    // The dependency change, not a read, is what leads to a second build, and that one succeeds.
    container.notifier(aProvider)->setState(3);
    EXPECT_EQ(container.read(failingProvider), 3);
    EXPECT_EQ(failingBuilds, 2);
}

TEST(Container, OverrideReplacesTheInitialValueButKeepsTheNotifier)
{
    // The notifier's override only replaces the starting value, so setState still works on it. The
    // plain provider's override replaces its build, and 100 no longer depends on aProvider.
    Container seeded(
        {patchProvider.overrideWithValue({"global", 1}), bProvider.overrideWithValue(100)});
    EXPECT_EQ(seeded.read(patchProvider), (Patch{"global", 1}));
    EXPECT_EQ(seeded.read(bProvider), 100);
    seeded.notifier(patchProvider)->setState({"direct", 2});
    EXPECT_EQ(seeded.read(patchProvider).mode, "direct");

    // Overrides belong to the container they were given to, so this one starts from the ordinary
    // build.
    Container unseeded;
    EXPECT_EQ(unseeded.read(patchProvider), (Patch{"rule", 7890}));
}

const reactive::Provider<int> rowSlot = reactive::slot<int>("rowSlot");
// PerScope, because the result depends on a slot that each scope fills differently; a result
// shared through the root could not serve both.
const reactive::Provider<int> rowLabelProvider{[](Ref& ref) { return ref.watch(rowSlot) * 10; },
                                               Lifetime::AutoDispose, reactive::Scoping::PerScope};

const reactive::Provider<int> scopedSumProvider{
    [](Ref& ref) { return ref.watch(rowLabelProvider) + ref.watch(aProvider); },
    Lifetime::AutoDispose, reactive::Scoping::PerScope};

TEST(Container, SlotFailsUnlessAScopeOverridesIt)
{
    // Declared before the scopes built on it, so it outlives them.
    Container root;
    EXPECT_THROW((void)root.read(rowSlot), reactive::SlotNotOverridden);
    Container first(root, {rowSlot.overrideWithValue(1)});
    Container second(root, {rowSlot.overrideWithValue(2)});
    // Each scope builds its own label from its own slot: 1 * 10 and 2 * 10.
    EXPECT_EQ(first.read(rowLabelProvider), 10);
    EXPECT_EQ(second.read(rowLabelProvider), 20);
    // Holders that do not depend on the scope are shared with the root, and their changes reach
    // the scope's holders.
    std::vector<int> labels;
    auto subscription = second.listen(scopedSumProvider,
                                      [&](const int*, const int& next) { labels.push_back(next); });
    // Written through one scope, yet it changes the holder all three share. The other scope's sum
    // follows: 2 * 10 + 9 = 29.
    first.notifier(aProvider)->setState(9);
    EXPECT_EQ(root.read(aProvider), 9);
    EXPECT_EQ(labels, std::vector<int>{29});
}

TEST(Container, AfterFrameDefaultsToAZeroLengthTimerUntilAHookIsSet)
{
    reactive::VirtualTimerService clock;
    Container container({}, clock);
    std::vector<std::string> ran;
    container.runAfterFrame([&] { ran.push_back("timer"); });
    EXPECT_TRUE(ran.empty());
    // Even a zero-length timer needs the clock to be advanced; the callback does not run inside
    // runAfterFrame.
    clock.advance(0ms);
    EXPECT_EQ(ran, std::vector<std::string>{"timer"});

    std::vector<std::function<void()>> frame;
    // From here on callbacks go to the hook and no longer to the timer. The advance below
    // therefore runs nothing, and the callback waits until the test calls it.
    container.setAfterFrameHook([&](std::function<void()> callback) { frame.push_back(callback); });
    container.runAfterFrame([&] { ran.push_back("frame"); });
    clock.advance(0ms);
    ASSERT_EQ(frame.size(), 1u);
    frame.front()();
    EXPECT_EQ(ran, (std::vector<std::string>{"timer", "frame"}));
}

TEST(ContainerDeathTest, UseFromAnotherThreadIsAsserted)
{
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "assertions are compiled out";
#endif
    Container container;
    // The thread is created inside the death statement, so the assertion ends only the child
    // process that gtest runs it in. The text must match what that process prints as it dies.
    EXPECT_DEATH(std::thread([&] { (void)container.read(bProvider); }).join(),
                 "thread that created the container");
}

} // namespace
