/*
 * Covers the stacking and lifetime of overlay entries, and the two mechanisms that decide what
 * happens to hidden content: ticker modes and visibility. Probes log when their state is created,
 * built and disposed, or create a ticker while being built, so the tests can tell a kept state
 * from a new one. Scenes are changed either through the overlay's state, reached by a global key,
 * or by setting new content, and the view is pumped before results that depend on a rebuild are
 * read.
 */
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/visibility.h"

#include "tests/support/toolkit/input_scene.h"
#include "tests/toolkit/widgets/probes.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using testing::filled;
using testing::LifeProbe;
using testing::viewOf;

// The colour is captured by value, since the entry's builder runs long after this call. By default
// an entry neither hides those below it nor is kept when hidden.
OverlayEntryPtr colored(Color color, EntryOpaque opaque = EntryOpaque::No,
                        MaintainState keep = MaintainState::No)
{
    return std::make_shared<OverlayEntry>([color](BuildContext&) { return filled(color); }, opaque,
                                          keep);
}

TEST(Overlay, EntriesGoAboveOrBelowOthersAndAreRemoved)
{
    GlobalKey key;
    auto bottom = colored(Color(0xFFFF0000));
    auto view = viewOf(std::make_shared<Overlay>(std::vector<OverlayEntryPtr>{bottom}, key.key()));
    OverlayState& overlay = *key.currentState<OverlayState>();

    auto top = colored(Color(0xFF0000FF));
    overlay.insert(top);
    auto middle = colored(Color(0xFF00FF00));
    // The second argument names the entry to go below and the third the entry to go above. With
    // both null the new entry goes on top.
    overlay.insert(middle, top.get());
    auto under = colored(Color(0xFF000000));
    overlay.insert(under, nullptr, nullptr);
    overlay.insert(colored(Color(0xFFFFFFFF)), nullptr, under.get());
    EXPECT_EQ(overlay.entries()[0], bottom);
    EXPECT_EQ(overlay.entries()[1], middle);
    EXPECT_EQ(overlay.entries()[2], top);
    EXPECT_EQ(overlay.entries()[3], under);
    EXPECT_EQ(overlay.entries().size(), 5u);
    // From bottom to top the order is red, green, blue, black, white, so white is what shows.
    EXPECT_EQ(view->render().pixelColor(5, 5), QColor(0xFF, 0xFF, 0xFF));

    // Removing white, black and green leaves red under blue, so blue shows. An entry takes itself
    // out, without the overlay being passed to it.
    overlay.entries().back()->remove();
    under->remove();
    middle->remove();
    EXPECT_FALSE(middle->isInserted());
    EXPECT_EQ(view->render().pixelColor(5, 5), QColor(0, 0, 0xFF));
}

TEST(Overlay, AnOpaqueEntryDropsOrKeepsTheEntriesBelowOffstage)
{
    // The probes keep a reference to the log, so it is declared before the view and is still there
    // when they are disposed with it.
    std::vector<std::string> log;
    GlobalKey key;
    auto kept = std::make_shared<OverlayEntry>(
        [&](BuildContext&) { return std::make_shared<LifeProbe>("kept", log); }, EntryOpaque::No,
        MaintainState::Yes);
    auto dropped = std::make_shared<OverlayEntry>(
        [&](BuildContext&) { return std::make_shared<LifeProbe>("dropped", log); });
    auto view =
        viewOf(std::make_shared<Overlay>(std::vector<OverlayEntryPtr>{kept, dropped}, key.key()));
    OverlayState& overlay = *key.currentState<OverlayState>();
    auto cover = colored(Color(0xFF0000FF), EntryOpaque::Yes);
    overlay.insert(cover);
    view->pump();
    EXPECT_FALSE(overlay.isOnstage(*kept));
    // Covering rebuilds the kept entry without a second init, while the dropped one loses its
    // state. The entry's own setting decides this, not the covering one.
    EXPECT_EQ(log, (std::vector<std::string>{"init kept", "build kept", "init dropped",
                                             "build dropped", "build kept", "dispose dropped"}));
    log.clear();
    cover->remove();
    view->pump();
    EXPECT_TRUE(overlay.isOnstage(*kept));
    // After uncovering there is no "init kept", which proves that its state survived; the dropped
    // entry starts anew.
    EXPECT_EQ(log, (std::vector<std::string>{"build kept", "init dropped", "build dropped"}));
}

