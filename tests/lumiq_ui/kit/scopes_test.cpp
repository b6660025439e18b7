/*
 * Checks that page extents follow the surrounding scopes, the sheet type and the media facts, and
 * that readers of the view scope rebuild only for the value they asked for. The page tests share
 * one path: set the media facts, wrap a probe in the scopes under test, pump a frame, then compare
 * what the probe read. Lookups happen while that frame builds, so expectations come after the
 * pump. The view scope tests count builds, or catch the error, inside the probe itself.
 */
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/kit/sheet_provider.h"
#include "lumiq_ui/kit/view_scope.h"

#include "tests/support/build_probe.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/stack_components.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumiq {
namespace {

using pelaxon::testing::probe;

// `read` fills this by position from a braced list, so the order of the fields must match the
// order of the lookups there.
struct Extents {
    double toolbar = 0;
    double header = 0;
    double headerBelow = 0;
    double halfTextScale = 0;
    double bottomClearance = 0;
    toolkit::EdgeInsets contentPadding;
    bool active = false;
};

class PageScopes : public ::testing::Test {
protected:
    // Text scale and padding are set anew on each call, so a scale of 1.4 from one call does not
    // carry over to the next on the same view.
    Extents read(const std::function<toolkit::ComponentPtr(toolkit::ComponentPtr)>& wrap,
                 double textScale = 1.0)
    {
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.textScale = textScale;
        facts.padding = {0, 0, 0, 10};
        view.setMediaFacts(facts);
        Extents extents;
        view.setContent(wrap(probe([&](toolkit::BuildContext& context) {
            extents = {toolbarExtentOf(context),
                       headerExtentOf(context),
                       headerBelowInsetOf(context),
                       halfTextScaleOf(context),
                       bottomClearanceOf(context),
                       contentPaddingOf(context),
                       PageActivityScope::isActiveOf(context)};
        })));
        // The probe writes to the local `extents` by reference while the frame builds; returning
        // before the pump would hand back the zeros.
        view.pump();
        return extents;
    }

