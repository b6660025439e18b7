#include "runner/win/engine_window.h"

#include "runner/win/plugin_exports.h"

namespace runner {

EngineWindow::EngineWindow(EngineProject project) : m_project(std::move(project)) {}

EngineWindow::~EngineWindow()
{
    m_viewController.reset();
}

bool EngineWindow::onCreated()
{
    if (!Win32Window::onCreated())
        return false;
    const RECT frame = clientArea();
    m_viewController =
        createViewController(frame.right - frame.left, frame.bottom - frame.top, m_project);
    if (!m_viewController->engine() || !m_viewController->viewWindow())
        return false;
    register_native_plugins(*m_viewController->engine());
    attachContent(m_viewController->viewWindow());
    // The first frame must not show the window; the application decides when it appears.
    m_viewController->engine()->setNextFrameCallback([](void*) {}, nullptr);
    m_viewController->forceRedraw();
    return true;
}

void EngineWindow::onDestroying()
{
    m_viewController.reset();
}

LRESULT EngineWindow::handleMessage(HWND window, UINT message, WPARAM wparam,
                                    LPARAM lparam) noexcept
{
    if (m_viewController) {
        if (message == WM_SHOWWINDOW || message == WM_SIZE)
            m_viewController->engine()->processExternalWindowMessage(m_viewController->viewWindow(),
                                                                     message, wparam, lparam);
        LRESULT result = 0;
        if (m_viewController->handleTopLevelWindowProc(window, message, wparam, lparam, &result))
            return result;
    }
    if (message == WM_FONTCHANGE && m_viewController && m_viewController->engine())
        m_viewController->engine()->reloadSystemFonts();
    return Win32Window::handleMessage(window, message, wparam, lparam);
}

void register_native_plugins(Engine& engine)
{
    AppLinksPluginRegisterWithRegistrar(engine.pluginRegistrar("AppLinksPluginCApi"));
    ConnectivityPluginRegisterWithRegistrar(engine.pluginRegistrar("ConnectivityPlugin"));
    WebviewWindowPluginRegisterWithRegistrar(engine.pluginRegistrar("WebviewWindowPlugin"));
    DynamicColorPluginRegisterWithRegistrar(engine.pluginRegistrar("DynamicColorPluginCApi"));
    FileSelectorPluginRegisterWithRegistrar(engine.pluginRegistrar("FileSelectorWindows"));
    WebviewPluginRegisterWithRegistrar(engine.pluginRegistrar("WebviewWindowsPlugin"));
    SecureStoragePluginRegisterWithRegistrar(engine.pluginRegistrar("SecureStoragePlugin"));
    ProxyPluginCApiRegisterWithRegistrar(engine.pluginRegistrar("ProxyPluginCApi"));
    ScreenInfoPluginRegisterWithRegistrar(engine.pluginRegistrar("ScreenInfoPlugin"));
    // The crash reporter hooks itself in; its registrar is asked for and nothing registered.
    (void)engine.pluginRegistrar("CrashReportingPlugin");
    TrayPluginCApiRegisterWithRegistrar(engine.pluginRegistrar("TrayPluginCApi"));
    UrlLauncherPluginRegisterWithRegistrar(engine.pluginRegistrar("UrlLauncherWindows"));
    WifiSsidPluginCApiRegisterWithRegistrar(engine.pluginRegistrar("WifiSsidPluginCApi"));
    WindowPluginCApiRegisterWithRegistrar(engine.pluginRegistrar("WindowPluginCApi"));
}

} // namespace runner
