#pragma once

#include "runner/plugins/tray/tray_surface.h"

#include <QCoroTask>
#include <QVariant>

#include <functional>
#include <memory>

namespace plugins {
class ChannelRegistry;
}

namespace runner {

enum class NotificationArea { Absent, Present };

// The native side of the "tray" channel: "show", "hide" and "openMenu" drive the surface, and
// the user's clicks go back to the application as "onIconActivated", "onMenuRequested" and
// "onMenuItemSelected" {"id"}. Registers itself for its life.
//
// The surface is made when the application first calls the channel: asking the desktop for its
// notification area talks to the session bus and the display, which the first frame need not
// wait for.
class TrayPlugin final {
public:
    using SurfaceFactory = std::function<std::unique_ptr<TraySurface>()>;

    TrayPlugin(plugins::ChannelRegistry& registry, SurfaceFactory makeSurface);
    ~TrayPlugin();
    TrayPlugin(const TrayPlugin&) = delete;
    TrayPlugin& operator=(const TrayPlugin&) = delete;

    // The desktop's notification area when there is one, else a recording stand-in that
    // refuses every show, so that the application knows no icon is there to bring it back.
    [[nodiscard]] static std::unique_ptr<TraySurface> surfaceFor(NotificationArea area);
    // The same for this desktop: Windows always has the area, a Linux desktop may have none.
    [[nodiscard]] static std::unique_ptr<TraySurface> surfaceForThisDesktop();

    // Made on first use.
    [[nodiscard]] TraySurface& surface();

private:
    QCoro::Task<QVariant> handle(QString method, QVariant arguments);
    void tellApplication(QString method, QVariant arguments = {});

    plugins::ChannelRegistry& m_registry;
    SurfaceFactory m_makeSurface;
    std::unique_ptr<TraySurface> m_surface;
};

// The content of a "show" call's arguments; entries of an unknown type are left out.
[[nodiscard]] TrayContent trayContentFromArguments(const QVariantMap& arguments);

} // namespace runner
