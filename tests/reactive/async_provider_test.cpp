/*
 * Runs async providers on a virtual clock and records the states a listener hears as short
 * strings. Most loads sleep for a time derived from a watched integer source, so writing the
 * source both starts a new load and decides how long it takes. Tests subscribe, write the source,
 * advance the clock and compare the whole history. The load counters are globals, so they are
 * reset before a test that checks them. A stream provider fed by a Qt signal closes the set.
 */
#include "reactive/reactive.h"
#include "reactive/settled_future.h"

#include <QObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;
using reactive::AsyncValue;
using reactive::Container;
using reactive::Lifetime;
using reactive::Ref;

namespace {

// Starts at 1, so the first load of slowProvider takes 10 ms and gives 100.
class Source final : public reactive::Notifier<int> {
protected:
    int build(Ref&) override { return 1; }
};
// Kept, so that a value written before anyone watches is still there when the first load reads it,
// as the test of the overtaken load needs.
const reactive::NotifierProvider<Source> sourceProvider(Lifetime::Kept);

// Each load takes as long as its source value says (in 10 ms steps).
int loads = 0;
const reactive::AsyncProvider<int> slowProvider{[](Ref ref) -> QCoro::Task<int> {
    ++loads;
    // Watched before the first suspension, so the dependency exists from the start of the load and
    // a change during the sleep already starts another one.
    const int source = ref.watch(sourceProvider);
    co_await ref.timers().sleep(source * 10ms);
    co_return source * 100;
}};

// Appends the data whatever the state is, so a value carried over from an earlier load shows:
// "loading 100" is a reload after 100, "error 1" a failure after 1, and plain "loading" a first
// load.
std::string describe(const AsyncValue<int>& value)
{
    std::string text = value.isLoading() ? "loading" : value.hasError() ? "error" : "data";
    if (value.data())
        text += " " + std::to_string(*value.data());
    return text;
}

struct AsyncFixture : ::testing::Test {
    void SetUp() override { loads = 0; }
    // Declared before the container that uses it, so it is constructed earlier and destroyed
    // later.
    reactive::VirtualTimerService clock;
    Container container{{}, clock};
    std::vector<std::string> seen;
    // Immediate firing reports the current state on subscribing, which is why the histories open
    // with "loading". The caller has to hold the returned subscription for as long as it wants the
    // holder watched.
    reactive::Subscription follow(const reactive::AsyncProvider<int>& provider)
    {
        return container.listen(
            provider,
            [this](const AsyncValue<int>*, const AsyncValue<int>& next) {
                seen.push_back(describe(next));
            },
            reactive::Fire::Immediately);
    }
};

TEST_F(AsyncFixture, ReloadShowsLoadingWithThePreviousDataThenTheNewData)
{
    auto subscription = follow(slowProvider);
    clock.advance(10ms);
    // The source value 2 makes the reload take 20 ms and give 200, and the old 100 stays visible
    // until then.
    container.notifier(sourceProvider)->setState(2);
    clock.advance(20ms);
    EXPECT_EQ(seen, (std::vector<std::string>{"loading", "data 100", "loading 100", "data 200"}));
}

TEST_F(AsyncFixture, AwaitingTwiceGivesTheSameResultFromOneLoad)
{
    auto subscription = follow(slowProvider);
    std::vector<int> results;
    // Named rather than called in place: the coroutine reaches its captures through the closure,
    // which has to outlive it.
    auto await = [&]() -> QCoro::Task<void> {
        results.push_back(co_await container.future(slowProvider));
    };
    auto first = await();
    // Both calls run up to the unfinished load and wait there together. The third, made after the
    // clock has moved, finds the result and completes without any further advance.
    auto second = await();
    EXPECT_TRUE(results.empty());
    clock.advance(10ms);
    auto third = await();
    EXPECT_EQ(results, (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(loads, 1);
}

TEST_F(AsyncFixture, ResultOfAnOvertakenLoadIsDropped)
{
    // The first load would take 50 ms. It is overtaken after 10 ms, and the 100 ms that follow are
    // enough for both sleeps to end, so a stale 500 would show if it were delivered. The restart
    // adds no second "loading" to the history.
    container.notifier(sourceProvider)->setState(5);
    auto subscription = follow(slowProvider);
    clock.advance(10ms);
    container.notifier(sourceProvider)->setState(2); // starts a 20 ms load; the 50 ms one is stale
    clock.advance(100ms);
    EXPECT_EQ(seen, (std::vector<std::string>{"loading", "data 200"}));
    EXPECT_EQ(loads, 2);
}

int failingLoads = 0;
// Fails only for the source value 2; other values come back unchanged after 1 ms.
const reactive::AsyncProvider<int> flakyProvider{[](Ref ref) -> QCoro::Task<int> {
    ++failingLoads;
    const int source = ref.watch(sourceProvider);
    co_await ref.timers().sleep(1ms);
    if (source == 2)
        throw std::runtime_error("lookup failed");
    co_return source;
}};

TEST_F(AsyncFixture, FailureKeepsThePreviousDataAndIsNotRetried)
{
    failingLoads = 0;
    auto subscription = follow(flakyProvider);
    clock.advance(1ms);
    container.notifier(sourceProvider)->setState(2);
    // An hour of virtual time would let a delayed retry run. The count of 2 is one load for each
    // source value.
    clock.advance(1h);
    EXPECT_EQ(seen, (std::vector<std::string>{"loading", "data 1", "loading 1", "error 1"}));
    EXPECT_EQ(container.read(flakyProvider).errorMessage(), "lookup failed");
    EXPECT_EQ(failingLoads, 2);
    bool threw = false;
    auto await = [&]() -> QCoro::Task<void> {
        try {
            co_await container.future(flakyProvider);
        } catch (const std::runtime_error&) {
            threw = true;
        }
    };
    // The holder has already failed, so awaiting its future throws at once, with no clock advance
    // in between.
    auto awaiting = await();
    EXPECT_TRUE(threw);
}

TEST_F(AsyncFixture, ASettledFutureIsTheValueOrNoneWhileTheHolderKeepsTheError)
{
    auto subscription = follow(flakyProvider);
    std::vector<std::optional<int>> settled;
    auto await = [&]() -> QCoro::Task<void> {
        settled.push_back(co_await reactive::settledFuture(container, flakyProvider));
    };
    auto first = await();
    clock.advance(1ms);
    container.notifier(sourceProvider)->setState(2);
    // Starts while the reload is running, when the holder still has the earlier 1. It must wait
    // for the reload and settle as none, not return that old value.
    auto second = await();
    clock.advance(1ms);
    EXPECT_EQ(settled, (std::vector<std::optional<int>>{1, std::nullopt}));
    EXPECT_EQ(container.read(flakyProvider).errorMessage(), "lookup failed");
}

// Depends on the finished value of slowProvider, rounded: reloads of the same value, and changes
// that round to the same value, must not rebuild it.
int dependentLoads = 0;
const reactive::AsyncProvider<int> parityProvider{[](Ref ref) -> QCoro::Task<int> {
    ++dependentLoads;
    // Waits for the finished value and depends on that, so slowProvider's loading states in
    // between do not count as changes. 100 gives 100 and 200 gives 0.
    const int slow = co_await ref.watchFuture(slowProvider);
    co_return slow % 200;
}};

// Takes Ref by value, so the coroutine frame has its own copy across the sleep. With source 1 it
// takes 100 ms and gives 1000.
QCoro::Task<int> slowerTenfold(Ref ref)
{
    const int source = ref.watch(sourceProvider);
    co_await ref.timers().sleep(source * 100ms);
    co_return source * 1000;
}

TEST(AsyncOverride, LoadsThroughTheGivenBuildAndFollowsWhatItWatches)
{
    reactive::VirtualTimerService clock;
    Container container({slowProvider.overrideWithBuild(&slowerTenfold)}, clock);
    std::vector<std::string> seen;
    auto subscription = container.listen(
        slowProvider,
        [&seen](const AsyncValue<int>*, const AsyncValue<int>& next) {
            seen.push_back(describe(next));
        },
        reactive::Fire::Immediately);
    clock.advance(100ms);
    // Shows that the replacement build has its own dependencies: the source change starts it
    // again, for 200 ms and the value 2000.
    container.notifier(sourceProvider)->setState(2);
    clock.advance(200ms);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"loading", "data 1000", "loading 1000", "data 2000"}));
}

