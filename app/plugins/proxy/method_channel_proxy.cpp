/*
 * Forwards starting and stopping the system proxy as method calls on one channel and reduces each
 * answer to a bool.
 */
#include "app/plugins/proxy/method_channel_proxy.h"

#include <QVariantMap>

namespace plugins {
namespace {

bool isTrue(const QVariant& answer)
{
    // The type is tested first because QVariant would also convert the number 1 or the text "true"
    // to true; here both count as false.
    return answer.typeId() == QMetaType::Bool && answer.toBool();
}

} // namespace

MethodChannelProxy::MethodChannelProxy(ChannelRegistry& registry)
    : m_channel(QString::fromLatin1(kProxyChannel), registry)
{}

QCoro::Task<bool> MethodChannelProxy::startProxy(int port, QStringList bypassDomain)
{
    QVariant arguments =
        QVariantMap{{QStringLiteral("port"), port}, {QStringLiteral("bypassDomain"), bypassDomain}};
    QString method = QStringLiteral("StartProxy");
    // The call runs on a copy held in the coroutine's frame, so it does not depend on the member
    // while suspended.
    const MethodChannel channel = m_channel;
    const QVariant answer = co_await channel.invokeMethod(std::move(method), std::move(arguments));
    co_return isTrue(answer);
}

QCoro::Task<bool> MethodChannelProxy::stopProxy()
{
    QString method = QStringLiteral("StopProxy");
    QVariant arguments;
    const MethodChannel channel = m_channel;
    const QVariant answer = co_await channel.invokeMethod(std::move(method), std::move(arguments));
    co_return isTrue(answer);
}

} // namespace plugins
