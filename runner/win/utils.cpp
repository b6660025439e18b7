#include "runner/win/utils.h"

#include "runner/win/engine_view.h"

#include <cstdio>
#include <cwchar>
#include <iostream>

#include <io.h>
#include <shellapi.h>
#include <windows.h>

namespace runner {

std::vector<std::string> command_line_arguments_utf8()
{
    int count = 0;
    wchar_t** split = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!split)
        return {};
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(utf8_from_wide(split[i]));
    ::LocalFree(split);
    return arguments;
}

std::string utf8_from_wide(const wchar_t* wide)
{
    if (!wide)
        return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, -1, nullptr, 0,
                                           nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string utf8(std::size_t(size - 1), '\0');
    const int converted =
        ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, int(std::wcslen(wide)),
                              utf8.data(), size - 1, nullptr, nullptr);
    return converted == 0 ? std::string() : utf8;
}

void attach_debug_console()
{
    if (!::AllocConsole())
        return;
    FILE* stream = nullptr;
    if (::freopen_s(&stream, "CONOUT$", "w", stdout) != 0)
        ::_dup2(::_fileno(stdout), 1);
    if (::freopen_s(&stream, "CONOUT$", "w", stderr) != 0)
        ::_dup2(::_fileno(stdout), 2);
    std::ios::sync_with_stdio();
    resyncEngineOutput();
}

} // namespace runner