TEST_F(AsyncFixture, WatchingAnotherAsyncHolderFollowsItsFinishedValue)
{
    dependentLoads = 0;
    auto subscription = follow(parityProvider);
    clock.advance(10ms);
    EXPECT_EQ(seen.back(), "data 100");
    // slowProvider loads again and arrives at the same 100, so the dependent load count stays at 1
    // and the listener hears nothing. The later source change gives 200, a new value, and only
    // then does the dependent load run again.
    container.invalidate(slowProvider);
    clock.advance(10ms);
    EXPECT_EQ(dependentLoads, 1);
    container.notifier(sourceProvider)->setState(2);
    clock.advance(20ms);
    EXPECT_EQ(dependentLoads, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"loading", "data 100", "loading 100", "data 0"}));
}

TEST_F(AsyncFixture, StaleBuildFailsOnItsNextUseOfRef)
{
    bool sawDisposed = false;
    const reactive::AsyncProvider<int> provider{[&](Ref ref) -> QCoro::Task<int> {
        const int source = ref.read(sourceProvider);
        co_await ref.timers().sleep(10ms);
        try {
            // The holder was released during the sleep, yet the coroutine still resumes. Its next
            // use of `ref` throws, which ends the stale load; the error is noted here and passed
            // on.
            co_return ref.watch(sourceProvider) + source;
        } catch (const reactive::DisposedError&) {
            sawDisposed = true;
            throw;
        }
    }};
    (void)container.read(provider); // read once: released at once, its load goes stale
    clock.advance(10ms);
    EXPECT_TRUE(sawDisposed);
}

// Has no value of its own; the container in the test supplies the object.
const reactive::Provider<QObject*> sourceObject = reactive::slot<QObject*>("sourceObject");
const reactive::StreamProvider<std::string> nameProvider{
    [](Ref& ref, reactive::Emitter<std::string> out) {
        auto* source = ref.read(sourceObject);
        // Using ref.context() as the receiver ties the connection to that object's life, so the
        // provider needs no disconnect of its own. The emitter is copied into the slot, which runs
        // long after this build has returned.
        QObject::connect(source, &QObject::objectNameChanged, ref.context(),
                         [out](const QString& name) { out.push(name.toStdString()); });
    }};

TEST(StreamProvider, FollowsTheSignalUntilDisposed)
{
    // Declared before the container, so the object outlives the holder connected to it.
    QObject source;
    Container container({sourceObject.overrideWithValue(&source)});
    std::vector<std::string> names;
    // Without immediate firing the listener hears changes only, so the initial loading state is
    // checked by a read and never enters `names`.
    auto subscription = container.listen(
        nameProvider, [&](const AsyncValue<std::string>*, const AsyncValue<std::string>& next) {
            names.push_back(next.isLoading() ? "loading" : *next.data());
        });
    EXPECT_TRUE(container.read(nameProvider).isLoading());
    source.setObjectName("a");
    source.setObjectName("b");
    subscription.close();
    source.setObjectName("c");
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
}

} // namespace
