#include "runner/command_line.h"
#include "runner/win/engine_window.h"
#include "runner/win/plugin_exports.h"
#include "runner/win/utils.h"

#include <objbase.h>
#include <windows.h>

namespace runner {

int runner_entry()
{
    std::vector<std::string> arguments = command_line_arguments_utf8();
    if (asksToClearStaleProxy(arguments))
        return ProxyPluginClearStaleProxy() ? 0 : 1;
    if (HWND running = WindowPluginFindRunningWindow()) {
        SendAppLink(running);
        WindowPluginActivateWindow(running);
        return 0;
    }
    if (!::AttachConsole(ATTACH_PARENT_PROCESS) && ::IsDebuggerPresent())
        attach_debug_console();
    (void)::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    EngineWindow window(EngineProject::inFolder(L"data", std::move(arguments)));
    if (!window.create(L"Ombrel", {10, 10}, {1280, 720}))
        return 1;
    window.setQuitWhenDestroyed(true);
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    ::CoUninitialize();
    return 0;
}

} // namespace runner

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int)
{
    return runner::runner_entry();
}
