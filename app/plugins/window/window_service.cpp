#include "app/plugins/window/window_service.h"

#include "app/common/system/url_scheme.h"

#include <QVariantMap>

namespace plugins {

WindowService::WindowService(MethodChannel channel, Environment environment)
    : m_channel(std::move(channel)), m_environment(std::move(environment))
{}

QCoro::Task<void> WindowService::call(QString method, QVariant arguments)
{
    auto invocation = m_channel.invokeMethod(std::move(method), std::move(arguments));
    co_await std::move(invocation);
}

QCoro::Task<void> WindowService::init(models::WindowProps props)
{
    common::registerUrlScheme({common::kAppUrlScheme, m_environment.executable},
                              m_environment.dataRoot);
    auto ensure = call(QStringLiteral("ensureInitialized"));
    co_await std::move(ensure);
    m_initialised = true;
    auto titleBar = call(QStringLiteral("setTitleBarStyle"),
                         QVariantMap{{QStringLiteral("style"), QStringLiteral("hidden")},
                                     {QStringLiteral("windowButtonVisibility"), true}});
    co_await std::move(titleBar);
    const QSizeF size = common::initialWindowSize(props);
    auto bounds =
        call(QStringLiteral("setBounds"), QVariantMap{{QStringLiteral("width"), size.width()},
                                                      {QStringLiteral("height"), size.height()}});
    co_await std::move(bounds);
    auto minimum =
        call(QStringLiteral("setMinimumSize"),
             QVariantMap{{QStringLiteral("width"), common::kMinimumWindowSize.width()},
                         {QStringLiteral("height"), common::kMinimumWindowSize.height()}});
    co_await std::move(minimum);
    auto position = restorePosition(props);
    co_await std::move(position);
    // Closing is the application's to handle (it hides to the tray or quits).
    auto preventClose =
        call(QStringLiteral("setPreventClose"), QVariantMap{{QStringLiteral("value"), true}});
    co_await std::move(preventClose);
}

QCoro::Task<void> WindowService::restorePosition(models::WindowProps props)
{
    if (!m_initialised)
        co_return;
    const double ratio = m_environment.devicePixelRatio ? m_environment.devicePixelRatio() : 1.0;
    const auto position = common::restoredWindowPosition(
        props,
        m_environment.displays ? m_environment.displays() : std::vector<common::DisplayArea>{},
        ratio > 0 ? ratio : 1.0);
    if (position) {
        auto bounds =
            call(QStringLiteral("setBounds"), QVariantMap{{QStringLiteral("x"), position->x()},
                                                          {QStringLiteral("y"), position->y()}});
        co_await std::move(bounds);
    } else {
        auto center = call(QStringLiteral("center"));
        co_await std::move(center);
    }
}

common::WindowVisibilityController& WindowService::visibility()
{
    if (!m_visibility)
        m_visibility = std::make_unique<common::WindowVisibilityController>(
            common::WindowVisibilityController::Operations{
                [this]() -> QCoro::Task<void> {
                    auto show = call(QStringLiteral("show"),
                                     QVariantMap{{QStringLiteral("inactive"), false}});
                    co_await std::move(show);
                    auto focus = call(QStringLiteral("focus"));
                    co_await std::move(focus);
                },
                [this] { return call(QStringLiteral("hide")); },
                [this]() -> QCoro::Task<bool> {
                    auto visible = m_channel.invokeMethod(QStringLiteral("isVisible"));
                    co_return (co_await std::move(visible)).toBool();
                },
                [this](bool skip) {
                    return call(QStringLiteral("setSkipTaskbar"),
                                QVariantMap{{QStringLiteral("value"), skip}});
                }});
    return *m_visibility;
}

QCoro::Task<void> WindowService::show()
{
    return visibility().show();
}

QCoro::Task<void> WindowService::hide()
{
    return visibility().hide();
}

QCoro::Task<void> WindowService::toggle()
{
    return visibility().toggle();
}

} // namespace plugins
