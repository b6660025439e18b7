/*
 * Checks the feedback laid over a page: toasts, their colours and the confirm dialog. The fixture
 * builds a page with one large button under a navigator and keeps a context from inside it, with
 * which toasts and dialogs are opened. Its press counter tells whether a tap got through to the
 * page, which must happen under a toast and must not under the dialog. Tests move the view's clock
 * on in steps to measure how long things stay. The toast on show is reached through a static call
 * and not through the fixture, so the toast tests dismiss theirs or wait it out.
 */
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_confirm_dialog.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/press/card_surface.h"
#include "lumiq_ui/theme/theme.h"

#include "tests/support/app/shown_texts.h"
#include "tests/support/await_task.h"
#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace xbpanel {
namespace {

using std::chrono::milliseconds;

// Close to the red 0xFFDC3B2C expected on a destructive button, but the green channels differ by
// 13 (0x2E against 0x3B), more than the tolerance of 3 used there, so one cannot pass for the
// other.
constexpr toolkit::Color kXbFeedbackBrand{0xFFD92E1A};

// A page with one full-window button under a navigator and the brand theme.
class XbFeedbackTest : public ::testing::Test {
protected:
    // Replaces the view, so a test may call it once per case. A context taken from the earlier
    // view must not be used after that; the pump at the end makes the probe store the new one. The
    // press counter is not reset.
    void show(lumiq::Brightness brightness = lumiq::Brightness::Light)
    {
        view = std::make_unique<toolkit::HeadlessView>(QSizeF(600, 500));
        // The probe sits beside the button, so its context lies below both the navigator and the
        // brand theme. The button is expanded and stretched over the rest of the window, so that a
        // tap which passes through whatever lies above the page is counted.
        const toolkit::ComponentPtr page = std::make_shared<XbBrandTheme>(
            kXbFeedbackBrand,
            toolkit::Flex::column(
                {pelaxon::testing::probe([this](toolkit::BuildContext& c) { context = &c; }),
                 toolkit::Flexible::expanded(std::make_shared<lumiq::FilledButton>(
                     lumiq::LabelButtonOptions{.onPressed = [this] { ++presses; }},
                     std::make_shared<toolkit::Text>(QStringLiteral("下面"))))},
                {.direction = toolkit::Axis::Vertical,
                 .crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch}));
        toolkit::NavigatorOptions options;
        options.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([page](toolkit::BuildContext&) { return page; });
        // The view scope and the kit theme lie above the navigator, so routes and overlay entries
        // find them too. The brand theme lies inside the page's own route.
        view->setContent(std::make_shared<lumiq::ViewScope>(
            QSizeF(600, 500), false, QSizeF(),
            std::make_shared<lumiq::Theme>(
                lumiq::testing::kitTheme(brightness),
                std::make_shared<toolkit::Navigator>(std::move(options)))));
        view->pump();
    }
    [[nodiscard]] bool shows(const QString& text)
    {
        return test_support::findShownText(*view, text, QRectF(0, 0, 600, 500)).has_value();
    }

