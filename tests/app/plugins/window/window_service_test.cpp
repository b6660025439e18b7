#include "app/plugins/window/window_service.h"

#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/channel/missing_plugin_exception.h"
#include "app/plugins/channel/platform_exception.h"
#include "app/plugins/window/desktop_window.h"
#include "app/plugins/window/window_caption_controller.h"
#include "app/plugins/window/window_listener.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace plugins {
namespace {

using test_support::drainIdle;
using test_support::errorOf;
using test_support::resultOf;

// The window plugin's native side: records every call with its arguments and answers from a
// script, so that a test sets what the window reports.
struct ScriptedWindow {
    ScriptedWindow()
    {
        registry.setHandler(QStringLiteral("window"),
                            [this](QString method, QVariant arguments) -> QCoro::Task<QVariant> {
                                calls.push_back(method + u' ' + describe(arguments));
                                if (method == QStringLiteral("show"))
                                    answers[QStringLiteral("isVisible")] = true;
                                if (method == QStringLiteral("hide"))
                                    answers[QStringLiteral("isVisible")] = false;
                                if (method == QStringLiteral("setAlwaysOnTop") && followsPin)
                                    answers[QStringLiteral("isAlwaysOnTop")] =
                                        arguments.toMap().value(QStringLiteral("value"));
                                co_return answers.value(method);
                            });
    }

    static QString describe(const QVariant& arguments)
    {
        QStringList parts;
        const QVariantMap map = arguments.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            parts << it.key() + u'=' + it.value().toString();
        return parts.join(u',');
    }

    void setBounds(double x, double y, double width, double height)
    {
        answers[QStringLiteral("getBounds")] = QVariantMap{{QStringLiteral("x"), x},
                                                           {QStringLiteral("y"), y},
                                                           {QStringLiteral("width"), width},
                                                           {QStringLiteral("height"), height}};
    }

    // On one display of `screen` logical pixels, its bottom 40 taken by a task bar.
    WindowService service(const QString& dataRoot, double ratio = 1.0,
                          QSizeF screen = QSizeF(1920, 1080))
    {
        return WindowService(
            window,
            {"/opt/pelaxon/Pelaxon", dataRoot.toStdString(),
             (dataRoot + QStringLiteral("/config")).toStdString(),
             [screen, ratio] {
                 return std::vector<common::DisplayArea>{{QRectF(QPointF(0, 0), screen), ratio}};
             },
             [ratio] { return ratio; },
             [screen] {
                 const ScreenDisplay primary{screen, QPointF(0, 0),
                                             QSizeF(screen.width(), screen.height() - 40)};
                 return ScreenLayout{primary, {primary}, QPointF(10, 10)};
             }});
    }

