#ifdef _WIN32

#include "helper/src/platform/command_arguments.h"

#include "helper/src/platform/win/wide_text.h"

#include <windows.h>

#include <shellapi.h>

namespace helper {

std::vector<std::string> commandArguments(int, char**)
{
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> result;
    if (arguments == nullptr)
        return result;
    for (int i = 1; i < count; ++i)
        result.push_back(toUtf8(arguments[i]));
    ::LocalFree(arguments);
    return result;
}

} // namespace helper

#endif
