#pragma once

#include <memory>
#include <string>
#include <vector>

#include <windows.h>

// The runner's side of the view engine on Windows: a small interface of its own, which the
// engine library implements.
namespace runner {

// What the engine runs: paths below the program's folder, and the entry arguments.
struct EngineProject {
    std::wstring assetsPath;
    std::wstring icuDataPath;
    std::wstring applicationLibraryPath;
    std::vector<std::string> entryArguments;

    // The paths below `base`, as the engine's build tools lay them out.
    [[nodiscard]] static EngineProject inFolder(const std::wstring& base,
                                                std::vector<std::string> arguments)
    {
        return {base + L"\\assets", base + L"\\icudtl.dat", base + L"\\app.so",
                std::move(arguments)};
    }
};

class Engine {
public:
    virtual ~Engine() = default;
    virtual void reloadSystemFonts() = 0;
    // Called before the next frame is shown.
    virtual void setNextFrameCallback(void (*callback)(void*), void* context) = 0;
    // The registrar the named plugin registers with.
    [[nodiscard]] virtual void* pluginRegistrar(const char* pluginName) = 0;
    // Lets the engine see a message of a window it does not own.
    virtual void processExternalWindowMessage(HWND window, UINT message, WPARAM wparam,
                                              LPARAM lparam) = 0;
};

class ViewController {
public:
    virtual ~ViewController() = default;
    // Null when the engine did not start.
    [[nodiscard]] virtual Engine* engine() = 0;
    // Null when the view could not be made.
    [[nodiscard]] virtual HWND viewWindow() = 0;
    virtual void forceRedraw() = 0;
    // The hook of the top-level window; true when it handled the message and set the result.
    virtual bool handleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                          LRESULT* result) = 0;
};

// Creates and starts the engine with a view of the size in physical pixels.
[[nodiscard]] std::unique_ptr<ViewController> createViewController(int width, int height,
                                                                   const EngineProject& project);
// The DPI of a monitor as the engine scales for it.
[[nodiscard]] UINT engineMonitorDpi(HMONITOR monitor);
// Re-synchronises the engine's own output streams with the C streams.
void resyncEngineOutput();

} // namespace runner
