#ifdef _WIN32

#include "helper/src/platform/owner_key.h"

#include "helper/include/helper_wire.h"
#include "helper/src/platform/lower_hex.h"
#include "helper/src/platform/os_error.h"
#include "helper/src/platform/win/handle_guard.h"
#include "helper/src/platform/win/wide_text.h"

// Windows headers in this order: the base first.
#include <windows.h>

#include <bcrypt.h>
#include <knownfolders.h>
#include <sddl.h>
#include <shlobj.h>

#include <array>
#include <filesystem>

namespace helper {

namespace {

std::filesystem::path keyFolder()
{
    PWSTR programData = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_ProgramData, 0, nullptr, &programData);
    if (FAILED(result)) {
        ::CoTaskMemFree(programData);
        throw OsError(static_cast<int>(HRESULT_CODE(result)));
    }
    std::filesystem::path folder(programData);
    ::CoTaskMemFree(programData);
    return folder / std::wstring(helper_wire::kOwnerKeyDirectory);
}

std::filesystem::path keyPath()
{
    return keyFolder() / std::wstring(helper_wire::kOwnerKeyFile);
}

std::string randomKey()
{
    std::array<unsigned char, helper_wire::kOwnerKeyLength / 2> bytes{};
    const NTSTATUS status = ::BCryptGenRandom(
        nullptr, bytes.data(), static_cast<ULONG>(bytes.size()), BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    if (status < 0)
        throw OsError(static_cast<int>(ERROR_GEN_FAILURE));
    return lowerHex(bytes);
}

// A protected access list (nothing inherited): full access for SYSTEM and, on the folder,
// administrators; read access for the owner's SID.
class SecurityAttributes final {
public:
    explicit SecurityAttributes(const std::wstring& descriptor)
    {
        if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(
                descriptor.c_str(), SDDL_REVISION_1, &m_descriptor, nullptr))
            throw lastOsError();
        m_attributes.nLength = sizeof m_attributes;
        m_attributes.lpSecurityDescriptor = m_descriptor;
        m_attributes.bInheritHandle = FALSE;
    }
    ~SecurityAttributes() { ::LocalFree(m_descriptor); }
    SecurityAttributes(const SecurityAttributes&) = delete;
    SecurityAttributes& operator=(const SecurityAttributes&) = delete;

    [[nodiscard]] SECURITY_ATTRIBUTES* get() noexcept { return &m_attributes; }

private:
    PSECURITY_DESCRIPTOR m_descriptor = nullptr;
    SECURITY_ATTRIBUTES m_attributes{};
};

} // namespace

void createOwnerKey(const std::string& ownerSid)
{
    const std::wstring owner = toWide(ownerSid);
    const auto folder = keyFolder();
    SecurityAttributes folderSecurity(L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;;FR;;;" + owner +
                                      L")");
    if (!::CreateDirectoryW(folder.c_str(), folderSecurity.get()) &&
        ::GetLastError() != ERROR_ALREADY_EXISTS)
        throw lastOsError();

    // A new file with its own access list replaces the old one, so readers see old or new.
    const auto temporary = folder / (std::wstring(helper_wire::kOwnerKeyFile) + L".tmp");
    SecurityAttributes fileSecurity(L"D:P(A;;FA;;;SY)(A;;FR;;;" + owner + L")");
    {
        const HandleGuard file(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0,
                                             fileSecurity.get(), CREATE_ALWAYS,
                                             FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.get() == INVALID_HANDLE_VALUE)
            throw lastOsError();
        const std::string text = randomKey() + "\n";
        DWORD written = 0;
        if (!::WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written,
                         nullptr) ||
            written != text.size() || !::FlushFileBuffers(file.get()))
            throw lastOsError();
    }
    if (!::MoveFileExW(temporary.c_str(), keyPath().c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw lastOsError();
}

std::string readServiceKey()
{
    const HandleGuard file(::CreateFileW(keyPath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        throw lastOsError();
    std::array<char, helper_wire::kOwnerKeyLength> text{};
    DWORD read = 0;
    if (!::ReadFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &read, nullptr))
        throw lastOsError();
    if (read != text.size())
        throw OsError(static_cast<int>(ERROR_INVALID_DATA));
    return std::string(text.data(), text.size());
}

void removeOwnerKey()
{
    if (!::DeleteFileW(keyPath().c_str()) && ::GetLastError() != ERROR_FILE_NOT_FOUND &&
        ::GetLastError() != ERROR_PATH_NOT_FOUND)
        throw lastOsError();
}

} // namespace helper

#endif
