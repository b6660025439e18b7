#include "app/plugins/tray/tray.h"

#include <QDir>

namespace plugins {
namespace {

bool isIntegerVariant(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

Tray::Tray(MethodChannel channel, TrayEnvironment environment)
    : m_channel(std::move(channel)), m_environment(std::move(environment))
{
    m_channel.setMethodCallHandler([this](QString method, QVariant arguments) {
        return onPlatformCall(std::move(method), std::move(arguments));
    });
}

Tray::~Tray()
{
    m_channel.setMethodCallHandler({});
}

QCoro::Task<void> Tray::show(TraySpec spec)
{
    return enqueue<void>([this, spec = std::move(spec)] { return showNow(spec); });
}

QCoro::Task<void> Tray::hide()
{
    return enqueue<void>([this] { return hideNow(); });
}

QCoro::Task<void> Tray::openMenu()
{
    return enqueue<void>([this] { return openMenuNow(); });
}

QCoro::Task<void> Tray::showNow(TraySpec spec)
{
    EncodedTray encoded = TrayCodec::encode(spec);
    if (m_visible && m_signature == encoded.signature) {
        m_items = std::move(encoded.items);
        co_return;
    }
    const QVariantMap arguments{{QStringLiteral("id"), m_environment.id},
                                {QStringLiteral("icon"), iconMap(spec.icon)},
                                {QStringLiteral("toolTip"), encoded.toolTip},
                                {QStringLiteral("title"), m_title},
                                {QStringLiteral("menu"), encoded.menu}};
    auto showing = m_channel.invokeMethod(QStringLiteral("show"), arguments);
    const QVariant answer = co_await std::move(showing);
    if (answer.typeId() == QMetaType::Bool && answer.toBool()) {
        m_items = std::move(encoded.items);
        m_signature = std::move(encoded.signature);
        m_visible = true;
    } else {
        m_signature.reset();
    }
}

QCoro::Task<void> Tray::hideNow()
{
    m_items.clear();
    m_signature.reset();
    m_title.clear();
    if (!m_visible)
        co_return;
    m_visible = false;
    auto hiding = m_channel.invokeMethod(QStringLiteral("hide"));
    co_await std::move(hiding);
}

QCoro::Task<void> Tray::openMenuNow()
{
    if (!m_visible)
        co_return;
    auto opening = m_channel.invokeMethod(QStringLiteral("openMenu"));
    co_await std::move(opening);
}

QCoro::Task<QVariant> Tray::onPlatformCall(QString method, QVariant arguments)
{
    if (method == QStringLiteral("onIconActivated"))
        emit trayEvent(TrayEvent::IconActivated);
    else if (method == QStringLiteral("onMenuRequested"))
        emit trayEvent(TrayEvent::MenuRequested);
    else if (method == QStringLiteral("onMenuItemSelected"))
        selectItem(arguments);
    co_return QVariant();
}

void Tray::selectItem(const QVariant& arguments)
{
    const QVariant id = arguments.toMap().value(QStringLiteral("id"));
    if (!isIntegerVariant(id))
        return;
    const auto found = m_items.constFind(id.toLongLong());
    if (found == m_items.cend() || std::holds_alternative<TrayMenuSeparator>(*found))
        return;
    // A copy: the callback may rebuild the menu, which replaces the items it came from.
    const TrayMenuItem item = *found;
    if (const auto* checkbox = std::get_if<TrayMenuCheckbox>(&item)) {
        if (checkbox->onChanged)
            checkbox->onChanged();
    } else if (const auto& action = std::get<TrayMenuAction>(item); action.onTap) {
        action.onTap();
    }
    emit trayEvent(TrayEvent::MenuItemSelected);
}

QVariantMap Tray::iconMap(const TrayIcon& icon) const
{
    const QString path = QDir(m_environment.assetRoot).filePath(QString::fromStdString(icon.asset));
    return {{QStringLiteral("isTemplate"), icon.isTemplate},
            {QStringLiteral("size"), icon.size},
            {QStringLiteral("position"), QStringLiteral("leading")},
            {QStringLiteral("path"), QDir::toNativeSeparators(path)}};
}

} // namespace plugins
