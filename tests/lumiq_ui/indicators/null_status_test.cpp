/*
 * Tests a status panel made of artwork and optional parts, and the switcher that picks between
 * loading, empty, no-results and content slots. Most checks read the render tree: opacities tell
 * how many parts or slots have a fade and how far it is, and paragraphs tell which panel is up.
 * Build counts tell whether a slot's child was made at all. The tests step time by hand, so delays
 * and staggered starts can be checked on both sides of their limits.
 */
#include "lumiq_ui/indicators/null_status.h"

#include "lumiq_ui/indicators/loading.h"

#include "tests/lumiq_ui/navigation/route_fixtures.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/rendering/render_custom_paint.h"
#include "toolkit/rendering/render_flex.h"
#include "toolkit/rendering/render_opacity.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/listenable_builder.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using pelaxon::testing::probe;
using std::chrono::milliseconds;

// The deleter does nothing because searchIllustration() hands out a reference to an object this
// pointer does not own. A default deleter would try to free it.
const std::shared_ptr<const Illustration> kSearch(&searchIllustration(),
                                                  [](const Illustration*) {});

// Every render node of type T below `node`, in paint order.
template <typename T>
void collectRender(toolkit::RenderObject& node, std::vector<T*>& found)
{
    // A subclass of T matches too, and the search goes on below a match, so nested nodes are found
    // as well, the outer one first.
    if (auto* match = dynamic_cast<T*>(&node))
        found.push_back(match);
    node.visitChildren([&found](toolkit::RenderObject& child) { collectRender(child, found); });
}

// The result holds raw pointers into the live tree, so collect again once the content has changed.
template <typename T>
std::vector<T*> allRender(toolkit::HeadlessView& view)
{
    std::vector<T*> found;
    collectRender(view.root().renderView(), found);
    return found;
}

// The opacity each part of the panels on screen enters with, in paint order.
std::vector<double> partOpacities(toolkit::HeadlessView& view)
{
    // Each opacity node gives one entry. An empty list means nothing is wrapped in a fade, unlike
    // a list of 1.0, where the wrapper is there and its fade is at full strength.
    std::vector<double> opacities;
    for (const auto* fade : allRender<toolkit::RenderOpacity>(view))
        opacities.push_back(fade->opacity());
    return opacities;
}

QRectF globalRect(const toolkit::RenderBox& box)
{
    // Mapping to a null ancestor gives coordinates in the outermost space, so boxes from different
    // branches can be compared.
    return box.transformTo(nullptr).mapRect(QRectF(QPointF(), box.size()));
}

std::shared_ptr<NullStatus> panel(NullStatusOptions options = {})
{
    // The seed is fixed whatever the caller passed, so the artwork does not vary with it between
    // runs.
    options.illustrationSeed = 5;
    return std::make_shared<NullStatus>(kSearch, std::move(options));
}

toolkit::ComponentPtr themed(toolkit::ComponentPtr child)
{
    return std::make_shared<Theme>(testing::kitTheme(), std::move(child));
}

void reduceMotion(toolkit::HeadlessView& view)
{
    // Starts from the facts the view already has, so the window size and the other settings are
    // kept.
    toolkit::MediaFacts facts = view.root().mediaFacts();
    facts.disableAnimations = true;
    view.setMediaFacts(facts);
}

