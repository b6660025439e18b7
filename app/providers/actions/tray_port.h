#pragma once

#include "app/models/common/traffic.h"
#include "app/models/core/tray_state.h"

#include <QCoroTask>

namespace reactive {
class Container;
}

namespace providers {

// The tray icon and its menu, once the tray exists.
class TrayPort {
public:
    virtual ~TrayPort() = default;
    // Rebuilds the menu and title from the state, the latest traffic sample and whatever else
    // the tray reads from the container.
    virtual QCoro::Task<void> update(models::TrayState state, models::Traffic traffic,
                                     reactive::Container& container) = 0;
    // Marks the tray as shutting down, so that no later rebuild shows it again, and removes
    // the icon; fails when the tray plugin does.
    virtual QCoro::Task<void> hide() = 0;
    // Whether the icon is in the desktop's notification area now, from where the user can
    // bring back a hidden window.
    [[nodiscard]] virtual bool isShown() const = 0;
};

} // namespace providers
