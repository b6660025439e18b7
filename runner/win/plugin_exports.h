#pragma once

#include <windows.h>

// What the plugin libraries export, resolved when the program loads.
extern "C" {
__declspec(dllimport) bool ProxyPluginClearStaleProxy();
__declspec(dllimport) HWND WindowPluginFindRunningWindow();
__declspec(dllimport) void WindowPluginActivateWindow(HWND window);
__declspec(dllimport) void SendAppLink(HWND window);

__declspec(dllimport) void AppLinksPluginRegisterWithRegistrar(void* registrar);
__declspec(dllimport) void ConnectivityPluginRegisterWithRegistrar(void* registrar);
__declspec(dllimport) void WebviewWindowPluginRegisterWithRegistrar(void* registrar);
__declspec(dllimport) void DynamicColorPluginRegisterWithRegistrar(void* registrar);
__declspec(dllimport) void FileSelectorPluginRegisterWithRegistrar(void* registrar);
__declspec(dllimport) void WebviewPluginRegisterWithRegistrar(void* registrar);
__declspec(dllimport) void SecureStoragePluginRegisterWithRegistrar(void* registrar);
__declspec(dllimport) void ProxyPluginCApiRegisterWithRegistrar(void* registrar);
__declspec(dllimport) void ScreenInfoPluginRegisterWithRegistrar(void* registrar);
__declspec(dllimport) void TrayPluginCApiRegisterWithRegistrar(void* registrar);
__declspec(dllimport) void UrlLauncherPluginRegisterWithRegistrar(void* registrar);
__declspec(dllimport) void WifiSsidPluginCApiRegisterWithRegistrar(void* registrar);
__declspec(dllimport) void WindowPluginCApiRegisterWithRegistrar(void* registrar);
}
