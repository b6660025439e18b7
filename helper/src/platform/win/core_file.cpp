#ifdef _WIN32

#include "helper/src/platform/core_file.h"

#include "helper/src/platform/os_error.h"
#include "helper/src/platform/win/wide_text.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace helper {

namespace {

// Accounts that may change what the helper runs: LocalSystem, the administrators and the
// installer service.
constexpr std::array<std::wstring_view, 3> kAdministratorSids = {
    L"S-1-5-18", L"S-1-5-32-544",
    L"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464"};

constexpr ACCESS_MASK kChangeRights = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA |
                                      FILE_WRITE_ATTRIBUTES | FILE_DELETE_CHILD | DELETE |
                                      WRITE_DAC | WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL;

bool isAdministrator(PSID sid)
{
    wchar_t* text = nullptr;
    if (sid == nullptr || !::ConvertSidToStringSidW(sid, &text))
        return false;
    const std::wstring_view name(text);
    bool found = false;
    for (const auto administrator : kAdministratorSids)
        found = found || name == administrator;
    ::LocalFree(text);
    return found;
}

// True when only administrators own the object and may change it.
bool isProtected(PSID owner, PACL dacl)
{
    if (!isAdministrator(owner) || dacl == nullptr)
        return false;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void* entry = nullptr;
        if (!::GetAce(dacl, i, &entry))
            return false;
        const auto* header = static_cast<const ACE_HEADER*>(entry);
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE || (header->AceFlags & INHERIT_ONLY_ACE))
            continue;
        const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(entry);
        const PSID trustee = const_cast<DWORD*>(&allowed->SidStart);
        if ((allowed->Mask & kChangeRights) != 0 && !isAdministrator(trustee))
            return false;
    }
    return true;
}

void ensureSecurityProtected(DWORD result, PSID owner, PACL dacl, PSECURITY_DESCRIPTOR descriptor,
                             const std::filesystem::path& path)
{
    if (result != ERROR_SUCCESS)
        throw OsError(static_cast<int>(result));
    const bool protectedObject = isProtected(owner, dacl);
    ::LocalFree(descriptor);
    if (!protectedObject)
        throw std::runtime_error("Core location can be changed by non-administrators: " +
                                 toUtf8(path.wstring()));
}

} // namespace

CoreFile CoreFile::open(const std::filesystem::path& path)
{
    // Shared for reading only: nobody may write, rename or delete the core while it is open.
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | READ_CONTROL, FILE_SHARE_READ,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw lastOsError();
    return CoreFile(handle);
}

CoreFile::CoreFile(CoreFile&& other) noexcept : m_handle(other.m_handle)
{
    other.m_handle = INVALID_HANDLE_VALUE;
}

CoreFile::~CoreFile()
{
    if (m_handle != INVALID_HANDLE_VALUE)
        ::CloseHandle(m_handle);
}

std::size_t CoreFile::read(char* buffer, std::size_t size)
{
    DWORD count = 0;
    if (!::ReadFile(m_handle, buffer, static_cast<DWORD>(size), &count, nullptr))
        throw lastOsError();
    return count;
}

void CoreFile::ensureProtected(const std::filesystem::path& path) const
{
    constexpr SECURITY_INFORMATION kWanted = OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    PSID owner = nullptr;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ensureSecurityProtected(::GetSecurityInfo(m_handle, SE_FILE_OBJECT, kWanted, &owner, nullptr,
                                              &dacl, nullptr, &descriptor),
                            owner, dacl, descriptor, path);

    for (auto folder = path.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        std::wstring name = folder.wstring();
        ensureSecurityProtected(::GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, kWanted,
                                                        &owner, nullptr, &dacl, nullptr,
                                                        &descriptor),
                                owner, dacl, descriptor, folder);
        if (folder == folder.root_path())
            break;
    }
}

} // namespace helper

#endif
