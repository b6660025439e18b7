/*
 * Checks the shape, size and colour a sheet takes in windows of several widths, and the theme the
 * window header's bar is built in with the panel enabled or disabled. A sheet test mounts a
 * SheetStage, opens a sheet from the stage's page context, lets the opening settle and then
 * compares what SheetContentProbe noted during layout with the window's measures. The header test
 * instead puts a probe where the bar would stand and reads the primary colour that reaches it.
 * Cases share no state, since each builds its own stage or view.
 */
#include "app/xboard/shell/sheets/xb_sheet_presenter.h"

#include "app/manager/window_header_container.h"
#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/window/desktop_window.h"
#include "app/xboard/config/xboard_config.h"
#include "app/xboard/shell/sheets/xb_window_header_brand.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/chrome/window_header_bar.h"

#include "reactive/container.h"

#include "tests/app/xboard/shell/sheets/sheet_stage.h"
#include "tests/support/await_task.h"

#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_builder.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using testing::SheetStage;

// A sheet's content: a box of a height that notes the theme and the limits it was given.
struct SheetContentProbe {
    // Finds the laid-out content again for rect(); its context turns null once the sheet has left
    // the tree.
    toolkit::GlobalKey key;
    // Empty until the content is laid out, so a sheet that was not built fails the colour check.
    std::optional<toolkit::Color> primary;
    toolkit::BoxConstraints offered;

    // The closures capture this, so the probe must stay where it is while the sheet can still
    // build.
    [[nodiscard]] XbSheetBuilder builder(double height)
    {
        return [this, height](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            // The limits are known at layout and not at build, hence a LayoutBuilder.
            return std::make_shared<toolkit::LayoutBuilder>(
                [this,
                 height](toolkit::BuildContext& context,
                         const toolkit::BoxConstraints& constraints) -> toolkit::ComponentPtr {
                    primary = toolkit::Color(lumiq::colorSchemeOf(context).primary);
                    offered = constraints;
                    // Fixes the height alone; the width is left to the sheet, which is what the
                    // width checks measure.
                    return toolkit::ConstrainedBox::sized(std::nullopt, height);
                },
                key.key());
        };
    }
    // Valid while the sheet is shown, as the key's context is dereferenced unchecked. The mapping
    // goes up to the root, so a scale applied on the way shows in the result.
    [[nodiscard]] QRectF rect() const
    {
        const toolkit::RenderBox* box = key.currentContext()->findRenderBox();
        return box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
    }
};

