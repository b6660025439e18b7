#pragma once

#include "app/models/settings/window_props.h"

#include <QCoroTask>

#include <optional>

namespace providers {

// The program's main window through the window plugin.
class WindowPort {
public:
    virtual ~WindowPort() = default;
    // False where the program runs without a window; the other operations are then not used.
    [[nodiscard]] virtual bool exists() const = 0;
    // The window's geometry now; none when a newer capture superseded this one. Fails when the
    // plugin does.
    virtual QCoro::Task<std::optional<models::WindowProps>> captureGeometry() = 0;
    virtual QCoro::Task<void> hide() = 0;
    virtual QCoro::Task<void> minimize() = 0;
    virtual QCoro::Task<void> close() = 0;
};

} // namespace providers
