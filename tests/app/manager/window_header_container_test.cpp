#include "app/manager/window_header_container.h"

#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/window/desktop_window.h"
#include "app/providers/runtime_holders.h"
#include "app/ui/localizations_scope.h"
#include "tests/app/manager/manager_fixture.h"
#include "tests/app/manager/tooltip_buttons.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "lumiq_ui/chrome/window_header_bar.h"
#include "lumiq_ui/theme/theme.h"
#include "toolkit/rendering/render_box.h"

namespace manager {
namespace {

using namespace std::chrono_literals;

using HeaderButton = manager_test::TooltipButton;

// The header over a probe page, on a window channel that notes every call and answers the
// caption's questions from a state the test sets.
class WindowHeaderContainerTest : public manager_test::ManagerFixture {
protected:
    WindowHeaderContainerTest()
    {
        registry.setHandler(QStringLiteral("window"),
                            [this](QString method, QVariant) -> QCoro::Task<QVariant> {
                                calls << method;
                                if (method == QStringLiteral("isMaximized"))
                                    co_return maximized;
                                if (method == QStringLiteral("isFullScreen") ||
                                    method == QStringLiteral("isAlwaysOnTop"))
                                    co_return false;
                                co_return QVariant();
                            });
        mount(std::make_shared<lumiq::Theme>(
            lumiq::testing::kitTheme(),
            std::make_shared<l10n::LocalizationsScope>(
                l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
                std::make_shared<WindowHeaderContainer>(
                    WindowHeaderPorts{container, window, [this] { ++closes; }},
                    testChild([this](toolkit::BuildContext& context) { page = &context; })))));
        view.advance(300ms);
        calls.clear();
    }
    // The header stops listening to the window when it goes, and the window is this fixture's.
    ~WindowHeaderContainerTest() override { unmount(); }

    [[nodiscard]] std::vector<HeaderButton> buttons()
    {
        return manager_test::tooltipButtonsBelow(view.root().renderView());
    }
    void press(const QString& tooltip)
    {
        for (const HeaderButton& button : buttons()) {
            if (button.tooltip == tooltip) {
                view.tap(button.bounds.center());
                view.advance(300ms);
                flushEvents();
                return;
            }
        }
        ADD_FAILURE() << "no button " << tooltip.toStdString();
    }
    void windowReports(const char* event)
    {
        (void)registry.invokeApplication(QStringLiteral("window"), QStringLiteral("onEvent"),
                                         QVariantMap{{QStringLiteral("name"), event}});
        flushEvents();
        view.advance(300ms);
    }

    plugins::ChannelRegistry registry;
    plugins::DesktopWindow window{plugins::MethodChannel(QStringLiteral("window"), registry)};
    QStringList calls;
    bool maximized = false;
    int closes = 0;
    toolkit::BuildContext* page = nullptr;
};

TEST_F(WindowHeaderContainerTest, TheBarLiesOverAStripAboveThePageWithFourCaptionButtonsAtTheRight)
{
    ASSERT_NE(page, nullptr);
    auto* pageBox = dynamic_cast<toolkit::RenderBox*>(page->findRenderObject());
    ASSERT_NE(pageBox, nullptr);
    EXPECT_EQ(pageBox->transformTo(nullptr).map(QPointF()).y(), lumiq::WindowHeaderBar::kHeight);
    const std::vector<HeaderButton> row = buttons();
    ASSERT_EQ(row.size(), 4U);
    EXPECT_EQ(row[0].bounds.size(), QSizeF(32, 32));
    for (std::size_t index = 1; index < row.size(); ++index)
        EXPECT_EQ(row[index].bounds.size(), lumiq::WindowHeaderBar::kCaptionButtonSize);
    EXPECT_EQ(row.back().bounds.right(), 800);
}

TEST_F(WindowHeaderContainerTest, TheButtonsDriveTheWindowAndFollowWhatItReports)
{
    press("Minimize");
    EXPECT_TRUE(calls.contains("minimize"));

    press("Maximize");
    EXPECT_TRUE(calls.contains("maximize"));
    windowReports("maximize");
    EXPECT_EQ(buttons()[2].tooltip, "Restore down");

    calls.clear();
    maximized = true;
    press("Restore down");
    EXPECT_TRUE(calls.contains("unmaximize"));

    press("Close");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(calls.contains("close")) << "the bar leaves closing to the close action";
}

} // namespace
} // namespace manager
