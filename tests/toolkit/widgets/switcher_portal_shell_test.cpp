/*
 * Follows component state, inherited values and rebuild counts while content is swapped, moved
 * into an overlay, shown in another route or covered by a page. Probe components record what
 * happens to them in variables owned by the test, and Mark supplies an integer whose value tells
 * which scope a probe actually read. The tests change the content or a captured variable, let the
 * headless view run its frames, and then compare the records, since changes show only after a
 * frame.
 */
#include "toolkit/widgets/animated_switcher.h"
#include "toolkit/widgets/app_shell.h"
#include "toolkit/widgets/captured_scopes.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/overlay_portal.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/stack_components.h"

#include "tests/support/toolkit/input_scene.h"
#include "tests/toolkit/widgets/probes.h"
#include "tests/toolkit/widgets/route_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace toolkit {
namespace {

using std::chrono::milliseconds;
using testing::BuildProbe;
using testing::LifeProbe;
using testing::LifeProbeState;

long count(const std::vector<std::string>& log, const std::string& line)
{
    return std::count(log.begin(), log.end(), line);
}

TEST(AnimatedSwitcher, KeepsTheOutgoingChildUntilItsAnimationEnds)
{
    std::vector<std::string> log;
    std::vector<std::size_t> laidOut;
    AnimatedSwitcherOptions options;
    options.duration = milliseconds(200);
    options.layoutBuilder = [&](ComponentPtr current, std::vector<ComponentPtr> previous) {
        // Counts the children before the moves below empty them; two means the outgoing child is
        // still laid out beside the current one.
        laidOut.push_back(previous.size() + (current ? 1 : 0));
        return AnimatedSwitcher::stackLayout(std::move(current), std::move(previous));
    };
    auto switcher = [&](const std::string& name, Key key) {
        return std::make_shared<AnimatedSwitcher>(std::make_shared<LifeProbe>(name, log, key),
                                                  options);
    };
    HeadlessView view(QSizeF(100, 100));
    view.setContent(switcher("A", Key::value("a")));
    view.pump();
    EXPECT_TRUE(view.isIdle()) << "the first child shows without a transition";

    view.setContent(switcher("B", Key::value("b")));
    view.pump();
    EXPECT_EQ(laidOut.back(), 2u);
    view.advance(milliseconds(150));
    EXPECT_EQ(count(log, "dispose A"), 0);
    // 150 + 100 ms passes the 200 ms duration; the pump then lets the rebuild without the outgoing
    // child take place.
    view.advance(milliseconds(100));
    view.pump();
    EXPECT_EQ(count(log, "dispose A"), 1);
    EXPECT_EQ(laidOut.back(), 1u);
    EXPECT_TRUE(view.isIdle());

    // Same type and key: the child updates in place, with no animation and no new state.
    view.setContent(switcher("B again", Key::value("b")));
    view.pump();
    EXPECT_EQ(laidOut.back(), 1u);
    EXPECT_TRUE(view.isIdle());
    EXPECT_EQ(count(log, "init B"), 1);
    EXPECT_EQ(count(log, "dispose B"), 0);
}

// A value its subtree reads, counting nothing itself.
class Mark final : public InheritedComponent {
public:
    Mark(int value, ComponentPtr child) : InheritedComponent(std::move(child)), m_value(value) {}
    [[nodiscard]] int value() const { return m_value; }
    [[nodiscard]] ComponentPtr wrap(ComponentPtr child) const override
    {
        return std::make_shared<Mark>(m_value, std::move(child));
    }
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        // Dependants need a rebuild only when the number differs; the cast relies on the old
        // component being a Mark too.
        return static_cast<const Mark&>(old).m_value != m_value;
    }

private:
    int m_value;
};