TEST(TickerMode, MutesTickersBelowADisabledScopeAndTheirFramesStop)
{
    std::unique_ptr<Ticker> ticker;
    int ticks = 0;
    auto probe = std::make_shared<testing::BuildProbe>([&](BuildContext& context) {
        // The probe is built again whenever the scene changes. Creating the ticker once means the
        // later checks are about the same ticker being muted and resumed.
        if (!ticker) {
            ticker = TickerMode::createTicker(context, [&](FrameTime) { ++ticks; });
            ticker->start();
        }
    });
    auto scene = [&](bool outer, bool inner) {
        return std::make_shared<TickerMode>(outer, std::make_shared<TickerMode>(inner, probe));
    };
    HeadlessView view(QSizeF(100, 100));
    view.setContent(scene(true, true));
    view.pump();
    view.advance(std::chrono::milliseconds(100));
    EXPECT_GT(ticks, 0);

    // Disabling either scope is enough: an enabled inner scope cannot override a disabled outer
    // one.
    for (const auto& [outer, inner] : {std::pair{false, true}, {true, false}}) {
        view.setContent(scene(outer, inner));
        view.pump();
        EXPECT_TRUE(ticker->isMuted());
        // Muted and active at once: the ticker keeps its started state, so it resumes later
        // without another start().
        EXPECT_TRUE(ticker->isActive());
        const int before = ticks;
        view.advance(std::chrono::milliseconds(100));
        EXPECT_EQ(ticks, before);
        EXPECT_TRUE(view.isIdle()) << "a muted ticker asks for no frames";
    }
    view.setContent(scene(true, true));
    view.pump();
    view.advance(std::chrono::milliseconds(100));
    EXPECT_TRUE(ticker->isTicking());
    // The ticker was declared before the view and would otherwise be destroyed after it, so it is
    // let go while the view it runs on still exists.
    ticker.reset();
}

TEST(TickerMode, ATickerMovedUnderAGlobalKeyFollowsTheScopeItLandsUnder)
{
    std::unique_ptr<Ticker> ticker;
    GlobalKey key;
    auto probe = std::make_shared<testing::BuildProbe>(
        [&](BuildContext& context) {
            // The ticker is made just once, under the first scope, so every later change of state
            // must come from following the probe and not from a new ticker.
            if (!ticker) {
                ticker = TickerMode::createTicker(context, [](FrameTime) {});
                ticker->start();
            }
        },
        key.key());
    // The probe under the first scope or the second, each enabled or not.
    auto scene = [&](bool first, bool firstEnabled, bool secondEnabled) {
        // The same keyed probe goes into one slot and the other stays empty, so it appears once in
        // each scene and its state can move between the scopes.
        return Flex::row({std::make_shared<TickerMode>(firstEnabled, first ? probe : nullptr),
                          std::make_shared<TickerMode>(secondEnabled, first ? nullptr : probe)});
    };
    HeadlessView view(QSizeF(100, 100));
    view.setContent(scene(true, false, true));
    view.pump();
    ASSERT_TRUE(ticker);
    EXPECT_TRUE(ticker->isMuted());

    view.setContent(scene(false, false, true));
    view.pump();
    EXPECT_TRUE(ticker->isTicking()) << "moved under an enabled scope";
    // The probe stays where it is and just the flags are swapped, which shows that the ticker
    // listens to its new scope and no longer to the first, now enabled.
    view.setContent(scene(false, true, false));
    view.pump();
    EXPECT_TRUE(ticker->isMuted()) << "its new scope mutes it";
    view.setContent(scene(true, true, false));
    view.pump();
    EXPECT_TRUE(ticker->isTicking()) << "moved back";
    // Released before the view is destroyed, since the reverse order of declaration would destroy
    // it last.
    ticker.reset();
}

TEST(Visibility, KeepsTheStateOfAHiddenChildOnlyWhenAskedTo)
{
    for (const KeepState keep : {KeepState::No, KeepState::Yes}) {
        std::vector<std::string> log;
        auto child = std::make_shared<LifeProbe>("child", log);
        auto view = viewOf(std::make_shared<Visibility>(true, child, keep));
        // The same child is shown, hidden and shown again, with a pump after each change so that
        // hiding really takes effect before the child returns.
        view->setContent(std::make_shared<Visibility>(false, child, keep));
        view->pump();
        view->setContent(std::make_shared<Visibility>(true, child, keep));
        view->pump();
        const long inits = std::count(log.begin(), log.end(), "init child");
        // A kept child is initialised once over the whole cycle. Otherwise hiding discards its
        // state and showing it again makes a second one, hence 2.
        EXPECT_EQ(inits, keep == KeepState::Yes ? 1 : 2);
    }
}

} // namespace
} // namespace toolkit
