#include "app/manager/window_manager.h"

#include "app/common/common_print.h"
#include "app/common/debouncer.h"
#include "app/common/system/auto_launch.h"
#include "app/plugins/window/desktop_window.h"
#include "app/plugins/window/window_listener.h"
#include "app/plugins/window/window_service.h"
#include "app/presentation/error_text.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/theme_state.h"
#include "app/ui/screen_state.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include <cstdint>
#include <exception>

namespace manager {
namespace {

void logWindowFailure(const std::string& prefix)
{
    common::commonPrint().log(prefix + presentation::describeError(std::current_exception()),
                              models::LogLevel::Warning);
}

class WindowManagerState final : public ui::ScreenState<WindowManager>,
                                 private plugins::WindowListener {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override { return component().child(); }

protected:
    void initState() override
    {
        listen(providers::appSettingProvider.select(
                   [](const models::AppSettingProps& settings) { return settings.autoLaunch; }),
               [this](const bool*, const bool&) { scheduleAutoLaunch(); });
        listen(
            providers::windowBlurRequestProvider,
            [this](const providers::WindowBlurRequest* previous,
                   const providers::WindowBlurRequest& next) {
                if (!previous || *previous != next)
                    reactive::spawn(applyBlur(next), "applyWindowBlur");
            },
            reactive::Fire::Immediately);
        component().ports().window.addListener(*this);
    }

    void dispose() override
    {
        ++m_captureGeneration;
        m_captureTimer.cancel();
        component().ports().window.removeListener(*this);
    }

private:
    void onWindowClose() override
    {
        if (const auto& handleClose = component().ports().handleClose)
            reactive::spawn(handleClose(), "handleClose");
    }

    void onWindowShouldTerminate() override
    {
        if (const auto& requestExit = component().ports().requestExit)
            reactive::spawn(requestExit(), "requestExit");
    }

    void onWindowGeometryChanged() override { scheduleCapture(); }

    void onWindowUnmaximize() override
    {
        // Leaving the maximized state drops the rounded corners on some systems.
        reactive::spawn(component().ports().window.setRoundedCorners(true), "setRoundedCorners");
        scheduleCapture();
    }

    void scheduleCapture()
    {
        ++m_captureGeneration;
        m_captureTimer =
            component().ports().container.timers().schedule(WindowManager::kCaptureDelay, [this] {
                m_captureTimer = {};
                reactive::spawn(capture(m_captureGeneration), "captureWindowGeometry");
            });
    }

    QCoro::Task<void> capture(std::uint64_t generation)
    {
        const auto alive = this->alive();
        const WindowManagerPorts& ports = component().ports();
        if (!ports.service)
            co_return;
        reactive::Container& container = ports.container;
        std::optional<models::WindowProps> captured;
        try {
            auto capturing =
                ports.service->captureGeometry(container.read(providers::windowSettingProvider));
            captured = co_await std::move(capturing);
        } catch (...) {
            logWindowFailure("Window geometry capture failed: ");
            co_return;
        }
        if (!captured || !alive.isAlive() || generation != m_captureGeneration)
            co_return;
        container.notifier(providers::windowSettingProvider)->setState(*captured);
    }

    QCoro::Task<void> applyBlur(providers::WindowBlurRequest request)
    {
        const auto alive = this->alive();
        plugins::WindowService* service = component().ports().service;
        if (!service)
            co_return;
        const std::uint64_t generation = ++m_blurGeneration;
        std::optional<double> opacity;
        try {
            auto applying = service->applyBlur({request.brightness, request.enabled, request.tint});
            opacity = co_await std::move(applying);
        } catch (...) {
            logWindowFailure("Window blur failed: ");
        }
        if (!alive.isAlive() || generation != m_blurGeneration)
            co_return;
        component().ports().container.notifier(providers::windowBlurProvider)->setState(opacity);
    }

    void scheduleAutoLaunch()
    {
        const WindowManagerPorts& ports = component().ports();
        common::AutoLaunch* autoLaunch = ports.autoLaunch;
        reactive::Container* container = &ports.container;
        // The container and the service live for the program, so the call may outlive this view.
        ports.debouncer.call(common::FunctionTag::AutoLaunch, [autoLaunch, container] {
            if (!autoLaunch)
                return;
            const bool wanted = container->read(providers::appSettingProvider).autoLaunch;
            if (autoLaunch->isEnabled() != wanted)
                wanted ? autoLaunch->enable() : autoLaunch->disable();
        });
    }

    reactive::TimerHandle m_captureTimer;
    std::uint64_t m_captureGeneration = 0;
    std::uint64_t m_blurGeneration = 0;
};

} // namespace

WindowManager::WindowManager(WindowManagerPorts ports, toolkit::ComponentPtr child)
    : m_ports(std::move(ports)), m_child(std::move(child))
{}

std::unique_ptr<toolkit::State> WindowManager::createState() const
{
    return std::make_unique<WindowManagerState>();
}

} // namespace manager
