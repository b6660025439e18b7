#include "runner/plugins/window/window_plugin.h"

#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/channel/missing_plugin_exception.h"
#include "app/plugins/channel/platform_exception.h"

#include "reactive/spawn.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QSet>
#include <QVariantMap>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace runner {
namespace {

const QString kWindowChannel = QStringLiteral("window");

// Calls that answer a value; each names what it reads of the window.
const QSet<QString> kWindowQueries{
    QStringLiteral("getBounds"),        QStringLiteral("isAlwaysOnTop"),
    QStringLiteral("isMaximized"),      QStringLiteral("isMinimized"),
    QStringLiteral("isFullScreen"),     QStringLiteral("isVisible"),
    QStringLiteral("isEffectSupported")};

} // namespace

WindowPlugin::WindowPlugin(plugins::ChannelRegistry& registry, QWidget& window)
    : m_registry(registry), m_window(&window)
{
    window.installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this] { sendEvent("should-terminate"); });
    m_registry.setHandler(kWindowChannel, [this](QString method, QVariant arguments) {
        return handle(std::move(method), std::move(arguments));
    });
}

WindowPlugin::~WindowPlugin()
{
    m_registry.removeHandler(kWindowChannel);
    if (m_window)
        m_window->removeEventFilter(this);
}

QCoro::Task<QVariant> WindowPlugin::handle(QString method, QVariant arguments)
{
    if (!m_window)
        throw plugins::PlatformException(plugins::codes::kNoWindow,
                                         QStringLiteral("The window is gone"));
    if (kWindowQueries.contains(method))
        co_return query(method);
    command(method, arguments.toMap());
    co_return QVariant();
}

QVariant WindowPlugin::query(const QString& method) const
{
    if (method == QStringLiteral("getBounds"))
        return QVariantMap{{QStringLiteral("x"), double(m_window->x())},
                           {QStringLiteral("y"), double(m_window->y())},
                           {QStringLiteral("width"), double(m_window->width())},
                           {QStringLiteral("height"), double(m_window->height())}};
    if (method == QStringLiteral("isAlwaysOnTop"))
        return m_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (method == QStringLiteral("isMaximized"))
        return m_window->isMaximized();
    if (method == QStringLiteral("isMinimized"))
        return m_window->isMinimized();
    if (method == QStringLiteral("isFullScreen"))
        return m_window->isFullScreen();
    if (method == QStringLiteral("isVisible"))
        return m_window->isVisible();
    // isEffectSupported: this platform draws neither mica nor blur behind a window.
    return false;
}

void WindowPlugin::command(const QString& method, const QVariantMap& arguments)
{
    const bool value = arguments.value(QStringLiteral("value")).toBool();
    if (method == QStringLiteral("ensureInitialized") || method == QStringLiteral("setEffect") ||
        method == QStringLiteral("setRoundedCorners"))
        return;
    if (method == QStringLiteral("setTitleBarStyle")) {
        setTitleBarStyle(arguments.value(QStringLiteral("style")).toString());
    } else if (method == QStringLiteral("setBounds")) {
        setBounds(arguments);
    } else if (method == QStringLiteral("setMinimumSize")) {
        m_window->setMinimumSize(qRound(arguments.value(QStringLiteral("width")).toDouble()),
                                 qRound(arguments.value(QStringLiteral("height")).toDouble()));
    } else if (method == QStringLiteral("setPreventClose")) {
        m_preventClose = value;
    } else if (method == QStringLiteral("show")) {
        m_window->setAttribute(Qt::WA_ShowWithoutActivating,
                               arguments.value(QStringLiteral("inactive")).toBool());
        m_window->show();
    } else if (method == QStringLiteral("focus")) {
        m_window->raise();
        m_window->activateWindow();
    } else if (method == QStringLiteral("hide")) {
        m_window->hide();
    } else if (method == QStringLiteral("close")) {
        m_closing = true;
        m_window->close();
        m_closing = false;
    } else if (method == QStringLiteral("minimize")) {
        m_window->showMinimized();
    } else if (method == QStringLiteral("maximize")) {
        m_window->showMaximized();
    } else if (method == QStringLiteral("unmaximize")) {
        m_window->showNormal();
    } else if (method == QStringLiteral("setFullScreen")) {
        m_window->setWindowState(value ? m_window->windowState() | Qt::WindowFullScreen
                                       : m_window->windowState() & ~Qt::WindowFullScreen);
    } else if (method == QStringLiteral("setAlwaysOnTop")) {
        setAlwaysOnTop(value);
    } else if (method == QStringLiteral("setSkipTaskbar")) {
        // No desktop-neutral way to leave the task bar exists here; the wish is kept.
        m_skipTaskbar = value;
    } else if (method == QStringLiteral("startDragging")) {
        if (QWindow* handle = m_window->windowHandle())
            handle->startSystemMove();
    } else if (method == QStringLiteral("focusBorrowedWindow")) {
        focusBorrowedWindow(arguments.value(QStringLiteral("handle")));
    } else {
        throw plugins::MissingPluginException(kWindowChannel, method);
    }
}

