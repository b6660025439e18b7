/*
 * Links the "tray" channel to a surface that draws the icon. Calls from the application arrive in
 * handle(), which creates the surface on first use and drives it; clicks travel the other way,
 * from the surface's callbacks through tellApplication() to the application's handler. The channel
 * handler and the callbacks both point back at the plugin, so the destructor takes both away.
 */
#include "runner/plugins/tray/tray_plugin.h"

#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/channel/missing_plugin_exception.h"
#include "runner/plugins/tray/recording_tray_surface.h"
#include "runner/plugins/tray/system_tray_surface.h"

#include "reactive/spawn.h"

#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QVariantMap>

namespace runner {
namespace {

const QString kTrayChannel = QStringLiteral("tray");

// The match is exact and case-sensitive: "Checkbox" yields no kind.
std::optional<TrayEntry::Kind> trayEntryKind(const QString& type)
{
    if (type == QStringLiteral("separator"))
        return TrayEntry::Kind::Separator;
    if (type == QStringLiteral("checkbox"))
        return TrayEntry::Kind::Checkbox;
    if (type == QStringLiteral("action"))
        return TrayEntry::Kind::Action;
    return std::nullopt;
}

} // namespace

TrayContent trayContentFromArguments(const QVariantMap& arguments)
{
    const QVariantMap icon = arguments.value(QStringLiteral("icon")).toMap();
    // The values follow the field order of TrayContent, so a field moved there must move here too.
    // A missing size becomes 16, and missing texts become empty.
    TrayContent content{arguments.value(QStringLiteral("id")).toString(),
                        icon.value(QStringLiteral("path")).toString(),
                        icon.value(QStringLiteral("size"), 16).toInt(),
                        arguments.value(QStringLiteral("toolTip")).toString(),
                        arguments.value(QStringLiteral("title")).toString(),
                        {}};
    for (const QVariant& item : arguments.value(QStringLiteral("menu")).toList()) {
        const QVariantMap map = item.toMap();
        const auto kind = trayEntryKind(map.value(QStringLiteral("type")).toString());
        // A list of a separator, an entry of type "slider" and an action with id 7 gives two
        // entries, the second with id 7. An item that is not a map has an empty type and is left
        // out as well.
        if (!kind)
            continue;
        content.menu.push_back({map.value(QStringLiteral("id")).toLongLong(), *kind,
                                map.value(QStringLiteral("label")).toString(),
                                map.value(QStringLiteral("detail")).toString(),
                                map.value(QStringLiteral("enabled"), true).toBool(),
                                map.value(QStringLiteral("checked")).toBool()});
    }
    return content;
}

TrayPlugin::TrayPlugin(plugins::ChannelRegistry& registry, SurfaceFactory makeSurface)
    : m_registry(registry), m_makeSurface(std::move(makeSurface))
{
    m_registry.setHandler(kTrayChannel, [this](QString method, QVariant arguments) {
        return handle(std::move(method), std::move(arguments));
    });
}

TrayPlugin::~TrayPlugin()
{
    // The handler captures this plugin, so it must leave the registry before the plugin is gone.
    m_registry.removeHandler(kTrayChannel);
    if (m_surface)
        m_surface->setCallbacks({});
}

TraySurface& TrayPlugin::surface()
{
    if (m_surface)
        return *m_surface;
    m_surface = m_makeSurface();
    // Set before the surface is handed out, so a click after the very first show already reaches
    // the application.
    m_surface->setCallbacks({[this] { tellApplication(QStringLiteral("onIconActivated")); },
                             [this] { tellApplication(QStringLiteral("onMenuRequested")); },
                             [this](qint64 id) {
                                 tellApplication(QStringLiteral("onMenuItemSelected"),
                                                 QVariantMap{{QStringLiteral("id"), id}});
                             }});
    return *m_surface;
}

std::unique_ptr<TraySurface> TrayPlugin::surfaceFor(NotificationArea area)
{
    if (area == NotificationArea::Present)
        return std::make_unique<SystemTraySurface>();
    // No desktop shows this icon, so the application is told it is not shown and keeps a way
    // out of the window.
    auto recording = std::make_unique<RecordingTraySurface>();
    // show() then answers false, and that answer travels back over the channel.
    recording->setAccepting(false);
    return recording;
}

std::unique_ptr<TraySurface> TrayPlugin::surfaceForThisDesktop()
{
    // The platform name is tested first, so an offscreen run never asks the desktop for a tray.
    const bool present = QGuiApplication::platformName() != QStringLiteral("offscreen") &&
                         QSystemTrayIcon::isSystemTrayAvailable();
    return surfaceFor(present ? NotificationArea::Present : NotificationArea::Absent);
}

// Arguments are taken by value because a coroutine keeps its own copies, whereas references could
// dangle if it were suspended. The exception for an unknown method reaches whoever awaits the
// task.
QCoro::Task<QVariant> TrayPlugin::handle(QString method, QVariant arguments)
{
    if (method == QStringLiteral("show"))
        co_return surface().show(trayContentFromArguments(arguments.toMap()));
    if (method == QStringLiteral("hide")) {
        // Even a hide before any show creates the surface.
        surface().hide();
        co_return QVariant();
    }
    if (method == QStringLiteral("openMenu")) {
        surface().openMenu();
        co_return QVariant();
    }
    throw plugins::MissingPluginException(kTrayChannel, method);
}

void TrayPlugin::tellApplication(QString method, QVariant arguments)
{
    // With no handler on the application's side the click is dropped, not queued.
    if (!m_registry.hasApplicationHandler(kTrayChannel))
        return;
    // A click callback has nobody to await the task, so it is spawned under a label such as "tray
    // onMenuRequested".
    reactive::spawn(m_registry.invokeApplication(kTrayChannel, method, std::move(arguments)),
                    "tray " + method.toStdString());
}

} // namespace runner