    std::unique_ptr<toolkit::HeadlessView> view;
    // Belongs to the tree of the current view: null before the first show(), and replaced by each
    // later one.
    toolkit::BuildContext* context = nullptr;
    // Adds up over all calls of show() in one test.
    int presses = 0;
};

TEST_F(XbFeedbackTest, ANewToastRemovesTheOldOneAtOnce)
{
    show();
    // The handle may outlive its toast: it can still be asked whether the toast was dismissed, and
    // calling it again does nothing.
    const auto first = XbCenterToast::show(*context, QStringLiteral("第一条"));
    view->advance(milliseconds(100));
    EXPECT_TRUE(shows(QStringLiteral("第一条")));
    const auto second = XbCenterToast::show(*context, QStringLiteral("第二条"));
    // A pump without any time passing is enough, so a replaced toast leaves without playing its
    // exit.
    view->pump();
    EXPECT_FALSE(shows(QStringLiteral("第一条")));
    EXPECT_TRUE(shows(QStringLiteral("第二条")));
    EXPECT_TRUE(first->dismissed());

    // The first one's callback is spent: the second stays.
    (*first)();
    view->pump();
    EXPECT_TRUE(shows(QStringLiteral("第二条")));
    EXPECT_EQ(XbCenterToast::current(), second);

    (*second)();
    view->pump();
    EXPECT_FALSE(shows(QStringLiteral("第二条")));
    EXPECT_EQ(XbCenterToast::current(), nullptr);
    // Its timer ended with it.
    view->advance(milliseconds(300));
    EXPECT_TRUE(view->isIdle());
}

TEST_F(XbFeedbackTest, AShortToastStaysTwoSecondsAndItsExit)
{
    show();
    (void)XbCenterToast::showShort(*context, QStringLiteral("已复制"));
    // Past the two seconds but still within the exit, which runs until 2220 ms, so the text must
    // still be there.
    view->advance(milliseconds(2150));
    EXPECT_TRUE(shows(QStringLiteral("已复制")));
    // Wait for the exit to finish, and check that it took the 220 ms exit.
    int elapsed = 2150;
    // Steps of 10 ms find the end to within one step. The limit of 4000 stops the loop if the
    // toast never goes, and the range check below then fails.
    while (XbCenterToast::current() && elapsed < 4000) {
        view->advance(milliseconds(10));
        elapsed += 10;
    }
    EXPECT_GE(elapsed, 2000 + 220);
    // A stay of 2000 ms and an exit of 220 ms put the end at 2220; the extra 40 leaves room for
    // four steps of the loop.
    EXPECT_LE(elapsed, 2000 + 220 + 40);
    view->pump();
    EXPECT_FALSE(shows(QStringLiteral("已复制")));
    view->advance(milliseconds(100));
    EXPECT_TRUE(view->isIdle());
}

TEST_F(XbFeedbackTest, ATapOnTheToastReachesTheButtonBelow)
{
    show();
    (void)XbCenterToast::show(*context, QStringLiteral("提示"), {.title = QStringLiteral("标题")});
    view->advance(milliseconds(300));
    const auto toast =
        test_support::findShownText(*view, QStringLiteral("提示"), QRectF(0, 0, 600, 500));
    ASSERT_TRUE(toast);
    // A title puts the message below it.
    const auto title =
        test_support::findShownText(*view, QStringLiteral("标题"), QRectF(0, 0, 600, 500));
    ASSERT_TRUE(title);
    // The 1 lets the two text boxes touch, or overlap by less than a pixel.
    EXPECT_LT(title->bounds.bottom(), toast->bounds.top() + 1);
    view->tap(toast->bounds.center());
    view->advance(milliseconds(300));
    // The press was counted and the toast is still shown, so a tap neither stops at the toast nor
    // dismisses it.
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(shows(QStringLiteral("提示")));
    (*XbCenterToast::current())();
}

TEST_F(XbFeedbackTest, ARequestedIconPicksItsOwnGlyph)
{
    struct Case {
        const char* name;
        XbToastIcon icon;
        lumiq::GlyphPtr glyph;
    };
    const Case cases[] = {
        {"info", XbToastIcon::Info, xbInfoGlyph()},
        {"hourglass", XbToastIcon::Hourglass, xbHourglassGlyph()},
        {"warning", XbToastIcon::Warning, xbWarningGlyph()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show();
        const auto dismiss =
            XbCenterToast::show(*context, XbToastRequest{.message = "稍候", .icon = c.icon});
        view->advance(milliseconds(300));
        // The toast lies in the overlay above the page: search the whole tree.
        auto* top = dynamic_cast<toolkit::Element*>(context);
        // Climbs from the page's context to the root, where parent() is null.
        while (top->parent())
            top = top->parent();
        std::vector<lumiq::GlyphPtr> glyphs;
        // A std::function, because the lambda has to refer to itself to go down into the children.
        const std::function<void(toolkit::Element&)> visit = [&](toolkit::Element& element) {
            if (const auto* icon = dynamic_cast<const lumiq::GlyphIcon*>(&element.component()))
                glyphs.push_back(icon->glyph());
            element.visitChildren(visit);
        };
        visit(*top);
        // The page's button holds only a text, so the requested glyph must be the one icon in the
        // whole tree. Comparing complete lists also catches a second, unasked icon.
        EXPECT_EQ(glyphs, std::vector<lumiq::GlyphPtr>{c.glyph});
        (*dismiss)();
    }
}

TEST(XbToastColours, TonesTakeTheirAccentAndText)
{
    const XbTokens& dark = XbTokens::dark();
    const XbTokens& light = XbTokens::light();
    // The accents expected for the error tone and, below, the info tone. In dark, their text and
    // icon colours are mixed from these.
    const toolkit::Color red(0xFFDC3B2C);
    const toolkit::Color blue(0xFF2563EB);
    struct Case {
        const char* name;
        XbToastTone tone;
        bool isDark;
        // Listed in the order accent, text, icon. The warning row shows why they are kept apart:
        // its icon has the accent while its text does not.
        XbToastColours expected;
    };
    // A mix of 0.35 moves each channel 35 % of the way to the text colour: a channel of 100 going
    // towards 200 becomes 135. In light the error row expects no mix at all.
    const Case cases[] = {
        {"warning: orange icon, warning text",
         XbToastTone::Warning,
         true,
         {kXbWarningAccent, dark.warningText, kXbWarningAccent}},
        {"error in dark mixes 35 % towards text",
         XbToastTone::Error,
         true,
         {red, toolkit::Color::lerp(red, dark.text, 0.35),
          toolkit::Color::lerp(red, dark.text, 0.35)}},
        {"error in light keeps the accent", XbToastTone::Error, false, {red, red, red}},
        {"info in dark",
         XbToastTone::Info,
         true,
         {blue, toolkit::Color::lerp(blue, dark.text, 0.35),
          toolkit::Color::lerp(blue, dark.text, 0.35)}},
        {"success",
         XbToastTone::Success,
         false,
         {toolkit::Color(0xFF16A34A), light.successText, light.successText}},
        {"neutral",
         XbToastTone::Neutral,
         false,
         {light.textMuted, light.textMuted, light.textMuted}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tokens and flag are chosen by the same isDark. A dark flag with the light tokens would
        // mix towards the wrong text colour.
        const XbToastColours colours =
            XbToastColours::of(c.tone, c.isDark ? dark : light, c.isDark);
        EXPECT_EQ(colours.accent, c.expected.accent);
        EXPECT_EQ(colours.text, c.expected.text);
        EXPECT_EQ(colours.icon, c.expected.icon);
    }
}

TEST_F(XbFeedbackTest, TheConfirmDialogAnswersOnlyItsConfirmButtonWithTrue)
{
    struct Case {
        const char* name;
        bool destructive;
        // Where to tap: the confirm label, the cancel label, or the barrier.
        QString tapOn;
        bool answer;
    };
    const Case cases[] = {
        {"confirm", false, QStringLiteral("确定"), true},
        {"cancel", false, QStringLiteral("取消"), false},
        {"barrier", false, {}, false},
        {"destructive confirm", true, QStringLiteral("确定"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show();
        // The dialog answers later, so the task is started here and its result kept while the test
        // goes on to tap.
        const auto answer = test_support::start(
            showXbConfirmDialog(*context, {.confirmLabel = QStringLiteral("确定"),
                                           .message = QStringLiteral("确定要退出吗？"),
                                           .title = QStringLiteral("退出登录"),
                                           .destructive = c.destructive,
                                           .icon = c.destructive ? xbWarningGlyph() : nullptr}));
        // Gives the dialog time to open before its labels are located for the pixel check and the
        // tap.
        view->advance(milliseconds(600));
        const auto confirm =
            test_support::findShownText(*view, QStringLiteral("确定"), QRectF(0, 0, 600, 500));
        ASSERT_TRUE(confirm);
        if (c.destructive) {
            // The confirm button's fill beside its label.
            const QImage shot = view->render();
            // Six pixels left of the label at its mid height, which is on the button's fill and
            // clear of the letters.
            const QPoint inside(int(confirm->bounds.left()) - 6, int(confirm->bounds.center().y()));
            EXPECT_TRUE(lumiq::testing::near(shot.pixel(inside), 0xFFDC3B2C, 3));
        }
        // An empty tapOn stands for the barrier. The point (10, 10) is in the window's corner,
        // away from the dialog.
        const QPointF at = c.tapOn.isEmpty()
                               ? QPointF(10, 10)
                               : test_support::findShownText(*view, c.tapOn, QRectF(0, 0, 600, 500))
                                     ->bounds.center();
        view->tap(at);
        view->advance(milliseconds(600));
        // The answer may need further events after the dialog has gone. The assertion that follows
        // covers a wait that ended without one.
        test_support::processUntil([&] { return answer->done; });
        ASSERT_TRUE(answer->done);
        EXPECT_EQ(answer->get(), c.answer);
        // The page's button nearly fills the window, so a tap that slipped through the dialog or
        // its barrier would be counted here.
        EXPECT_EQ(presses, 0);
    }
}

} // namespace
} // namespace xbpanel
