#include "app/plugins/proxy/native/platform/win/internet_proxy_options.h"

#include <cstdint>

// The few WinINet entries the proxy setting needs, declared here rather than taken from the
// system headers so that this file stays free of them.
extern "C" {
struct PelaxonInternetPerConnOption {
    unsigned long option;
    union {
        unsigned long number;
        wchar_t* text;
        std::uint64_t time;
    } value;
};

struct PelaxonInternetPerConnOptionList {
    unsigned long size;
    wchar_t* connection;
    unsigned long optionCount;
    unsigned long optionError;
    PelaxonInternetPerConnOption* options;
};

__declspec(dllimport) int __stdcall InternetSetOptionW(void* internet, unsigned long option,
                                                       void* buffer, unsigned long length);
__declspec(dllimport) int __stdcall InternetQueryOptionW(void* internet, unsigned long option,
                                                         void* buffer, unsigned long* length);
__declspec(dllimport) unsigned long __stdcall GetLastError();
__declspec(dllimport) void* __stdcall GlobalFree(void* memory);
}

namespace plugins::win {
namespace {

constexpr unsigned long kOptionRefresh = 37;
constexpr unsigned long kOptionSettingsChanged = 39;
constexpr unsigned long kOptionPerConnection = 75;
constexpr unsigned long kPerConnFlags = 1;
constexpr unsigned long kPerConnProxyServer = 2;
constexpr unsigned long kPerConnProxyBypass = 3;
constexpr unsigned long kPerConnAutoconfigUrl = 4;

// Takes a text the system allocated and frees it.
std::wstring adopt(wchar_t* text)
{
    if (!text)
        return {};
    std::wstring copy(text);
    GlobalFree(text);
    return copy;
}

PelaxonInternetPerConnOptionList listOf(PelaxonInternetPerConnOption* options, unsigned long count)
{
    return {sizeof(PelaxonInternetPerConnOptionList), nullptr, count, 0, options};
}

} // namespace

std::variant<InternetProxyOptions, InternetOptionsError> readInternetProxyOptions()
{
    PelaxonInternetPerConnOption options[4] = {};
    options[0].option = kPerConnFlags;
    options[1].option = kPerConnProxyServer;
    options[2].option = kPerConnProxyBypass;
    options[3].option = kPerConnAutoconfigUrl;
    PelaxonInternetPerConnOptionList list = listOf(options, 4);
    unsigned long length = sizeof(list);
    if (!InternetQueryOptionW(nullptr, kOptionPerConnection, &list, &length))
        return InternetOptionsError{"read the proxy setting", GetLastError()};
    InternetProxyOptions read;
    read.flags = options[0].value.number;
    read.server = adopt(options[1].value.text);
    read.bypass = adopt(options[2].value.text);
    read.autoconfigUrl = adopt(options[3].value.text);
    return read;
}

std::optional<InternetOptionsError> applyInternetProxyOptions(const InternetProxyOptions& wanted)
{
    std::wstring server = wanted.server;
    std::wstring bypass = wanted.bypass;
    std::wstring autoconfigUrl = wanted.autoconfigUrl;
    PelaxonInternetPerConnOption options[4] = {};
    options[0].option = kPerConnFlags;
    options[0].value.number = wanted.flags;
    options[1].option = kPerConnProxyServer;
    options[1].value.text = server.data();
    options[2].option = kPerConnProxyBypass;
    options[2].value.text = bypass.data();
    options[3].option = kPerConnAutoconfigUrl;
    options[3].value.text = autoconfigUrl.data();
    PelaxonInternetPerConnOptionList list = listOf(options, 4);
    if (!InternetSetOptionW(nullptr, kOptionPerConnection, &list, sizeof(list)))
        return InternetOptionsError{"write the proxy setting", GetLastError()};
    if (!InternetSetOptionW(nullptr, kOptionSettingsChanged, nullptr, 0))
        return InternetOptionsError{"announce the proxy setting", GetLastError()};
    if (!InternetSetOptionW(nullptr, kOptionRefresh, nullptr, 0))
        return InternetOptionsError{"refresh the proxy setting", GetLastError()};
    return std::nullopt;
}

InternetProxyOptions manualProxyOptions(int port, const std::vector<std::wstring>& bypass)
{
    InternetProxyOptions options;
    options.flags = kProxyTypeDirect | kProxyTypeProxy;
    options.server = L"127.0.0.1:" + std::to_wstring(port);
    for (const std::wstring& entry : bypass) {
        if (!options.bypass.empty())
            options.bypass += L';';
        options.bypass += entry;
    }
    return options;
}

} // namespace plugins::win