TEST(XbSheetPresenter, FromSixHundredWideADialogElseABottomSheet)
{
    struct Case {
        const char* name;
        QSizeF window;
        XbSheetForm form;
    };
    const Case cases[] = {
        {"600 wide", {600, 720}, XbSheetForm::Dialog},
        {"wide window", {1280, 720}, XbSheetForm::Dialog},
        {"599 wide", {599, 720}, XbSheetForm::BottomSheet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rule is asked directly first, so a failure tells a wrong choice of form from a wrong
        // layout.
        EXPECT_EQ(xbSheetFormFor(c.window.width()), c.form);
        SheetStage stage(c.window);
        SheetContentProbe content;
        // The task ends when the sheet closes, so it is started and kept here, not awaited.
        const auto closed = test_support::start(showXbSheet(*stage.page, content.builder(200)));
        stage.tester.pumpAndSettle();
        const QRectF rect = content.rect();
        // The content is drawn in the brand theme of the page.
        EXPECT_EQ(content.primary, testing::kSheetStageBrand);
        if (c.form == XbSheetForm::Dialog) {
            EXPECT_DOUBLE_EQ(rect.width(), kXbSheetDialogMaxWidth);
            // The whole card, its top gap included, is held to a share of the height.
            EXPECT_DOUBLE_EQ(content.offered.maxHeight,
                             c.window.height() * kXbSheetDialogHeightShare - kXbSheetDialogTopGap);
            EXPECT_NEAR(rect.center().x(), c.window.width() / 2, 1);
            // The card is centred but the content begins below its top gap, so the content's
            // centre lies half a gap lower than the window's.
            EXPECT_NEAR(rect.center().y(), (c.window.height() + kXbSheetDialogTopGap) / 2, 1);
        } else {
            // Across the window (floating a little off its edges while it rests), its content
            // at its own height under the drag handle, in the lower part of the window.
            EXPECT_GT(rect.width(), c.window.width() * 0.95);
            EXPECT_NEAR(rect.center().x(), c.window.width() / 2, 1);
            // Undoes the shrinking of the floating sheet: drawn at 0.96, the content is 575 wide
            // and 192 high, and 192 / 575 * 599 gives 200 again.
            EXPECT_NEAR(rect.height() / rect.width() * c.window.width(), 200, 2);
            EXPECT_GT(rect.top(), c.window.height() * 0.4);
            EXPECT_LE(rect.bottom(), c.window.height());
        }
        // A tap outside closes it with no result.
        stage.view->tap({10, 10});
        stage.tester.pumpAndSettle();
        // The result can be read once the task is done, so a sheet still open stops the test here.
        ASSERT_TRUE(closed->done);
        EXPECT_FALSE(closed->get().has_value());
        // A null context shows that the content was unmounted, not merely moved out of sight.
        EXPECT_EQ(content.key.currentContext(), nullptr);
    }
}

TEST(XbSheetPresenter, BothFormsTakeTheSheetColourOfTheThemeBrightness)
{
    struct Case {
        const char* name;
        QSizeF window;
        lumiq::Brightness brightness;
        toolkit::Color sheet;
    };
    const Case cases[] = {
        {"dialog, dark", {800, 600}, lumiq::Brightness::Dark, toolkit::Color(0xFF13161D)},
        {"dialog, light", {800, 600}, lumiq::Brightness::Light, toolkit::Color(0xFFF9F9F9)},
        {"bottom sheet, dark", {400, 600}, lumiq::Brightness::Dark, toolkit::Color(0xFF13161D)},
        {"bottom sheet, light", {400, 600}, lumiq::Brightness::Light, toolkit::Color(0xFFF9F9F9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetStage stage(c.window, c.brightness);
        // Checks the token before the pixel, which separates a wrong token from a surface that
        // ignores it.
        EXPECT_EQ(xbSheetTokens(*stage.page).sheet, c.sheet);
        SheetContentProbe content;
        const auto closed = test_support::start(showXbSheet(*stage.page, content.builder(200)));
        stage.tester.pumpAndSettle();
        const QImage picture = stage.view->render();
        // The content paints nothing itself, so the pixel at its middle is the sheet's own
        // surface.
        const QPoint middle = content.rect().center().toPoint();
        EXPECT_EQ(toolkit::Color(picture.pixel(middle)), c.sheet);
        (void)closed;
    }
}

TEST(XbWindowHeaderBrand, ThePanelEditionBuildsTheBarInTheBrandTheme)
{
    struct Case {
        const char* name;
        bool enabled;
    };
    for (const Case& c : {Case{"panel enabled", true}, Case{"panel disabled", false}}) {
        SCOPED_TRACE(c.name);
        XboardConfig config;
        config.enabled = c.enabled;
        config.brandColor = 0xFF2E7D32;
        const XbBarWrapper brand = xbWindowHeaderBarWrapper(config);
        // A disabled panel is told by an empty wrapper, which must not be called.
        EXPECT_EQ(bool(brand), c.enabled);

        // The header hands its bar to the wrapper; what the bar's subtree then reads as its
        // primary colour is probed in the bar's place.
        int barsWrapped = 0;
        std::optional<toolkit::Color> primary;
        const auto wrapper = [&](toolkit::ComponentPtr bar) -> toolkit::ComponentPtr {
            // The cast counts real header bars, so the probe cannot pass by replacing some other
            // component.
            barsWrapped += dynamic_cast<const lumiq::WindowHeaderBar*>(bar.get()) ? 1 : 0;
            toolkit::ComponentPtr probe =
                pelaxon::testing::probe([&primary](toolkit::BuildContext& context) {
                    primary = toolkit::Color(lumiq::colorSchemeOf(context).primary);
                });
            // Without a brand wrapper the probe stands bare and reads the kit theme around the
            // header.
            return brand ? brand(std::move(probe)) : probe;
        };
        plugins::ChannelRegistry registry;
        registry.setHandler(QStringLiteral("window"),
                            [](QString, QVariant) -> QCoro::Task<QVariant> { co_return false; });
        plugins::DesktopWindow window{plugins::MethodChannel(QStringLiteral("window"), registry)};
        reactive::Container container;
        toolkit::HeadlessView view({800, 200});
        const auto theme = lumiq::testing::kitTheme();
        view.setContent(std::make_shared<lumiq::Theme>(
            theme, std::make_shared<manager::WindowHeaderContainer>(
                       manager::WindowHeaderPorts{container, window, [] {}, wrapper},
                       toolkit::ConstrainedBox::sized(10, 10))));
        view.pump();
        // At least one, because a header that rebuilds may hand its bar over again.
        EXPECT_GE(barsWrapped, 1);
        ASSERT_TRUE(primary);
        EXPECT_EQ(*primary, c.enabled ? xbBrandColorFromArgb(config.brandColor)
                                      : toolkit::Color(theme->colorScheme().primary));
        // Takes the header down while the container, window and wrapper it was given still exist,
        // then lets the view's clock run on for half a second.
        view.setContent(nullptr);
        view.advance(std::chrono::milliseconds(500));
    }
}

} // namespace
} // namespace xbpanel