    toolkit::HeadlessView view{{200, 200}};
};

TEST_F(PageScopes, WithoutScopesPagesClearTheDefaultChrome)
{
    const Extents plain = read([](auto child) { return child; });
    EXPECT_EQ(plain.toolbar, 72);
    EXPECT_EQ(plain.header, 84);
    // 24 less than the header's 84, the same 24 that the content padding has at the top at normal
    // text size.
    EXPECT_EQ(plain.headerBelow, 60);
    EXPECT_EQ(plain.bottomClearance, 10);
    EXPECT_TRUE(plain.active);

    // A scope holding nullopt counts as no scope: the header stays at 84 instead of dropping to 0.
    const Extents noInset = read(
        [](auto child) { return std::make_shared<TopInsetScope>(std::nullopt, std::move(child)); });
    EXPECT_EQ(noInset.header, 84);
}

TEST_F(PageScopes, SheetsAndScopesReplaceTheDefaults)
{
    const Extents formSheet = read([](auto child) {
        return std::make_shared<SheetProvider>(SheetType::FormSheet, std::move(child));
    });
    EXPECT_EQ(formSheet.toolbar, 68);
    EXPECT_EQ(formSheet.header, 68);
    const Extents sideSheet = read([](auto child) {
        return std::make_shared<SheetProvider>(SheetType::SideSheet, std::move(child));
    });
    EXPECT_EQ(sideSheet.toolbar, 72);

    const Extents scoped = read([](auto child) {
        return std::make_shared<FloatingBarScope>(
            50, std::make_shared<TopInsetScope>(
                    20, std::make_shared<BottomInsetScope>(
                            64, std::make_shared<PageActivityScope>(false, std::move(child)))));
    });
    EXPECT_EQ(scoped.toolbar, 50);
    EXPECT_EQ(scoped.header, 20);
    // An inset of 20 less the 24 of padding would be -4; the result stops at 0.
    EXPECT_EQ(scoped.headerBelow, 0);
    // The scope's 64 is added to the 10 of bottom padding from the media facts, not put in its
    // place.
    EXPECT_EQ(scoped.bottomClearance, 74);
    EXPECT_FALSE(scoped.active);

    // Comparisons with NaN are false, so the floor at zero could turn it into 0 depending on the
    // order of its operands; it has to come out as NaN.
    const Extents notANumber = read(
        [](auto child) { return std::make_shared<TopInsetScope>(std::nan(""), std::move(child)); });
    EXPECT_TRUE(std::isnan(notANumber.headerBelow));
}

TEST_F(PageScopes, PaddingShrinksWithSmallTextButNeverGrows)
{
    const auto plain = [](auto child) { return child; };
    const Extents large = read(plain, 1.4);
    // Half of the change in scale counts: 1 + 0.4 / 2 = 1.2, and below 1 - 0.2 / 2 = 0.9.
    EXPECT_DOUBLE_EQ(large.halfTextScale, 1.2);
    EXPECT_EQ(large.contentPadding, (toolkit::EdgeInsets{16, 24, 16, 8}));
    const Extents small = read(plain, 0.8);
    EXPECT_DOUBLE_EQ(small.halfTextScale, 0.9);
    // The small paddings are the full ones times 0.9, as in 16 * 0.9 = 14.4 and 24 * 0.9 = 21.6,
    // while a factor of 1.2 leaves them at full size.
    EXPECT_DOUBLE_EQ(small.contentPadding.left, 14.4);
    EXPECT_DOUBLE_EQ(small.contentPadding.top, 21.6);
    EXPECT_DOUBLE_EQ(small.contentPadding.right, 14.4);
    EXPECT_DOUBLE_EQ(small.contentPadding.bottom, 7.2);
}

TEST(ViewScopeAspects, AResizeRebuildsOnlyThoseWhoAskedForTheSize)
{
    toolkit::HeadlessView view({200, 200});
    int mobileBuilds = 0;
    int sizeBuilds = 0;
    int readerBuilds = 0;
    bool mobile = false;
    // The three probes are made once and handed to every new scope, so a rebuild comes from a
    // dependency on the scope and not from a new child.
    const auto mobileReader = probe([&](toolkit::BuildContext& context) {
        ++mobileBuilds;
        mobile = ViewScope::isMobileOf(context);
    });
    const auto sizeReader = probe([&](toolkit::BuildContext& context) {
        ++sizeBuilds;
        (void)ViewScope::sizeOf(context);
    });
    const auto onceReader = probe([&](toolkit::BuildContext& context) {
        ++readerBuilds;
        (void)ViewScope::readIsMobile(context);
    });
    const auto show = [&](double width) {
        view.setContent(std::make_shared<ViewScope>(
            QSizeF(width, 600), width < 640, QSizeF(),
            std::make_shared<toolkit::Stack>(
                std::vector<toolkit::ComponentPtr>{mobileReader, sizeReader, onceReader})));
        view.pump();
    };
    // 400 and 500 both lie below 640: the size changes but the mobile flag does not. 800 then
    // flips the flag.
    show(400);
    show(500);
    EXPECT_EQ(mobileBuilds, 1);
    EXPECT_EQ(sizeBuilds, 2);
    EXPECT_TRUE(mobile);
    show(800);
    EXPECT_EQ(mobileBuilds, 2);
    EXPECT_FALSE(mobile);
    // `readIsMobile` registers no dependency, so even the flip at 800 leaves this probe at its
    // first build.
    EXPECT_EQ(readerBuilds, 1);
}

TEST(ViewScopeAspects, LookingUpWithoutAScopeIsAProgrammingError)
{
    toolkit::HeadlessView view({200, 200});
    bool threw = false;
    view.setContent(probe([&](toolkit::BuildContext& context) {
        // Caught inside the build, so the result does not depend on how the view treats
        // exceptions; a probe that never ran would leave `threw` false and fail too.
        try {
            (void)ViewScope::isMobileOf(context);
        } catch (const std::logic_error&) {
            threw = true;
        }
    }));
    view.pump();
    EXPECT_TRUE(threw);
}

} // namespace
} // namespace lumiq
