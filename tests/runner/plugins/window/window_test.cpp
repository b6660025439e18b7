/*
 * Runs the application's window client against a WindowPlugin that drives a plain QWidget, both
 * joined by the "window" channel in a ChannelRegistry. Calls go from DesktopWindow to the widget,
 * and events come back to the listeners; the tests compare the widget's real state with what the
 * client is told. Two tests put a WindowManager in a headless view and move that view's clock by
 * hand, so delays are checked to the millisecond without real waiting. The entry point at the end
 * picks a platform and creates the QApplication before any test makes a widget.
 */
#include "app/common/debouncer.h"
#include "app/common/system/auto_launch.h"
#include "app/manager/window_manager.h"
#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/channel/missing_plugin_exception.h"
#include "app/plugins/channel/platform_exception.h"
#include "app/plugins/window/desktop_window.h"
#include "app/plugins/window/window_listener.h"
#include "app/plugins/window/window_service.h"
#include "app/providers/settings_holders.h"
#include "runner/plugins/window/desktop_screens.h"
#include "runner/plugins/window/window_plugin.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"

#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace runner {
namespace {

using namespace std::chrono_literals;
using test_support::errorOf;
using test_support::processUntil;
using test_support::resultOf;

// Keeps the wire names in order of arrival, so tests can compare them with the names the native
// side sends.
struct HeardEvents final : plugins::WindowListener {
    void onWindowEvent(plugins::WindowEvent event) override { names << plugins::wireName(event); }
    QStringList names;
};

// The application's window client over the native side on a plain widget.
class WindowChannelTest : public ::testing::Test {
protected:
    // The listener is handed over by reference, so it is taken off again in the destructor's body,
    // while both it and the window still exist.
    WindowChannelTest() { window.addListener(heard); }
    ~WindowChannelTest() override { window.removeListener(heard); }

