#pragma once

#include <string>

#include <windows.h>

namespace runner {

// A top-level window created hidden and scaled to its monitor's DPI, whose title bar follows
// the system's light or dark app theme and whose one child fills its client area.
class Win32Window {
public:
    struct Point {
        unsigned int x;
        unsigned int y;
    };
    struct Size {
        unsigned int width;
        unsigned int height;
    };

    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the window hidden, at the origin and size in 96-DPI units scaled to the monitor
    // nearest the origin. False when the window or what onCreated makes could not be made.
    bool create(const std::wstring& title, const Point& origin, const Size& size);
    void destroy();
    void attachContent(HWND content);
    [[nodiscard]] RECT clientArea() const;
    void setQuitWhenDestroyed(bool quitWhenDestroyed) { m_quitWhenDestroyed = quitWhenDestroyed; }

    static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam,
                                             LPARAM lparam) noexcept;

protected:
    virtual LRESULT handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    virtual bool onCreated() { return true; }
    virtual void onDestroying() {}

    [[nodiscard]] HWND handle() const { return m_window; }

private:
    bool m_quitWhenDestroyed = false;
    HWND m_window = nullptr;
    HWND m_content = nullptr;
};

// Sets the title bar dark exactly when the system's app theme is dark; keeps the default when
// the theme cannot be read.
void apply_system_theme(HWND window);

} // namespace runner
