#pragma once

#include "app/common/system/window_position.h"
#include "app/common/system/window_visibility_controller.h"
#include "app/models/settings/window_props.h"
#include "app/plugins/channel/method_channel.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plugins {

// The main window through the window plugin's channel: its start-up geometry, the URL scheme
// registration that goes with every start, and serialised show, hide and toggle.
class WindowService final {
public:
    struct Environment {
        // The running program, registered as the handler of the application's URL scheme.
        std::string executable;
        // Where the desktop entry of the scheme goes (ignored on Windows).
        std::string dataRoot;
        std::function<std::vector<common::DisplayArea>()> displays;
        std::function<double()> devicePixelRatio;
    };

    WindowService(MethodChannel channel, Environment environment);

    // Runs once at start-up before the root view; a failing registration is passed on.
    QCoro::Task<void> init(models::WindowProps props);
    QCoro::Task<void> show();
    QCoro::Task<void> hide();
    QCoro::Task<void> toggle();

private:
    QCoro::Task<void> call(QString method, QVariant arguments = {});
    QCoro::Task<void> restorePosition(models::WindowProps props);
    common::WindowVisibilityController& visibility();

    MethodChannel m_channel;
    Environment m_environment;
    bool m_initialised = false;
    std::unique_ptr<common::WindowVisibilityController> m_visibility;
};

} // namespace plugins