    ChannelRegistry registry;
    DesktopWindow window{MethodChannel(QStringLiteral("window"), registry)};
    QStringList calls;
    QVariantMap answers{
        {QStringLiteral("isVisible"), false},     {QStringLiteral("isMaximized"), false},
        {QStringLiteral("isMinimized"), false},   {QStringLiteral("isFullScreen"), false},
        {QStringLiteral("isAlwaysOnTop"), false}, {QStringLiteral("isEffectSupported"), false}};
    bool followsPin = true;
};

// Records the events a listener hears, by their wire names.
struct EventLog final : WindowListener {
    void onWindowEvent(WindowEvent event) override { heard << wireName(event); }
    void onWindowClose() override { heard << QStringLiteral("(close hook)"); }
    QStringList heard;
};

TEST(WindowService, SetsUpTheWindowCentredOnTheDisplayUnderTheCursor)
{
    QTemporaryDir data;
    ScriptedWindow window;
    window.setBounds(0, 0, 1280, 800);
    WindowService service = window.service(data.path());
    resultOf(service.init({0, 0, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(
        window.calls,
        (QStringList{QStringLiteral("ensureInitialized "),
                     QStringLiteral("setTitleBarStyle style=hidden,windowButtonVisibility=true"),
                     QStringLiteral("setBounds height=800,width=1280"),
                     QStringLiteral("setMinimumSize height=680,width=1000"),
                     QStringLiteral("getBounds "), QStringLiteral("setBounds x=320,y=120"),
                     QStringLiteral("setPreventClose value=true")}));
    drainIdle();
    EXPECT_TRUE(
        QFile::exists(data.filePath(QStringLiteral("applications/app.pelaxon-handler.desktop"))));

    window.calls.clear();
    resultOf(service.init({1100, 700, 40, 60, 1.0}));
    EXPECT_TRUE(window.calls.contains(QStringLiteral("setBounds height=700,width=1100")));
    EXPECT_TRUE(window.calls.contains(QStringLiteral("setBounds x=60,y=40")));
    EXPECT_FALSE(window.calls.contains(QStringLiteral("getBounds ")));
    drainIdle();
}

// A 1920 × 1200 screen at scale 2 is 960 × 600 logical pixels: a window stored at 1280 × 800
// opens within its visible part, its minimum shrunk to that part, wherever it was stored.
TEST(WindowService, FitsTheStoredGeometryToASmallerScreen)
{
    struct Case {
        const char* name;
        models::WindowProps stored;
        QString position;
    };
    const Case cases[] = {
        {"stored at a position on the screen", {1280, 800, 100, 200, 2.0}, "setBounds x=0,y=0"},
        {"stored without a position",
         {1280, 800, std::nullopt, std::nullopt, std::nullopt},
         "setBounds x=0,y=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir data;
        ScriptedWindow window;
        window.setBounds(0, 0, 960, 560);
        WindowService service = window.service(data.path(), 2.0, QSizeF(960, 600));
        resultOf(service.init(c.stored));
        EXPECT_TRUE(window.calls.contains(QStringLiteral("setBounds height=560,width=960")))
            << window.calls.join(u'\n').toStdString();
        EXPECT_TRUE(window.calls.contains(QStringLiteral("setMinimumSize height=560,width=960")));
        EXPECT_TRUE(window.calls.contains(c.position));
        drainIdle();
    }
}

TEST(WindowPosition, FitsASizeToTheAreaAndKeepsAWindowInsideIt)
{
    const QRectF area(0, 0, 1200, 700);
    const QSizeF minimum(1000, 680);
    struct Case {
        const char* name;
        QPointF topLeft;
        QSizeF size;
        QSizeF fitted;
        QPointF kept;
    };
    const Case cases[] = {
        {"inside", {10, 20}, {1100, 680}, {1100, 680}, {10, 20}},
        {"over the right and bottom edges", {800, 600}, {1100, 680}, {1100, 680}, {100, 20}},
        {"above and left of the area", {-50, -30}, {1100, 680}, {1100, 680}, {0, 0}},
        {"larger than the area", {300, 300}, {2560, 1600}, {1200, 700}, {0, 0}},
        {"below the minimum", {0, 0}, {800, 600}, {1000, 680}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(common::fittedWindowSize(c.size, minimum, area.size()), c.fitted);
        EXPECT_EQ(common::keptInArea(c.topLeft, c.fitted, area), c.kept);
    }
    // Only a screen smaller than the minimum takes the window below it.
    EXPECT_EQ(common::fittedWindowSize({1280, 800}, minimum, {960, 560}), QSizeF(960, 560));
}

TEST(WindowService, SetsUpTheWindowWhenTheLinkHandlerCannotBeWritten)
{
    QTemporaryDir data;
    // A file where the handler's folder belongs: no account, root included, can write there.
    QFile blocker(data.filePath(QStringLiteral("applications")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScriptedWindow window;
    window.setBounds(0, 0, 1280, 800);
    WindowService service = window.service(data.path());
    resultOf(service.init({0, 0, std::nullopt, std::nullopt, std::nullopt}));
    drainIdle();
    EXPECT_TRUE(window.calls.contains(QStringLiteral("setPreventClose value=true")));
}

TEST(WindowService, TogglesThroughTheSerialisedOperations)
{
    QTemporaryDir data;
    ScriptedWindow window;
    WindowService service = window.service(data.path());
    auto first = test_support::start(service.toggle());
    auto second = test_support::start(service.toggle());
    test_support::processUntil([&] { return first->done && second->done; });
    EXPECT_EQ(window.calls,
              (QStringList{QStringLiteral("isVisible "), QStringLiteral("show inactive=false"),
                           QStringLiteral("focus "), QStringLiteral("setSkipTaskbar value=false"),
                           QStringLiteral("isVisible "), QStringLiteral("hide "),
                           QStringLiteral("setSkipTaskbar value=true")}));
}

TEST(WindowCentring, PicksTheDisplayUnderTheCursorByItsFullSizeFromItsVisiblePosition)
{
    const ScreenDisplay primary{QSizeF(1000, 800), QPointF(0, 0), QSizeF(1000, 760)};
    const ScreenDisplay right{QSizeF(800, 600), QPointF(1000, 0), std::nullopt};
    const ScreenDisplay unplaced{QSizeF(5000, 5000), std::nullopt, std::nullopt};
    struct Case {
        const char* name;
        QPointF cursor;
        std::vector<ScreenDisplay> displays;
        QPointF expected;
    };
    const Case cases[] = {
        {"on the right display", QPointF(1200, 100), {primary, right}, QPointF(1200, 200)},
        {"on the right edge of the primary belongs to its neighbour",
         QPointF(1000, 10),
         {primary, right},
         QPointF(1200, 200)},
        {"outside every display falls back to the primary",
         QPointF(-5, -5),
         {primary, right},
         QPointF(300, 280)},
        {"a display without a visible position never matches",
         QPointF(10, 10),
         {unplaced},
         QPointF(300, 280)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(centredWindowPosition({primary, c.displays, c.cursor}, QSizeF(400, 200)),
                  c.expected);
    }
}

TEST(DesktopWindow, FailsAQueryAnsweredWithNullAsBadResult)
{
    ScriptedWindow window;
    window.answers.remove(QStringLiteral("isMaximized"));
    try {
        resultOf(window.window.isMaximized());
        FAIL() << "a null answer was taken";
    } catch (const PlatformException& error) {
        EXPECT_EQ(error.code(), "bad_result");
        EXPECT_EQ(error.message(), "isMaximized answered null");
    }
    // Calls whose result nobody uses take null as the answer it is.
    EXPECT_EQ(errorOf(window.window.focusBorrowedWindow(42)), nullptr);
    EXPECT_EQ(window.calls.last(), QStringLiteral("focusBorrowedWindow handle=42"));
}

TEST(DesktopWindow, DispatchesKnownEventsAndRefusesOtherNativeCalls)
{
    ScriptedWindow window;
    EventLog first;
    EventLog second;
    window.window.addListener(first);
    window.window.addListener(second);
    const auto send = [&](const QString& method, const QVariant& arguments) {
        return errorOf(
            window.registry.invokeApplication(QStringLiteral("window"), method, arguments));
    };
    EXPECT_EQ(send(QStringLiteral("onEvent"),
                   QVariantMap{{QStringLiteral("name"), QStringLiteral("geometry-changed")}}),
              nullptr);
    EXPECT_EQ(send(QStringLiteral("onEvent"),
                   QVariantMap{{QStringLiteral("name"), QStringLiteral("close")}}),
              nullptr);
    // Unknown names and missing maps are ignored.
    EXPECT_EQ(send(QStringLiteral("onEvent"),
                   QVariantMap{{QStringLiteral("name"), QStringLiteral("wobble")}}),
              nullptr);
    EXPECT_EQ(send(QStringLiteral("onEvent"), QVariant()), nullptr);
    EXPECT_EQ(first.heard, (QStringList{QStringLiteral("geometry-changed"), QStringLiteral("close"),
                                        QStringLiteral("(close hook)")}));
    EXPECT_EQ(second.heard, first.heard);

    const std::exception_ptr refused = send(QStringLiteral("onResize"), QVariant());
    ASSERT_NE(refused, nullptr);
    try {
        std::rethrow_exception(refused);
    } catch (const MissingPluginException& error) {
        EXPECT_STREQ(error.what(), "onResize is not an event");
    }
}

TEST(DesktopWindow, SkipsAListenerRemovedDuringADispatch)
{
    ScriptedWindow window;
    struct Remover final : WindowListener {
        void onWindowFocus() override { window->removeListener(*other); }
        DesktopWindow* window = nullptr;
        WindowListener* other = nullptr;
    };
    EventLog removed;
    Remover remover;
    remover.window = &window.window;
    remover.other = &removed;
    window.window.addListener(remover);
    window.window.addListener(removed);
    resultOf(window.registry.invokeApplication(
        QStringLiteral("window"), QStringLiteral("onEvent"),
        QVariantMap{{QStringLiteral("name"), QStringLiteral("focus")}}));
    EXPECT_TRUE(removed.heard.isEmpty());
}

TEST(WindowService, CapturesTheGeometryOnlyOfANormalWindowWithAUsableSize)
{
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    const models::WindowProps stored{800, 600, 5, 6, 2.0};
    struct Case {
        const char* name;
        const char* state;
        QRectF bounds;
        bool ready;
        std::optional<models::WindowProps> expected;
    };
    const Case cases[] = {
        {"normal and ready", nullptr, QRectF(30, 40, 1100, 700), true,
         models::WindowProps{1100, 700, 40, 30, 1.5}},
        {"before it is ready the stored position and scale stay", nullptr,
         QRectF(30, 40, 1100, 700), false, models::WindowProps{1100, 700, 5, 6, 2.0}},
        {"maximized", "isMaximized", QRectF(0, 0, 1920, 1080), true, std::nullopt},
        {"minimized", "isMinimized", QRectF(0, 0, 1100, 700), true, std::nullopt},
        {"full screen", "isFullScreen", QRectF(0, 0, 1920, 1080), true, std::nullopt},
        {"zero width", nullptr, QRectF(30, 40, 0, 700), true, std::nullopt},
        {"no number for a height", nullptr, QRectF(30, 40, 1100, kNan), true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir data;
        ScriptedWindow window;
        window.setBounds(c.bounds.x(), c.bounds.y(), c.bounds.width(), c.bounds.height());
        if (c.state)
            window.answers[QLatin1String(c.state)] = true;
        WindowService service = window.service(data.path(), 1.5);
        if (c.ready) {
            window.setBounds(0, 0, 1280, 800);
            resultOf(service.init({}));
            window.setBounds(c.bounds.x(), c.bounds.y(), c.bounds.width(), c.bounds.height());
        }
        EXPECT_EQ(resultOf(service.captureGeometry(stored)), c.expected);
        // The link registration that init started ends before its folder goes.
        drainIdle();
    }
}

TEST(WindowService, AsksForAnEffectAgainUntilOneIsSupportedThenKeepsIt)
{
    QTemporaryDir data;
    ScriptedWindow window;
    WindowService service = window.service(data.path());
    const WindowBlurSpec request{models::Brightness::Dark, true, 0xFF112233};
    EXPECT_EQ(resultOf(service.applyBlur(request)), std::nullopt);
    EXPECT_EQ(
        window.calls,
        (QStringList{QStringLiteral("isEffectSupported effect=mica"),
                     QStringLiteral("isEffectSupported effect=blur"),
                     QStringLiteral("setEffect brightness=dark,effect=none,tint=2148606515")}));

    window.calls.clear();
    window.answers[QStringLiteral("isEffectSupported")] = true;
    EXPECT_EQ(resultOf(service.applyBlur(request)), 0.5);
    EXPECT_EQ(resultOf(service.applyBlur(request)), 0.5);
    EXPECT_EQ(window.calls.count(QStringLiteral("isEffectSupported effect=mica")), 1);
    EXPECT_EQ(window.calls.last(),
              QStringLiteral("setEffect brightness=dark,effect=mica,tint=2148606515"));

    window.calls.clear();
    EXPECT_EQ(resultOf(service.applyBlur({models::Brightness::Light, false, 0})), std::nullopt);
    EXPECT_EQ(
        window.calls,
        (QStringList{QStringLiteral("setEffect brightness=light,effect=none,tint=2147483648")}));
}

TEST(WindowCaptionController, ShowsThePinTheWindowReportsAndFollowsItsEvents)
{
    ScriptedWindow window;
    WindowCaptionController caption(window.window);
    test_support::processUntil([&] { return window.calls.size() == 3; });

    window.followsPin = false;
    resultOf(caption.togglePin());
    EXPECT_EQ(window.calls.mid(3), (QStringList{QStringLiteral("isAlwaysOnTop "),
                                                QStringLiteral("setAlwaysOnTop value=true"),
                                                QStringLiteral("isAlwaysOnTop ")}));
    EXPECT_FALSE(caption.value().isPinned);
    window.followsPin = true;
    resultOf(caption.togglePin());
    EXPECT_TRUE(caption.value().isPinned);

    window.calls.clear();
    window.answers[QStringLiteral("isFullScreen")] = true;
    window.answers[QStringLiteral("isMaximized")] = true;
    resultOf(caption.toggleMaximized());
    EXPECT_EQ(window.calls, (QStringList{QStringLiteral("isFullScreen "),
                                         QStringLiteral("setFullScreen value=false")}));

    resultOf(window.registry.invokeApplication(
        QStringLiteral("window"), QStringLiteral("onEvent"),
        QVariantMap{{QStringLiteral("name"), QStringLiteral("maximize")}}));
    EXPECT_TRUE(caption.value().isMaximized);
    caption.dispose();
    resultOf(window.registry.invokeApplication(
        QStringLiteral("window"), QStringLiteral("onEvent"),
        QVariantMap{{QStringLiteral("name"), QStringLiteral("unmaximize")}}));
    EXPECT_TRUE(caption.value().isMaximized);
}

} // namespace
} // namespace plugins