void WindowPlugin::setBounds(const QVariantMap& arguments)
{
    const auto number = [&arguments](const char* key, int fallback) {
        const QVariant value = arguments.value(QLatin1String(key));
        return value.isValid() ? qRound(value.toDouble()) : fallback;
    };
    m_window->move(number("x", m_window->x()), number("y", m_window->y()));
    m_window->resize(number("width", m_window->width()), number("height", m_window->height()));
}

void WindowPlugin::setTitleBarStyle(const QString& style)
{
    m_titleBarStyle = style;
    // The application draws its own header bar over a frameless window; "normal" gives the
    // system frame back.
    setWindowFlagKeepingVisibility(Qt::FramelessWindowHint, style == QStringLiteral("hidden"));
}

void WindowPlugin::setAlwaysOnTop(bool value)
{
    setWindowFlagKeepingVisibility(Qt::WindowStaysOnTopHint, value);
}

void WindowPlugin::setWindowFlagKeepingVisibility(Qt::WindowType flag, bool on)
{
    if (m_window->windowFlags().testFlag(flag) == on)
        return;
    // Changing the flags recreates the native window hidden, so a shown window is shown again.
    const bool visible = m_window->isVisible();
    m_window->setWindowFlag(flag, on);
    if (visible)
        m_window->show();
}

void WindowPlugin::focusBorrowedWindow(const QVariant& handle) const
{
    const WId id = WId(handle.toULongLong());
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (id != 0 && window->handle() && window->winId() == id) {
            window->raise();
            window->requestActivate();
            return;
        }
    }
    throw plugins::PlatformException(plugins::codes::kUnknownWindow,
                                     QStringLiteral("No window of this program has the handle ") +
                                         handle.toString());
}

bool WindowPlugin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Close:
        if (m_preventClose && !m_closing) {
            event->ignore();
            sendEvent("close");
            return true;
        }
        break;
    case QEvent::WindowActivate:
        sendEvent("focus");
        break;
    case QEvent::WindowDeactivate:
        sendEvent("blur");
        break;
    case QEvent::Show:
        sendEvent("show");
        break;
    case QEvent::Hide:
        sendEvent("hide");
        break;
    case QEvent::Move:
    case QEvent::Resize:
        sendEvent("geometry-changed");
        break;
    case QEvent::WindowStateChange:
        reportStateChange(static_cast<QWindowStateChangeEvent*>(event)->oldState(),
                          m_window->windowState());
        break;
    default:
        break;
    }
    return false;
}

void WindowPlugin::reportStateChange(Qt::WindowStates before, Qt::WindowStates after)
{
    const auto entered = [&](Qt::WindowState state) {
        return !before.testFlag(state) && after.testFlag(state);
    };
    const auto left = [&](Qt::WindowState state) {
        return before.testFlag(state) && !after.testFlag(state);
    };
    if (entered(Qt::WindowMinimized))
        sendEvent("minimize");
    if (left(Qt::WindowMinimized))
        sendEvent("restore");
    if (entered(Qt::WindowMaximized))
        sendEvent("maximize");
    if (left(Qt::WindowMaximized))
        sendEvent("unmaximize");
    if (entered(Qt::WindowFullScreen))
        sendEvent("enter-full-screen");
    if (left(Qt::WindowFullScreen))
        sendEvent("leave-full-screen");
}

void WindowPlugin::sendEvent(const char* name)
{
    if (!m_registry.hasApplicationHandler(kWindowChannel))
        return;
    reactive::spawn(m_registry.invokeApplication(
                        kWindowChannel, QStringLiteral("onEvent"),
                        QVariantMap{{QStringLiteral("name"), QString::fromLatin1(name)}}),
                    std::string("window event ") + name);
}

} // namespace runner
