#include "runner/win/win32_window.h"

#include "runner/win/engine_view.h"
#include "runner/win/resources/resource.h"

#include <dwmapi.h>

namespace runner {
namespace {

constexpr const wchar_t kWindowClassName[] = L"PELAXON_RUNNER_WINDOW";
// The attribute that asks for the immersive dark title bar.
constexpr DWORD kUseImmersiveDarkMode = 20;

int liveWindows = 0;

// The window class, registered while a window of the runner lives.
class WindowClass final {
public:
    static WindowClass& instance()
    {
        static WindowClass windowClass;
        return windowClass;
    }

    const wchar_t* name()
    {
        if (!m_registered) {
            WNDCLASSW description{};
            description.style = CS_HREDRAW | CS_VREDRAW;
            description.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
            description.hInstance = ::GetModuleHandleW(nullptr);
            description.hIcon = ::LoadIconW(description.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
            description.lpszClassName = kWindowClassName;
            description.lpfnWndProc = Win32Window::window_procedure;
            ::RegisterClassW(&description);
            m_registered = true;
        }
        return kWindowClassName;
    }

    void unregister()
    {
        ::UnregisterClassW(kWindowClassName, nullptr);
        m_registered = false;
    }

private:
    bool m_registered = false;
};

// Lets the non-client area scale with the monitor where the system offers it.
void enableNonClientDpiScaling(HWND window)
{
    HMODULE user32 = ::LoadLibraryA("User32.dll");
    if (!user32)
        return;
    using EnableScaling = BOOL(WINAPI*)(HWND);
    auto enable = reinterpret_cast<EnableScaling>(
        reinterpret_cast<void*>(::GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable)
        enable(window);
    ::FreeLibrary(user32);
}

int scaled(unsigned int logical, double scale)
{
    return static_cast<int>(logical * scale);
}

} // namespace

Win32Window::Win32Window()
{
    ++liveWindows;
}

Win32Window::~Win32Window()
{
    --liveWindows;
    destroy();
}

bool Win32Window::create(const std::wstring& title, const Point& origin, const Size& size)
{
    destroy();
    const wchar_t* windowClass = WindowClass::instance().name();
    const POINT target{static_cast<LONG>(origin.x), static_cast<LONG>(origin.y)};
    const HMONITOR monitor = ::MonitorFromPoint(target, MONITOR_DEFAULTTONEAREST);
    const double scale = engineMonitorDpi(monitor) / 96.0;
    HWND window = ::CreateWindowExW(0, windowClass, title.c_str(), WS_OVERLAPPEDWINDOW,
                                    scaled(origin.x, scale), scaled(origin.y, scale),
                                    scaled(size.width, scale), scaled(size.height, scale), nullptr,
                                    nullptr, ::GetModuleHandleW(nullptr), this);
    if (!window)
        return false;
    apply_system_theme(window);
    return onCreated();
}

void Win32Window::destroy()
{
    onDestroying();
    if (m_window) {
        ::DestroyWindow(m_window);
        m_window = nullptr;
    }
    if (liveWindows == 0)
        WindowClass::instance().unregister();
}

void Win32Window::attachContent(HWND content)
{
    m_content = content;
    ::SetParent(content, m_window);
    const RECT frame = clientArea();
    ::MoveWindow(content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                 TRUE);
    ::SetFocus(content);
}

RECT Win32Window::clientArea() const
{
    RECT frame{};
    ::GetClientRect(m_window, &frame);
    return frame;
}

LRESULT CALLBACK Win32Window::window_procedure(HWND window, UINT message, WPARAM wparam,
                                               LPARAM lparam) noexcept
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA,
                            reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
        enableNonClientDpiScaling(window);
        static_cast<Win32Window*>(creation->lpCreateParams)->m_window = window;
        return ::DefWindowProcW(window, message, wparam, lparam);
    }
    if (auto* owner = reinterpret_cast<Win32Window*>(::GetWindowLongPtrW(window, GWLP_USERDATA)))
        return owner->handleMessage(window, message, wparam, lparam);
    return ::DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    switch (message) {
    case WM_DESTROY:
        m_window = nullptr;
        destroy();
        if (m_quitWhenDestroyed)
            ::PostQuitMessage(0);
        return 0;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lparam);
        ::SetWindowPos(window, nullptr, suggested->left, suggested->top,
                       suggested->right - suggested->left, suggested->bottom - suggested->top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE:
        if (m_content) {
            const RECT frame = clientArea();
            ::MoveWindow(m_content, frame.left, frame.top, frame.right - frame.left,
                         frame.bottom - frame.top, TRUE);
        }
        return 0;
    case WM_ACTIVATE:
        if (m_content)
            ::SetFocus(m_content);
        return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        apply_system_theme(m_window);
        return 0;
    default:
        return ::DefWindowProcW(m_window, message, wparam, lparam);
    }
}

void apply_system_theme(HWND window)
{
    DWORD lightTheme = 0;
    DWORD size = sizeof(lightTheme);
    const LSTATUS read = ::RegGetValueW(
        HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &lightTheme, &size);
    if (read != ERROR_SUCCESS)
        return;
    const BOOL dark = lightTheme == 0;
    ::DwmSetWindowAttribute(window, kUseImmersiveDarkMode, &dark, sizeof(dark));
}

} // namespace runner