    // The registry and the widget precede the plugin, which is built from both, and are destroyed
    // after it.
    plugins::ChannelRegistry registry;
    QWidget widget;
    WindowPlugin plugin{registry, widget};
    plugins::DesktopWindow window{plugins::MethodChannel(QStringLiteral("window"), registry)};
    HeardEvents heard;
};

TEST_F(WindowChannelTest, DrivesAPlainWidgetAndReportsItsEvents)
{
    resultOf(window.setBounds(40, 30, 640, 480));
    // Set and read back through the channel, so the numbers must survive the trip both ways.
    EXPECT_EQ(resultOf(window.getBounds()), QRectF(40, 30, 640, 480));
    resultOf(window.setMinimumSize(QSizeF(300, 200)));
    EXPECT_EQ(widget.minimumSize(), QSize(300, 200));

    resultOf(window.show());
    EXPECT_TRUE(resultOf(window.isVisible()));
    resultOf(window.maximize());
    EXPECT_TRUE(resultOf(window.isMaximized()));
    resultOf(window.unmaximize());
    EXPECT_FALSE(resultOf(window.isMaximized()));
    resultOf(window.setAlwaysOnTop(true));
    EXPECT_TRUE(resultOf(window.isAlwaysOnTop()));
    EXPECT_TRUE(widget.isVisible());
    EXPECT_FALSE(resultOf(window.isEffectSupported(plugins::WindowEffect::Mica)));
    // In Qt, changing the window flags of a shown widget hides it. The checks after both style
    // changes therefore ask that it is visible again, and that the earlier always-on-top flag was
    // kept.
    resultOf(window.setTitleBarStyle(plugins::TitleBarStyle::Hidden));
    EXPECT_EQ(plugin.titleBarStyle(), QStringLiteral("hidden"));
    EXPECT_TRUE(widget.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(widget.isVisible());
    EXPECT_TRUE(widget.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    resultOf(window.setTitleBarStyle(plugins::TitleBarStyle::Normal));
    EXPECT_FALSE(widget.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(widget.isVisible());

    // Events arrive through the event loop, later than the calls that caused them, so the test
    // waits before it looks for the names.
    processUntil([&] { return heard.names.contains(QStringLiteral("unmaximize")); });
    for (const char* name : {"show", "maximize", "unmaximize", "geometry-changed"})
        EXPECT_TRUE(heard.names.contains(QLatin1String(name))) << name;
}

TEST_F(WindowChannelTest, APreventedCloseOnlyTellsTheApplicationWhileItsOwnCloseCloses)
{
    resultOf(window.show());
    resultOf(window.setPreventClose(true));
    // Empties the list so that a "close" found below can come from nothing but the widget's own
    // close.
    heard.names.clear();
    // Closes the widget directly, as a desktop's close button would, without going through the
    // client.
    widget.close();
    processUntil([&] { return heard.names.contains(QStringLiteral("close")); });
    EXPECT_TRUE(widget.isVisible());

    // Prevention is still switched on here, so the client's own close has to get past it.
    resultOf(window.close());
    EXPECT_FALSE(widget.isVisible());
}

TEST_F(WindowChannelTest, RefusesAnUnknownHandleAndAnUnknownMethod)
{
    // Written out instead of using EXPECT_THROW because the exception's code is checked too.
    try {
        resultOf(window.focusBorrowedWindow(987654321));
        FAIL() << "an unknown window was focused";
    } catch (const plugins::PlatformException& error) {
        EXPECT_EQ(error.code(), "unknown_window");
    }
    resultOf(window.show());
    // The widget's own handle is one the native side can find, which shows the refusal above was
    // about the number and not the method.
    EXPECT_EQ(errorOf(window.focusBorrowedWindow(std::int64_t(widget.winId()))), nullptr);

    // Calls the native handler directly, with a method name that exists on neither side.
    const plugins::MethodHandler native = registry.handler(QStringLiteral("window"));
    EXPECT_THROW(resultOf(native(QStringLiteral("wobble"), QVariant())),
                 plugins::MissingPluginException);
}

TEST_F(WindowChannelTest, CentresOnTheDesktopsOwnDisplays)
{
    const plugins::ScreenLayout screens = currentScreenLayout();
    ASSERT_FALSE(screens.displays.empty());
    // The window below is 200 wide, so a display no wider than that would leave nothing to centre
    // in.
    ASSERT_GT(screens.primary.size.width(), 200);
    plugins::WindowService service(window,
                                   {"", "", "", currentDisplayAreas, {}, currentScreenLayout});
    resultOf(window.setBounds(0, 0, 200, 100));
    resultOf(service.centre());
    // Uses the part of the display left free by panels where it is reported, and otherwise the
    // whole size with its corner at 0, 0.
    const QSizeF area = screens.primary.visibleSize.value_or(screens.primary.size);
    const QPointF origin = screens.primary.visiblePosition.value_or(QPointF());
    // For a free area of 800 by 600 at 0, 0 the corner is (800 - 200) / 2 = 300 and (600 - 100) /
    // 2 = 250.
    EXPECT_EQ(widget.pos(), QPoint(qRound(origin.x() + (area.width() - 200) / 2),
                                   qRound(origin.y() + (area.height() - 100) / 2)));
}

TEST_F(WindowChannelTest, ManagerStoresTheGeometryOnce120MillisecondsAfterTheLastMove)
{
    toolkit::HeadlessView view(QSizeF(200, 100));
    reactive::Container state{{}, view.timers()};
    // Shares the view's timers, so advancing the view is what lets the delay run out.
    common::Debouncer debouncer(view.timers());
    plugins::WindowService service(window, {});
    int captures = 0;
    const plugins::MethodHandler native = registry.handler(QStringLiteral("window"));
    // Counts the "isMaximized" questions as a sign of a capture and passes every call on. The
    // former handler is fetched first and held by value, since a lookup inside the wrapper would
    // find the wrapper itself.
    registry.setHandler(QStringLiteral("window"),
                        [&captures, native](QString method, QVariant arguments) {
                            if (method == QStringLiteral("isMaximized"))
                                ++captures;
                            return native(std::move(method), std::move(arguments));
                        });
    QStringList asked;
    manager::WindowManagerPorts ports{state,
                                      debouncer,
                                      window,
                                      &service,
                                      [&asked]() -> QCoro::Task<void> {
                                          asked << QStringLiteral("handleClose");
                                          co_return;
                                      },
                                      [&asked]() -> QCoro::Task<void> {
                                          asked << QStringLiteral("requestExit");
                                          co_return;
                                      }};
    view.setContent(
        std::make_shared<manager::WindowManager>(ports, toolkit::ConstrainedBox::sized(10, 10)));
    view.pump();
    // Sends an event as the native side does, so its moment is chosen by the test and not by the
    // widget.
    const auto nativeEvent = [&](const char* name) {
        resultOf(registry.invokeApplication(
            QStringLiteral("window"), QStringLiteral("onEvent"),
            QVariantMap{{QStringLiteral("name"), QString::fromLatin1(name)}}));
    };
    // Hidden, the widget reports no moves of its own.
    resultOf(window.setBounds(10, 20, 500, 400));

    nativeEvent("geometry-changed");
    // The second event at 50 ms starts the delay anew. At 169 ms the first event's 120 ms have
    // passed, yet nothing is captured; at 170 ms, 120 after the second, the capture comes.
    view.advance(50ms);
    nativeEvent("geometry-changed");
    view.advance(119ms);
    test_support::drainIdle();
    EXPECT_EQ(captures, 0);
    view.advance(1ms);
    processUntil([&] { return captures == 1; });
    // The setting is stored after the capture has begun, so it is waited for on its own.
    processUntil([&] { return state.read(providers::windowSettingProvider).width == 500; });
    EXPECT_EQ(state.read(providers::windowSettingProvider).height, 400);
    // Well past another delay, to show that two events led to one capture.
    view.advance(500ms);
    test_support::drainIdle();
    EXPECT_EQ(captures, 1);

    // Neither request is held back by the delay: both are answered without moving the clock.
    nativeEvent("close");
    nativeEvent("should-terminate");
    processUntil([&] { return asked.size() == 2; });
    EXPECT_EQ(asked, (QStringList{QStringLiteral("handleClose"), QStringLiteral("requestExit")}));

    // Gone from the tree, the manager hears nothing more.
    view.setContent(toolkit::ConstrainedBox::sized(10, 10));
    // The new content replaces the manager when the view is pumped, so this must come before the
    // next event.
    view.pump();
    nativeEvent("close");
    test_support::drainIdle();
    EXPECT_EQ(asked.size(), 2);
}

TEST_F(WindowChannelTest, ManagerFollowsTheLaunchAtLoginSetting600MillisecondsAfterTheLast)
{
    // A folder of the test's own, so the launch entry of whoever runs the test is left alone.
    QTemporaryDir config;
    common::AutoLaunch autoLaunch("Pelaxon", "/opt/pelaxon/Pelaxon", config.path().toStdString());
    toolkit::HeadlessView view(QSizeF(200, 100));
    reactive::Container state{{}, view.timers()};
    common::Debouncer debouncer(view.timers());
    // No window service and no exit callbacks are given, as this test touches the setting alone.
    manager::WindowManagerPorts ports{state, debouncer, window, nullptr, {}, {}, &autoLaunch};
    view.setContent(
        std::make_shared<manager::WindowManager>(ports, toolkit::ConstrainedBox::sized(10, 10)));
    view.pump();
    const auto setAutoLaunch = [&](bool value) {
        state.notifier(providers::appSettingProvider)->update([value](models::AppSettingProps app) {
            app.autoLaunch = value;
            return app;
        });
    };
    setAutoLaunch(true);
    test_support::drainIdle();
    view.advance(400ms);
    // Goes back to false so that the following true is a real change. Draining between the two
    // lets each be delivered on its own instead of merging into none.
    setAutoLaunch(false);
    test_support::drainIdle();
    setAutoLaunch(true);
    test_support::drainIdle();
    // The last change came at 400 ms, so at 999 ms nothing may be written although 600 ms have
    // passed since the first. The final millisecond makes it 1000.
    view.advance(599ms);
    EXPECT_FALSE(autoLaunch.isEnabled());
    view.advance(1ms);
    processUntil([&] { return autoLaunch.isEnabled(); });
}

} // namespace
} // namespace runner

int main(int argc, char** argv)
{
    // Offscreen lets the widgets work without a display, while a platform already chosen in the
    // environment is kept. It must be set before the QApplication is made, which reads it then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
