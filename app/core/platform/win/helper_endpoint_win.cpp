/*
 * Reads the helper's port from the registry and its owner key from the ProgramData folder, and
 * checks that a listening port belongs to the helper service. The HelperLocation parameters are
 * ignored here, since the places are fixed by helper_wire and the system. isHelperListener joins
 * two sources: the process id from the service manager and the owner ids in the TCP listener
 * table. Failures come back as 0, an empty optional or false, without a reason.
 */
#include "app/core/helper_endpoint.h"

#include "helper/include/helper_wire.h"

// Winsock must come before the rest of the Windows headers.
#include <winsock2.h>

#include <windows.h>

#include <iphlpapi.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <string>
#include <vector>

namespace core {

namespace {

// The process id the service manager reports for the running helper service, or 0.
DWORD serviceProcessId()
{
    SC_HANDLE manager = ::OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
    if (manager == nullptr)
        return 0;
    const std::wstring name(helper_wire::kServiceName.begin(), helper_wire::kServiceName.end());
    SC_HANDLE service = ::OpenServiceW(manager, name.c_str(), SERVICE_QUERY_STATUS);
    DWORD pid = 0;
    if (service != nullptr) {
        SERVICE_STATUS_PROCESS status{};
        DWORD needed = 0;
        // The id is taken only in the running state; a service that is starting, stopping or
        // stopped leaves pid at 0.
        if (::QueryServiceStatusEx(service, SC_STATUS_PROCESS_INFO,
                                   reinterpret_cast<LPBYTE>(&status), sizeof status, &needed) &&
            status.dwCurrentState == SERVICE_RUNNING)
            pid = status.dwProcessId;
        ::CloseServiceHandle(service);
    }
    ::CloseServiceHandle(manager);
    return pid;
}

} // namespace

HelperLocation HelperLocation::system()
{
    return HelperLocation{};
}

int readHelperPort(const HelperLocation&)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, std::wstring(helper_wire::kRuntimeKeyPath).c_str(), 0,
                        KEY_READ, &key) != ERROR_SUCCESS)
        return 0;
    // Eight zeroed bytes take either a DWORD or a QWORD; size tells the query how much room there
    // is and comes back as the length stored.
    ULONGLONG value = 0;
    DWORD type = 0;
    DWORD size = sizeof value;
    const LSTATUS status =
        ::RegQueryValueExW(key, std::wstring(helper_wire::kRuntimePortValue).c_str(), nullptr,
                           &type, reinterpret_cast<LPBYTE>(&value), &size);
    ::RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return 0;
    // A DWORD fills the low four bytes, and the mask keeps just those. A value of another type or
    // length is refused.
    if (type == REG_DWORD && size == sizeof(DWORD))
        value &= 0xFFFFFFFFull;
    else if (type != REG_QWORD || size != sizeof(ULONGLONG))
        return 0;
    // The range is checked before narrowing to int: a QWORD of 0x100000050 would otherwise be cut
    // down to port 80.
    return value >= 1 && value <= 65535 ? static_cast<int>(value) : 0;
}

std::optional<std::string> readOwnerKey(const HelperLocation&)
{
    PWSTR programData = nullptr;
    const HRESULT found = ::SHGetKnownFolderPath(FOLDERID_ProgramData, 0, nullptr, &programData);
    // Copied first, because the system's buffer is freed on the next line. CoTaskMemFree accepts
    // null, so the failed case needs no branch.
    std::wstring path = SUCCEEDED(found) ? std::wstring(programData) : std::wstring();
    ::CoTaskMemFree(programData);
    if (path.empty())
        return std::nullopt;
    path += L"\\" + std::wstring(helper_wire::kOwnerKeyDirectory) + L"\\" +
            std::wstring(helper_wire::kOwnerKeyFile);
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    char buffer[helper_wire::kOwnerKeyLength] = {};
    DWORD count = 0;
    const BOOL read = ::ReadFile(file, buffer, sizeof buffer, &count, nullptr);
    ::CloseHandle(file);
    // A read shorter than the key succeeds with a smaller count, so the count is checked beside
    // the result.
    if (!read || count != sizeof buffer || !isOwnerKey({buffer, sizeof buffer}))
        return std::nullopt;
    return std::string(buffer, sizeof buffer);
}

// True only if the port has at least one IPv4 listener and all its listeners belong to the
// service's process.
bool isHelperListener(const HelperLocation&, int port)
{
    if (port < 1 || port > 65535)
        return false;
    const DWORD servicePid = serviceProcessId();
    // Must leave early: 0 means that no running service was found, not a process to compare with.
    if (servicePid == 0)
        return false;
    std::vector<unsigned char> buffer;
    ULONG size = 0;
    DWORD result = ERROR_INSUFFICIENT_BUFFER;
    // The first call passes no buffer and learns the size needed. The table can grow between two
    // calls, so the loop repeats until it fits or another error comes.
    while (result == ERROR_INSUFFICIENT_BUFFER) {
        buffer.resize(size);
        result = ::GetExtendedTcpTable(buffer.empty() ? nullptr : buffer.data(), &size, FALSE,
                                       AF_INET, TCP_TABLE_OWNER_PID_LISTENER, 0);
    }
    if (result != NO_ERROR)
        return false;
    const auto* table = reinterpret_cast<const MIB_TCPTABLE_OWNER_PID*>(buffer.data());
    bool found = false;
    for (DWORD i = 0; i < table->dwNumEntries; ++i) {
        const MIB_TCPROW_OWNER_PID& row = table->table[i];
        // The row keeps the port in network order in its low 16 bits: 8080 is 0x1F90 and appears
        // here as 0x901F.
        if (::ntohs(static_cast<u_short>(row.dwLocalPort)) != port)
            continue;
        // Several sockets can listen on one port at different addresses. One owned by another
        // process is enough to refuse the port, whatever the other rows say.
        if (row.dwOwningPid != servicePid)
            return false;
        found = true;
    }
    return found;
}

} // namespace core