TEST(OverlayPortal, AChildMovedIntoTheOverlayAndBackKeepsItsStateAndScopes)
{
    std::vector<std::string> log;
    GlobalKey probeKey;
    std::vector<int> marks;
    auto reader = std::make_shared<BuildProbe>([&](BuildContext& context) {
        marks.push_back(context.dependOnInherited<Mark>()->value());
    });
    // The same component object is used in both placements, and the global key lets its state be
    // looked up wherever it sits.
    auto child = std::make_shared<Stack>(std::vector<ComponentPtr>{
        std::make_shared<LifeProbe>("child", log, probeKey.key()), reader});
    // The entry's builder captures this by reference and reads it on each build, so a new value
    // takes effect only after markNeedsBuild and a pump.
    PortalPlacement placement = PortalPlacement::InPlace;
    auto entry = std::make_shared<OverlayEntry>([&](BuildContext&) {
        return std::make_shared<Mark>(7, std::make_shared<OverlayPortal>(child, placement));
    });
    HeadlessView view(QSizeF(200, 200));
    // The outer 1 is what a lookup from the overlay's position would find; 7, set inside the
    // entry, is what the child's declared place gives.
    view.setContent(
        std::make_shared<Mark>(1, std::make_shared<Overlay>(std::vector<OverlayEntryPtr>{entry})));
    view.pump();
    auto* state = probeKey.currentState<LifeProbeState>();
    ASSERT_TRUE(state);
    RenderObject* box = probeKey.currentRenderBox()->parent();
    // Remembered as the in-place parent: the box must have another parent while in the overlay and
    // this one again after returning.
    RenderObject* inPlaceParent = box->parent();

    for (const PortalPlacement next : {PortalPlacement::Overlay, PortalPlacement::InPlace}) {
        placement = next;
        entry->markNeedsBuild();
        view.pump();
        EXPECT_EQ(probeKey.currentState<LifeProbeState>(), state);
        EXPECT_TRUE(box->isAttached());
        EXPECT_EQ(box->parent() == inPlaceParent, next == PortalPlacement::InPlace);
        (void)view.render();
    }
    EXPECT_EQ(count(log, "init child"), 1);
    EXPECT_EQ(count(log, "dispose child"), 0);
    ASSERT_FALSE(marks.empty());
    EXPECT_TRUE(std::all_of(marks.begin(), marks.end(), [](int mark) { return mark == 7; }))
        << "the child read the scopes of the overlay instead of its own place";
}

TEST(CapturedScopes, ContentShownInAnotherRouteReadsTheScopesOfItsDeclaration)
{
    std::optional<CapturedScopes> captured;
    auto first = std::make_shared<PageRoute>([&](BuildContext&) {
        return std::make_shared<Mark>(5, std::make_shared<BuildProbe>([&](BuildContext& context) {
                                          // Takes the scopes between this context and the
                                          // navigator's, which include Mark 5; a route pushed
                                          // later does not sit below that Mark.
                                          captured = CapturedScopes::capture(
                                              context, &Navigator::of(context)->context());
                                      }));
    });
    testing::NavigatorView nav(first);
    ASSERT_TRUE(captured);
    std::optional<int> seen;
    (void)nav.navigator().push(std::make_shared<PopupRoute>([&](BuildContext&) {
        return captured->wrap(std::make_shared<BuildProbe>([&](BuildContext& context) {
            const Mark* mark = context.dependOnInherited<Mark>();
            // A missing Mark becomes an empty optional, so the final comparison fails instead of
            // dereferencing null.
            seen = mark ? std::optional<int>(mark->value()) : std::nullopt;
        }));
    }));
    nav.settle();
    EXPECT_EQ(seen, 5);
}

TEST(AppShell, RoutesComeFromTheFactoryAndSeeTheBuildersScopeRebuiltOnce)
{
    std::map<std::string, int> builds;
    AppShellOptions options;
    options.routeFactory = [&](const RouteSettings& settings) -> RoutePtr {
        const std::string name = settings.name.toStdString();
        // The page builder runs after the factory has returned, so it copies name; the options
        // lambda is called at once and can use settings by reference.
        return std::make_shared<PageRoute>(
            [&, name](BuildContext&) {
                return std::make_shared<BuildProbe>([&, name](BuildContext& context) {
                    // Keys join route and mark, such as "/details 2", so a rebuild with an old
                    // mark shows up under its own entry.
                    builds[name + " " +
                           std::to_string(context.dependOnInherited<Mark>()->value())]++;
                });
            },
            [&] {
                PageRouteOptions page;
                page.settings = settings;
                return page;
            }());
    };
    auto shellOf = [&](int mark) {
        AppShellOptions withScope = options;
        withScope.builder = [mark](BuildContext&, ComponentPtr navigator) {
            return std::make_shared<Mark>(mark, std::move(navigator));
        };
        return std::make_shared<AppShell>(withScope);
    };
    // Both shells come from copies of the same options and so carry the same navigator key.
    GlobalKey navigatorKey = options.navigatorKey;
    HeadlessView view(QSizeF(200, 200));
    view.setContent(shellOf(1));
    view.pump();
    auto* navigator = navigatorKey.currentState<NavigatorState>();
    ASSERT_TRUE(navigator);
    (void)navigator->pushNamed("/details");
    view.advance(milliseconds(1000));
    EXPECT_EQ(navigator->currentRoute()->settings().name, "/details");
    EXPECT_EQ(builds["/ 1"], 1);
    EXPECT_EQ(builds["/details 1"], 1);

    // Going from mark 1 to 2 must rebuild each page's reader exactly once, including the one
    // covered by the details page.
    view.setContent(shellOf(2));
    view.pump();
    EXPECT_EQ(builds["/ 2"], 1) << "a dependant under the opaque page kept its state";
    EXPECT_EQ(builds["/details 2"], 1);
    EXPECT_EQ(builds["/ 1"], 1);
    EXPECT_EQ(builds["/details 1"], 1);
}

} // namespace
} // namespace toolkit
