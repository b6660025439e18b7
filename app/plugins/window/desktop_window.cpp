/*
 * Wraps the native window's channel in both directions. Outgoing methods build an argument map and
 * go through call, which ignores the answer, or through query, which insists on one. Incoming
 * "onEvent" calls are decoded to a WindowEvent and handed to the registered listeners, first
 * through the general hook and then through the one for that event. The channel's handler points
 * back at this object, so it is installed in the constructor and cleared in the destructor.
 */
#include "app/plugins/window/desktop_window.h"

#include "app/plugins/channel/missing_plugin_exception.h"
#include "app/plugins/channel/platform_exception.h"
#include "app/plugins/window/window_listener.h"

#include <QVariantMap>

#include <algorithm>

namespace plugins {
namespace {

QVariantMap valueArgument(bool value)
{
    return {{QStringLiteral("value"), value}};
}

// There is no default case, so an event without a case here would reach listeners through
// onWindowEvent only. A new event needs a case here and a row in the wire name table.
void callEventHook(WindowListener& listener, WindowEvent event)
{
    switch (event) {
    case WindowEvent::Close:
        listener.onWindowClose();
        break;
    case WindowEvent::Focus:
        listener.onWindowFocus();
        break;
    case WindowEvent::Blur:
        listener.onWindowBlur();
        break;
    case WindowEvent::Show:
        listener.onWindowShow();
        break;
    case WindowEvent::Hide:
        listener.onWindowHide();
        break;
    case WindowEvent::Maximize:
        listener.onWindowMaximize();
        break;
    case WindowEvent::Unmaximize:
        listener.onWindowUnmaximize();
        break;
    case WindowEvent::Minimize:
        listener.onWindowMinimize();
        break;
    case WindowEvent::Restore:
        listener.onWindowRestore();
        break;
    case WindowEvent::GeometryChanged:
        listener.onWindowGeometryChanged();
        break;
    case WindowEvent::EnterFullScreen:
        listener.onWindowEnterFullScreen();
        break;
    case WindowEvent::LeaveFullScreen:
        listener.onWindowLeaveFullScreen();
        break;
    case WindowEvent::ShouldTerminate:
        listener.onWindowShouldTerminate();
        break;
    case WindowEvent::Activate:
        listener.onWindowActivate();
        break;
    }
}

} // namespace

QString wireName(WindowEffect effect)
{
    switch (effect) {
    case WindowEffect::Mica:
        return QStringLiteral("mica");
    case WindowEffect::Blur:
        return QStringLiteral("blur");
    case WindowEffect::None:
        break;
    }
    // None and any value outside the enumerators end here.
    return QStringLiteral("none");
}

DesktopWindow::DesktopWindow(MethodChannel channel) : m_channel(std::move(channel))
{
    // The handler captures this, which is why the object cannot be copied and must clear the
    // handler before it goes.
    m_channel.setMethodCallHandler([this](QString method, QVariant arguments) {
        return onPlatformCall(std::move(method), std::move(arguments));
    });
}

DesktopWindow::~DesktopWindow()
{
    m_channel.setMethodCallHandler({});
}

// Only the address is kept, so a listener must be removed before it is destroyed. One added twice
// is called twice for each event.
void DesktopWindow::addListener(WindowListener& listener)
{
    m_listeners.push_back(&listener);
}

// Drops every entry for this listener, even if it was added twice; an unknown one changes nothing.
void DesktopWindow::removeListener(WindowListener& listener)
{
    std::erase(m_listeners, &listener);
}

// For commands: the answer is discarded, so null is fine here, while a failure of the invocation
// still reaches whoever awaits the task.
QCoro::Task<void> DesktopWindow::call(QString method, QVariant arguments)
{
    auto invocation = m_channel.invokeMethod(std::move(method), std::move(arguments));
    co_await std::move(invocation);
}

QCoro::Task<QVariant> DesktopWindow::query(QString method, QVariant arguments)
{
    // The name is copied, not moved, because the error text below needs it, as in "getBounds
    // answered null".
    auto invocation = m_channel.invokeMethod(method, std::move(arguments));
    QVariant answer = co_await std::move(invocation);
    if (answer.isNull())
        throw PlatformException(codes::kBadResult, method + QStringLiteral(" answered null"));
    co_return answer;
}

QCoro::Task<bool> DesktopWindow::queryBool(QString method, QVariant arguments)
{
    auto answer = query(std::move(method), std::move(arguments));
    // A non-null answer of another type goes through QVariant's conversion, so the number 0 gives
    // false and 1 gives true.
    co_return (co_await std::move(answer)).toBool();
}

// Not a coroutine itself: it hands on the task that call returns, as the other plain forwarders
// do.
QCoro::Task<void> DesktopWindow::ensureInitialized()
{
    return call(QStringLiteral("ensureInitialized"));
}

QCoro::Task<void> DesktopWindow::setTitleBarStyle(TitleBarStyle style)
{
    const QString name =
        style == TitleBarStyle::Hidden ? QStringLiteral("hidden") : QStringLiteral("normal");
    // The buttons stay requested as visible for either style.
    return call(QStringLiteral("setTitleBarStyle"),
                QVariantMap{{QStringLiteral("style"), name},
                            {QStringLiteral("windowButtonVisibility"), true}});
}

QCoro::Task<void> DesktopWindow::setBounds(std::optional<double> x, std::optional<double> y,
                                           std::optional<double> width,
                                           std::optional<double> height)
{
    QVariantMap bounds;
    // Adds a key only when its value is given: setBounds(10, 20) sends just x and y, and the
    // native side can tell a missing width from a width of 0.
    const auto put = [&bounds](const char* key, std::optional<double> value) {
        if (value)
            bounds.insert(QLatin1String(key), *value);
    };
    put("x", x);
    put("y", y);
    put("width", width);
    put("height", height);
    return call(QStringLiteral("setBounds"), bounds);
}

QCoro::Task<QRectF> DesktopWindow::getBounds()
{
    auto answer = query(QStringLiteral("getBounds"));
    // Only a null answer fails. A missing key reads as 0, and an answer that is not a map gives an
    // empty rectangle at the origin.
    const QVariantMap bounds = (co_await std::move(answer)).toMap();
    co_return QRectF(bounds.value(QStringLiteral("x")).toDouble(),
                     bounds.value(QStringLiteral("y")).toDouble(),
                     bounds.value(QStringLiteral("width")).toDouble(),
                     bounds.value(QStringLiteral("height")).toDouble());
}

QCoro::Task<void> DesktopWindow::setMinimumSize(QSizeF size)
{
    return call(QStringLiteral("setMinimumSize"),
                QVariantMap{{QStringLiteral("width"), size.width()},
                            {QStringLiteral("height"), size.height()}});
}

QCoro::Task<void> DesktopWindow::setPreventClose(bool value)
{
    return call(QStringLiteral("setPreventClose"), valueArgument(value));
}

QCoro::Task<void> DesktopWindow::show()
{
    // The window is always asked to show as active; no caller can choose otherwise.
    return call(QStringLiteral("show"), QVariantMap{{QStringLiteral("inactive"), false}});
}

QCoro::Task<void> DesktopWindow::focus()
{
    return call(QStringLiteral("focus"));
}

QCoro::Task<void> DesktopWindow::hide()
{
    return call(QStringLiteral("hide"));
}

QCoro::Task<void> DesktopWindow::close()
{
    return call(QStringLiteral("close"));
}

QCoro::Task<void> DesktopWindow::minimize()
{
    return call(QStringLiteral("minimize"));
}

QCoro::Task<void> DesktopWindow::maximize()
{
    return call(QStringLiteral("maximize"));
}

QCoro::Task<void> DesktopWindow::unmaximize()
{
    return call(QStringLiteral("unmaximize"));
}

QCoro::Task<void> DesktopWindow::setFullScreen(bool value)
{
    return call(QStringLiteral("setFullScreen"), valueArgument(value));
}

QCoro::Task<void> DesktopWindow::setAlwaysOnTop(bool value)
{
    return call(QStringLiteral("setAlwaysOnTop"), valueArgument(value));
}

QCoro::Task<bool> DesktopWindow::isAlwaysOnTop()
{
    return queryBool(QStringLiteral("isAlwaysOnTop"));
}

QCoro::Task<bool> DesktopWindow::isMaximized()
{
    return queryBool(QStringLiteral("isMaximized"));
}

QCoro::Task<bool> DesktopWindow::isMinimized()
{
    return queryBool(QStringLiteral("isMinimized"));
}

QCoro::Task<bool> DesktopWindow::isFullScreen()
{
    return queryBool(QStringLiteral("isFullScreen"));
}

QCoro::Task<bool> DesktopWindow::isVisible()
{
    return queryBool(QStringLiteral("isVisible"));
}

QCoro::Task<bool> DesktopWindow::isEffectSupported(WindowEffect effect)
{
    return queryBool(QStringLiteral("isEffectSupported"),
                     QVariantMap{{QStringLiteral("effect"), wireName(effect)}});
}

QCoro::Task<void> DesktopWindow::setEffect(WindowEffect effect, std::uint32_t tint,
                                           models::Brightness brightness)
{
    // Anything but Dark is sent as light.
    const QString brightnessName =
        brightness == models::Brightness::Dark ? QStringLiteral("dark") : QStringLiteral("light");
    // The tint is widened to a signed 64-bit integer, so an opaque black of 0xFF000000 travels as
    // 4278190080 and not as a negative number.
    return call(QStringLiteral("setEffect"),
                QVariantMap{{QStringLiteral("effect"), wireName(effect)},
                            {QStringLiteral("tint"), qint64(tint)},
                            {QStringLiteral("brightness"), brightnessName}});
}

QCoro::Task<void> DesktopWindow::setSkipTaskbar(bool value)
{
    return call(QStringLiteral("setSkipTaskbar"), valueArgument(value));
}

QCoro::Task<void> DesktopWindow::setRoundedCorners(bool value)
{
    return call(QStringLiteral("setRoundedCorners"), valueArgument(value));
}

QCoro::Task<void> DesktopWindow::startDragging()
{
    return call(QStringLiteral("startDragging"));
}

QCoro::Task<void> DesktopWindow::focusBorrowedWindow(std::int64_t handle)
{
    return call(QStringLiteral("focusBorrowedWindow"),
                QVariantMap{{QStringLiteral("handle"), qint64(handle)}});
}

// Being a coroutine, it reports an unknown method through the returned task. For an event, the
// listeners have all run before the null answer is given.
QCoro::Task<QVariant> DesktopWindow::onPlatformCall(QString method, QVariant arguments)
{
    if (method != QStringLiteral("onEvent"))
        throw MissingPluginException(method + QStringLiteral(" is not an event"));
    dispatch(arguments);
    co_return QVariant();
}

void DesktopWindow::dispatch(const QVariant& arguments)
{
    // Arguments that are not a map, or that lack a name, yield an empty string, which matches no
    // event. Such calls and unknown names are dropped without an error.
    const std::optional<WindowEvent> event =
        windowEventFromWire(arguments.toMap().value(QStringLiteral("name")).toString());
    if (!event)
        return;
    // A hook may add or remove listeners, which would invalidate an iteration over m_listeners
    // itself. The loop therefore walks a copy, and a listener added meanwhile first hears the next
    // event.
    const std::vector<WindowListener*> listeners = m_listeners;
    for (WindowListener* listener : listeners) {
        // Compares addresses without dereferencing, so a listener that an earlier one removed, and
        // perhaps destroyed, is passed over.
        if (std::ranges::find(m_listeners, listener) == m_listeners.end())
            continue;
        listener->onWindowEvent(*event);
        callEventHook(*listener, *event);
    }
}

} // namespace plugins
