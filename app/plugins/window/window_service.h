#pragma once

#include "app/common/system/window_position.h"
#include "app/common/system/window_visibility_controller.h"
#include "app/enum/app_state_enums.h"
#include "app/models/settings/window_props.h"
#include "app/plugins/window/window_centring.h"

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plugins {

class DesktopWindow;
enum class WindowEffect;

// A request for the window's translucent background.
struct WindowBlurSpec {
    models::Brightness brightness = models::Brightness::Light;
    bool enabled = false;
    // ARGB; sent at half opacity.
    std::uint32_t tint = 0;
};

// The main window through the window plugin: its start-up geometry, the URL scheme
// registration that goes with every start, serialised show, hide and toggle, the geometry the
// settings keep, and the translucent background.
class WindowService final {
public:
    struct Environment {
        // The running program, registered as the handler of the application's URL scheme.
        std::string executable;
        // Where the desktop entry of the scheme goes, and where the desktop's list of default
        // handlers lies (both ignored on Windows).
        std::string dataRoot;
        std::string configRoot;
        std::function<std::vector<common::DisplayArea>()> displays;
        // The application view's; 1 when absent.
        std::function<double()> devicePixelRatio;
        // For centring; without it the window is centred on a 1280 × 800 area at the origin.
        std::function<ScreenLayout()> screens;
    };

    WindowService(DesktopWindow& window, Environment environment);
    ~WindowService();

    // Runs once at start-up before the root view. The URL scheme is registered on a worker
    // beside it; a registration that fails is logged and costs only the links.
    QCoro::Task<void> init(models::WindowProps props);
    QCoro::Task<void> show();
    QCoro::Task<void> hide();
    QCoro::Task<void> toggle();
    QCoro::Task<bool> isVisible();
    QCoro::Task<void> close();
    // Centres the window on the display under the cursor.
    QCoro::Task<void> centre();
    [[nodiscard]] double devicePixelRatio() const;

    // `current` with the window's size, and its position and scale once the window is set up;
    // none while it is maximized, minimized or full screen, or when its size is not usable.
    QCoro::Task<std::optional<models::WindowProps>> captureGeometry(models::WindowProps current);
    // The opacity of the surface over the effect: none without an effect, else 0.5. The first
    // supported of mica and blur is kept for later requests; when neither is, the next request
    // asks again.
    QCoro::Task<std::optional<double>> applyBlur(WindowBlurSpec request);

    [[nodiscard]] DesktopWindow& window() { return m_window; }

private:
    [[nodiscard]] ScreenLayout screenLayout() const;
    QCoro::Task<WindowEffect> chooseEffect();
    common::WindowVisibilityController& visibility();

    DesktopWindow& m_window;
    Environment m_environment;
    bool m_ready = false;
    std::optional<WindowEffect> m_effect;
    std::unique_ptr<common::WindowVisibilityController> m_visibility;
};

} // namespace plugins
