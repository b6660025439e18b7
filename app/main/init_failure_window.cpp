#include "app/main/init_failure_window.h"

#include "app/common/common_print.h"

#include <QVariantMap>

namespace startup {
namespace failure_window {

QCoro::Task<void> call(const plugins::MethodChannel& window, const char* method,
                       QVariantMap arguments = {})
{
    const QString name = QString::fromLatin1(method);
    const QVariant given = arguments.isEmpty() ? QVariant() : QVariant(arguments);
    co_await window.invokeMethod(name, given);
}

QCoro::Task<void> showIn(plugins::MethodChannel window)
{
    co_await call(window, "ensureInitialized");
    QVariantMap preventClose;
    preventClose.insert(QStringLiteral("value"), true);
    co_await call(window, "setPreventClose", preventClose);
    QVariantMap titleBar;
    titleBar.insert(QStringLiteral("style"), QStringLiteral("normal"));
    co_await call(window, "setTitleBarStyle", titleBar);
    const QString isVisible = QStringLiteral("isVisible");
    const QVariant visible = co_await window.invokeMethod(isVisible);
    if (visible.toBool())
        co_return;
    QVariantMap bounds;
    bounds.insert(QStringLiteral("width"), kInitFailureWidth);
    bounds.insert(QStringLiteral("height"), kInitFailureHeight);
    co_await call(window, "setBounds", bounds);
    co_await call(window, "center");
    QVariantMap show;
    show.insert(QStringLiteral("inactive"), false);
    co_await call(window, "show", show);
    co_await call(window, "focus");
}

} // namespace failure_window

QCoro::Task<void> showInitFailureWindow(plugins::MethodChannel window)
{
    try {
        co_await failure_window::showIn(std::move(window));
    } catch (const std::exception& error) {
        common::commonPrint().log(std::string("show init failure window failed ") + error.what(),
                                  models::LogLevel::Warning);
    }
}

} // namespace startup
