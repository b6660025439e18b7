#ifdef _WIN32

#include "helper/src/platform/process_owner.h"

#include "helper/src/platform/os_error.h"
#include "helper/src/platform/win/handle_guard.h"
#include "helper/src/platform/win/wide_text.h"

#include <windows.h>

#include <sddl.h>

#include <vector>

namespace helper {

std::string processOwnerSid(std::uint32_t pid)
{
    const HandleGuard process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    if (process.get() == nullptr)
        throw lastOsError();
    HANDLE rawToken = nullptr;
    if (!::OpenProcessToken(process.get(), TOKEN_QUERY, &rawToken))
        throw lastOsError();
    const HandleGuard token(rawToken);

    DWORD size = 0;
    ::GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
    if (size == 0)
        throw lastOsError();
    // Whole 8-byte words keep the SID inside the buffer aligned.
    std::vector<std::uint64_t> buffer((size + 7) / 8);
    if (!::GetTokenInformation(token.get(), TokenUser, buffer.data(),
                               static_cast<DWORD>(buffer.size() * 8), &size))
        throw lastOsError();
    const auto* user = reinterpret_cast<const TOKEN_USER*>(buffer.data());

    wchar_t* text = nullptr;
    if (!::ConvertSidToStringSidW(user->User.Sid, &text))
        throw lastOsError();
    std::string sid = toUtf8(text);
    ::LocalFree(text);
    return sid;
}

} // namespace helper

#endif
