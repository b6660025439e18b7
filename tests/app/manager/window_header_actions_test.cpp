#include "app/manager/window_header_actions.h"

#include "app/ui/localizations_scope.h"
#include "tests/app/manager/tooltip_buttons.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "lumiq_ui/theme/theme.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"

#include <gtest/gtest.h>

namespace manager {
namespace {

using namespace std::chrono_literals;
using plugins::WindowCaptionState;

using CaptionButton = manager_test::TooltipButton;

// The row at the right end of a 32-high strip, in English, counting the presses it passes on.
class WindowHeaderActionsTest : public ::testing::Test {
protected:
    WindowHeaderActionsTest()
    {
        WindowHeaderCallbacks callbacks{
            [this] { ++presses["pin"]; }, [this] { ++presses["minimize"]; },
            [this] { ++presses["maximize"]; }, [this] { ++presses["close"]; }};
        view.setContent(std::make_shared<lumiq::Theme>(
            theme, std::make_shared<l10n::LocalizationsScope>(
                       l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
                       toolkit::DecoratedBox::colored(
                           lumiq::testing::kPage,
                           std::make_shared<toolkit::Align>(
                               toolkit::ConstrainedBox::sized(
                                   std::nullopt, 32,
                                   std::make_shared<WindowHeaderActions>(caption, callbacks)),
                               toolkit::Alignment::topRight)))));
        view.advance(100ms);
    }

    [[nodiscard]] std::vector<CaptionButton> buttons()
    {
        return manager_test::tooltipButtonsBelow(view.root().renderView());
    }
    [[nodiscard]] QStringList tooltips()
    {
        QStringList texts;
        for (const CaptionButton& button : buttons())
            texts << button.tooltip;
        return texts;
    }

    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    std::shared_ptr<const lumiq::ThemeData> theme = lumiq::testing::kitTheme();
    toolkit::ValueNotifier<WindowCaptionState> caption;
    std::map<std::string, int> presses;
    toolkit::HeadlessView view{QSizeF(400, 32)};
};

TEST_F(WindowHeaderActionsTest, TheButtonsFollowTheCaptionState)
{
    struct Case {
        const char* name;
        WindowCaptionState state;
        QStringList expected;
    };
    const Case cases[] = {
        {"plain", {}, {"Pin window", "Minimize", "Maximize", "Close"}},
        {"pinned", {.isPinned = true}, {"Unpin window", "Minimize", "Maximize", "Close"}},
        {"maximised", {.isMaximized = true}, {"Pin window", "Minimize", "Restore down", "Close"}},
        {"full screen first",
         {.isMaximized = true, .isFullScreen = true},
         {"Pin window", "Minimize", "Exit full screen", "Close"}},
        {"plain again", {}, {"Pin window", "Minimize", "Maximize", "Close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        caption.setValue(c.state);
        view.advance(400ms);
        EXPECT_EQ(tooltips(), c.expected);
    }
}

TEST_F(WindowHeaderActionsTest, EachButtonCallsItsCallbackOncePerPressWithThePinSquare)
{
    const std::vector<CaptionButton> row = buttons();
    ASSERT_EQ(row.size(), 4U);
    EXPECT_EQ(row[0].bounds.size(), QSizeF(32, 32));
    EXPECT_EQ(row.back().bounds.right(), 400);
    for (const CaptionButton& button : row) {
        view.tap(button.bounds.center());
        view.advance(300ms);
    }
    EXPECT_EQ(presses, (std::map<std::string, int>{
                           {"close", 1}, {"maximize", 1}, {"minimize", 1}, {"pin", 1}}));
}

TEST_F(WindowHeaderActionsTest, AHoveredCloseButtonTurnsTheErrorColourAndBack)
{
    const CaptionButton close = buttons().back();
    // Beside the symbol, inside the highlight whatever its shape.
    const QPoint corner = (close.bounds.center() - QPointF(9, 0)).toPoint();
    const QRgb error = theme->colorScheme().error;
    EXPECT_FALSE(lumiq::testing::near(view.render().pixel(corner), error, 8));

    view.hover(close.bounds.center());
    view.advance(400ms);
    EXPECT_TRUE(lumiq::testing::near(view.render().pixel(corner), error, 8));

    view.hover(buttons()[1].bounds.center());
    view.advance(400ms);
    EXPECT_FALSE(lumiq::testing::near(view.render().pixel(corner), error, 8));
}

} // namespace
} // namespace manager