TEST(NullStatusTest, TheArtworkAndTitleGapFollowTheWindowHeight)
{
    const struct {
        double height;
        double art;
        double gap;
    } cases[] = {{500, 120, 12}, {559, 120, 12}, {560, 160, 16}, {900, 160, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        toolkit::HeadlessView view({400, c.height});
        // Set before the panel goes in, so that its parts can be measured at rest after a single
        // pump.
        reduceMotion(view);
        view.setContent(themed(panel({.label = "Nothing here"})));
        view.pump();
        const auto art = allRender<toolkit::RenderCustomPaint>(view);
        const auto title = allRender<toolkit::RenderParagraph>(view);
        ASSERT_EQ(art.size(), 1u);
        ASSERT_EQ(title.size(), 1u);
        EXPECT_EQ(art[0]->size(), QSizeF(c.art, c.art));
        EXPECT_DOUBLE_EQ(globalRect(*title[0]).top() - globalRect(*art[0]).bottom(), c.gap);
        // The column sits a fifth above the middle of the free height.
        const auto* column = allRender<toolkit::RenderFlex>(view).front();
        const QRectF placed = globalRect(*column);
        // The 48 is a margin of 24 above and below. In a window of 560 a column 200 high leaves
        // 312 free, and 0.4 of that puts its top at 24 + 124.8 = 148.8; centring would take 0.5.
        const double free = c.height - placed.height() - 48;
        EXPECT_NEAR(placed.top() - 24, free * 0.4, 0.5);
    }

    // The artwork alone leaves no gaps below it.
    toolkit::HeadlessView view({400, 600});
    reduceMotion(view);
    view.setContent(themed(panel()));
    view.pump();
    // A gap kept for the missing title would make the column taller than the artwork.
    EXPECT_EQ(allRender<toolkit::RenderFlex>(view).front()->size(), QSizeF(160, 160));
}

TEST(NullStatusTest, PartsEnterOneAfterAnotherAndThenRest)
{
    // Starts lie 60 ms apart and are counted over the parts present. Without a message the action
    // moves up from 180 to 120, so no pause is left where the message would have entered.
    const struct {
        bool message;
        std::vector<int> starts;
    } cases[] = {{true, {0, 60, 120, 180}}, {false, {0, 60, 120}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message ? "with a message" : "without a message");
        toolkit::HeadlessView view({400, 600});
        NullStatusOptions options{.label = "Nothing here",
                                  .action = toolkit::ConstrainedBox::sized(80, 30)};
        if (c.message)
            options.message = "Add one to see it here.";
        view.setContent(themed(panel(options)));
        view.pump();
        int now = 0;
        // Takes a time since the first pump and advances by the difference, so calls have to go
        // forward in time. The loop does so: 40, then 50 and 100, then 110 and 160.
        const auto at = [&](int time) {
            view.advance(milliseconds(time - now));
            now = time;
            return partOpacities(view);
        };
        ASSERT_EQ(partOpacities(view).size(), c.starts.size());
        for (std::size_t part = 0; part < c.starts.size(); ++part) {
            const int start = c.starts[part];
            if (start > 0) {
                EXPECT_EQ(at(start - 10)[part], 0.0) << "part " << part << " before its start";
            }
            EXPECT_GT(at(start + 40)[part], 0.0) << "part " << part << " after its start";
        }
        // Well past the last start. The fades are still in the tree here and have to read exactly
        // 1.
        at(1200);
        for (const double opacity : partOpacities(view))
            EXPECT_EQ(opacity, 1.0);
        EXPECT_TRUE(view.isIdle());
    }
}

TEST(NullStatusTest, APanelArrivingWithItsPageRestsAndOneShownLaterEnters)
{
    // Declared before the navigator view so that it outlives the builder listening to it.
    toolkit::ValueNotifier<bool> showLater(false);
    auto page = std::make_shared<toolkit::PageRoute>([&showLater](toolkit::BuildContext&) {
        return std::make_shared<toolkit::ListenableBuilder>(
            showLater, [&showLater](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                // The row has a sized box in second place in both states, so the change only fills
                // that box and the first panel stays where it is.
                return toolkit::Flex::row(
                    {toolkit::ConstrainedBox::sized(300, 500,
                                                    panel({.label = "Arrived with the page"})),
                     showLater.value()
                         ? toolkit::ConstrainedBox::sized(300, 500, panel({.label = "Shown later"}))
                         : toolkit::ConstrainedBox::sized(300, 500)});
            });
    });
    testing::KitNavigatorView nav(std::make_shared<toolkit::PageRoute>([](toolkit::BuildContext&) {
                                      return toolkit::ConstrainedBox::sized(10, 10);
                                  }),
                                  QSizeF(600, 500));
    (void)nav.navigator().push(page);
    nav.view->advance(milliseconds(16));
    // The page must still be moving in at this point, otherwise the missing fades below would say
    // nothing about panels that arrive with a page.
    ASSERT_TRUE(page->animation().isAnimating());
    // Skipped parts are shown as they are, with no entrance around them.
    EXPECT_TRUE(partOpacities(*nav.view).empty());
    nav.tester->pumpAndSettle();
    EXPECT_TRUE(nav.view->isIdle());

    showLater.setValue(true);
    nav.view->pump();
    // Two entries, for the artwork and the title of the later panel; the first panel still adds
    // none.
    const std::vector<double> entering = partOpacities(*nav.view);
    EXPECT_EQ(entering, std::vector<double>({0.0, 0.0}));
    nav.tester->pumpAndSettle();
    EXPECT_EQ(partOpacities(*nav.view), std::vector<double>({1.0, 1.0}));
    EXPECT_TRUE(nav.view->isIdle());
}

// A leaf that counts its builds, standing for a slot's content.
struct Marked {
    int builds = 0;
    // The leaf captures this object's address, so a Marked has to stay in place for as long as its
    // leaf can be built.
    [[nodiscard]] toolkit::ComponentPtr leaf()
    {
        return probe([this](toolkit::BuildContext&) { ++builds; });
    }
};

// A show puts a new switcher with other options in the same place and passes the same content, so
// a test reads as one switcher going through its states. The content member has to follow the
// shown member, whose leaf it is initialised from.
class NullStatusSwitcherTest : public ::testing::Test {
protected:
    void show(NullStatusSwitcherOptions options)
    {
        options.illustrationSeed = 5;
        view.setContent(themed(std::make_shared<NullStatusSwitcher>(std::move(options), content)));
        view.pump();
    }

    [[nodiscard]] QStringList texts()
    {
        // Texts come in paint order, which lets a cross-fade be checked for both the panels
        // present and their order.
        QStringList found;
        for (const auto* paragraph : allRender<toolkit::RenderParagraph>(view))
            found << paragraph->text().toPlainText();
        return found;
    }

    toolkit::HeadlessView view{QSizeF(400, 600)};
    Marked loading;
    Marked shown;
    toolkit::ComponentPtr content = shown.leaf();
};

TEST_F(NullStatusSwitcherTest, AShortFirstLoadNeverShowsTheLoadingSlot)
{
    const toolkit::ComponentPtr loader = loading.leaf();
    show({.loading = true, .loadingChild = loader});
    // 300 ms falls short of the loader's delay, which the next test places between 390 and 410 ms.
    view.advance(milliseconds(300));
    show({.loading = false, .loadingChild = loader});
    EXPECT_EQ(loading.builds, 0);
    EXPECT_GT(shown.builds, 0);
    // The content comes without a cross-fade, and the loading delay is dropped.
    EXPECT_EQ(partOpacities(view), std::vector<double>{1.0});
    view.advance(milliseconds(16));
    EXPECT_TRUE(view.isIdle());
    // A delay still pending would run out in this time and build the loader.
    view.advance(milliseconds(1000));
    EXPECT_EQ(loading.builds, 0);
}

TEST_F(NullStatusSwitcherTest, ALongLoadShowsTheLoaderAfterItsDelayAndCrossFadesToTheContent)
{
    const toolkit::ComponentPtr loader = loading.leaf();
    show({.loading = true, .loadingChild = loader});
    view.advance(milliseconds(390));
    EXPECT_EQ(loading.builds, 0);
    EXPECT_EQ(shown.builds, 0);
    // While the delay runs there is no slot at all, neither loader nor content.
    EXPECT_TRUE(partOpacities(view).empty());
    view.advance(milliseconds(20));
    EXPECT_GT(loading.builds, 0);
    // The loading slot is the switcher's first: it shows at once.
    EXPECT_EQ(partOpacities(view), std::vector<double>{1.0});

    view.advance(milliseconds(1590));
    show({.loading = false, .loadingChild = loader});
    // One frame into the cross-fade both slots are mounted, and neither is at full opacity.
    view.advance(milliseconds(16));
    const std::vector<double> crossing = partOpacities(view);
    ASSERT_EQ(crossing.size(), 2u);
    EXPECT_LT(crossing[0], 1.0);
    EXPECT_LT(crossing[1], 1.0);
    view.advance(milliseconds(400));
    EXPECT_EQ(partOpacities(view), std::vector<double>{1.0});
    EXPECT_TRUE(view.isIdle());

    // Loading again later keeps the content.
    const int loaderBuilds = loading.builds;
    show({.loading = true, .loadingChild = loader});
    view.advance(milliseconds(1000));
    // The count is compared with the earlier one, not with zero, because the first load did build
    // the loader.
    EXPECT_EQ(loading.builds, loaderBuilds);
    EXPECT_EQ(partOpacities(view), std::vector<double>{1.0});
}

TEST_F(NullStatusSwitcherTest, AFilterThatMatchesNothingShowsNoResultsUntilItIsCleared)
{
    const auto empty = panel({.label = "No rules yet"});
    // The text expected here comes from the switcher itself; the panel passed as emptyStatus
    // appears only once the filter is off.
    show({.isEmpty = true, .filtered = true, .emptyStatus = empty});
    EXPECT_EQ(texts(), QStringList{"No matching results"});
    EXPECT_EQ(shown.builds, 0);

    view.advance(milliseconds(1000));
    show({.isEmpty = true, .filtered = false, .emptyStatus = empty});
    view.advance(milliseconds(16));
    // Both panels show while the slots cross.
    EXPECT_EQ(texts(), QStringList({"No matching results", "No rules yet"}));
    view.advance(milliseconds(1000));
    EXPECT_EQ(texts(), QStringList{"No rules yet"});

    show({.isEmpty = false, .emptyStatus = empty});
    view.advance(milliseconds(1000));
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_GT(shown.builds, 0);
    EXPECT_TRUE(view.isIdle());
}

TEST_F(NullStatusSwitcherTest, ASlotLeftWithoutItsChildShowsAnEmptyBox)
{
    // Loading shown at once, with nothing to show in it; then empty without an empty panel.
    show({.loading = true, .holdArrival = false});
    // The slot exists at full opacity even though it was given no child.
    EXPECT_EQ(partOpacities(view), std::vector<double>{1.0});
    show({.isEmpty = true, .holdArrival = false});
    view.advance(milliseconds(1000));
    EXPECT_EQ(partOpacities(view), std::vector<double>{1.0});
    EXPECT_TRUE(texts().isEmpty());
    // The content does not step in for the missing empty panel.
    EXPECT_EQ(shown.builds, 0);
}

TEST_F(NullStatusSwitcherTest, ARelayLoaderShrinksAndFadesWithItsSlot)
{
    // Filled in while the loader builds; it stays null if the slot offers no presence.
    toolkit::Animation<double>* presence = nullptr;
    const toolkit::ComponentPtr loader = probe([&presence](toolkit::BuildContext& context) {
        presence = ActivityPresence::maybeOf(context);
    });
    show({.loading = true, .loadingChild = loader, .holdArrival = false});
    ASSERT_NE(presence, nullptr);
    EXPECT_EQ(presence->value(), 1.0);
    show({.loading = false, .loadingChild = loader, .holdArrival = false});
    // At 60 ms the leaving slot is still mounted, so the pointer taken when the loader was built
    // can be read while the presence runs down.
    view.advance(milliseconds(60));
    EXPECT_GT(presence->value(), 0.0);
    EXPECT_LT(presence->value(), 1.0);
}

} // namespace
} // namespace lumiq
