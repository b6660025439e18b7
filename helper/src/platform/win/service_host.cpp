#ifdef _WIN32

#include "helper/src/platform/service_host.h"

#include "helper/include/helper_wire.h"
#include "helper/src/platform/executable_path.h"
#include "helper/src/platform/os_error.h"
#include "helper/src/platform/owner_key.h"
#include "helper/src/platform/process_owner.h"
#include "helper/src/platform/win/wide_text.h"
#include "helper/src/service/helper_error.h"
#include "helper/src/service/windows/service_status.h"

#include <windows.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace helper {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kServiceWait = std::chrono::seconds(10);
constexpr auto kServicePollInterval = std::chrono::milliseconds(100);

const std::wstring& serviceName()
{
    static const std::wstring name = toWide(helper_wire::kServiceName);
    return name;
}

class ServiceHandle final {
public:
    explicit ServiceHandle(SC_HANDLE handle) : m_handle(handle) {}
    ServiceHandle(ServiceHandle&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr))
    {}
    ServiceHandle& operator=(ServiceHandle&&) = delete;
    ~ServiceHandle()
    {
        if (m_handle != nullptr)
            ::CloseServiceHandle(m_handle);
    }
    [[nodiscard]] SC_HANDLE get() const noexcept { return m_handle; }

private:
    SC_HANDLE m_handle;
};

[[noreturn]] void fail(const std::string& message, DWORD error)
{
    throw HelperError::withCause(message, OsError(static_cast<int>(error)));
}

bool waited10Seconds(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start) >= kServiceWait;
}

ServiceHandle openServiceManager(DWORD access)
{
    const SC_HANDLE manager = ::OpenSCManagerW(nullptr, nullptr, access);
    if (manager == nullptr)
        throw OsError(static_cast<int>(::GetLastError()));
    return ServiceHandle(manager);
}

// The service, or the system's error code when it cannot be opened.
std::pair<std::optional<ServiceHandle>, DWORD> openHelperService(SC_HANDLE manager, DWORD access)
{
    const SC_HANDLE service = ::OpenServiceW(manager, serviceName().c_str(), access);
    if (service == nullptr)
        return {std::nullopt, ::GetLastError()};
    return {ServiceHandle(service), ERROR_SUCCESS};
}

std::optional<SERVICE_STATUS_PROCESS> queryStatus(SC_HANDLE service)
{
    SERVICE_STATUS_PROCESS status{};
    DWORD needed = 0;
    if (!::QueryServiceStatusEx(service, SC_STATUS_PROCESS_INFO, reinterpret_cast<BYTE*>(&status),
                                sizeof status, &needed))
        return std::nullopt;
    return status;
}

std::string stateName(DWORD state)
{
    return std::string(serviceStateName(static_cast<ServiceState>(state)));
}

void waitForServiceDeletion(SC_HANDLE manager)
{
    const auto start = Clock::now();
    for (;;) {
        const auto [service, error] = openHelperService(manager, SERVICE_QUERY_STATUS);
        if (!service) {
            if (error == ERROR_SERVICE_DOES_NOT_EXIST)
                return;
            if (error != ERROR_SERVICE_MARKED_FOR_DELETE)
                fail("check helper service deletion", error);
        }
        if (waited10Seconds(start))
            throw HelperError("timed out waiting for helper service deletion");
        std::this_thread::sleep_for(kServicePollInterval);
    }
}

void removeService(SC_HANDLE manager)
{
    auto [opened, openError] =
        openHelperService(manager, DELETE | SERVICE_STOP | SERVICE_QUERY_STATUS);
    if (!opened) {
        if (openError == ERROR_SERVICE_DOES_NOT_EXIST)
            return;
        if (openError == ERROR_SERVICE_MARKED_FOR_DELETE)
            return waitForServiceDeletion(manager);
        fail("open existing helper service", openError);
    }
    {
        const ServiceHandle service = std::move(*opened);
        const auto start = Clock::now();
        for (;;) {
            const auto status = queryStatus(service.get());
            if (!status)
                fail("query helper service before stopping", ::GetLastError());
            if (status->dwCurrentState == SERVICE_STOPPED)
                break;
            if (status->dwCurrentState != SERVICE_STOP_PENDING) {
                SERVICE_STATUS ignored{};
                if (!::ControlService(service.get(), SERVICE_CONTROL_STOP, &ignored)) {
                    const DWORD error = ::GetLastError();
                    if (error == ERROR_SERVICE_NOT_ACTIVE)
                        break;
                    if (error != ERROR_SERVICE_CANNOT_ACCEPT_CTRL)
                        fail("stop helper service", error);
                }
            }
            if (waited10Seconds(start))
                throw HelperError("timed out waiting for helper service to stop from " +
                                  stateName(status->dwCurrentState));
            std::this_thread::sleep_for(kServicePollInterval);
        }
        if (!::DeleteService(service.get())) {
            const DWORD error = ::GetLastError();
            if (error != ERROR_SERVICE_DOES_NOT_EXIST && error != ERROR_SERVICE_MARKED_FOR_DELETE)
                fail("delete helper service", error);
        }
    }
    waitForServiceDeletion(manager);
}

bool needsQuotes(const std::wstring& argument)
{
    return argument.empty() || argument.find_first_of(L" \t\n\v\"") != std::wstring::npos;
}

// Windows command-line quoting: backslashes double only before a quote or the closing quote.
void appendArgument(std::wstring& commandLine, const std::wstring& argument)
{
    if (!commandLine.empty())
        commandLine += L' ';
    if (!needsQuotes(argument)) {
        commandLine += argument;
        return;
    }
    commandLine += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        commandLine.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        commandLine += c;
    }
    commandLine.append(backslashes * 2, L'\\');
    commandLine += L'"';
}

void waitUntilRunning(SC_HANDLE service)
{
    const auto start = Clock::now();
    for (;;) {
        const auto status = queryStatus(service);
        if (!status)
            fail("query helper service after starting", ::GetLastError());
        if (status->dwCurrentState == SERVICE_RUNNING)
            return;
        if (status->dwCurrentState == SERVICE_STOPPED)
            throw HelperError("helper service stopped during startup");
        if (waited10Seconds(start))
            throw HelperError("timed out waiting for helper service to run from " +
                              stateName(status->dwCurrentState));
        std::this_thread::sleep_for(kServicePollInterval);
    }
}

class WinServiceControl final : public ServiceControlPort {
public:
    bool registerHandler(ControlHandler handler) override
    {
        m_handler = std::make_unique<ControlHandler>(std::move(handler));
        m_status = ::RegisterServiceCtrlHandlerExW(serviceName().c_str(),
                                                   &WinServiceControl::control, m_handler.get());
        return m_status != nullptr;
    }

    bool reportStatus(const ServiceStatus& status) override
    {
        SERVICE_STATUS report{};
        report.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
        report.dwCurrentState = static_cast<DWORD>(status.state);
        report.dwControlsAccepted = status.controlsAccepted;
        report.dwWin32ExitCode = status.win32ExitCode;
        report.dwServiceSpecificExitCode = 0;
        report.dwCheckPoint = status.checkpoint;
        report.dwWaitHint = status.waitHintMs;
        return ::SetServiceStatus(m_status, &report) != FALSE;
    }

private:
    static DWORD WINAPI control(DWORD code, DWORD, LPVOID, LPVOID context)
    {
        return (*static_cast<ControlHandler*>(context))(code);
    }

    std::unique_ptr<ControlHandler> m_handler;
    SERVICE_STATUS_HANDLE m_status = nullptr;
};

// The dispatcher calls a plain function; it runs the one service main handed to it.
const std::function<void(ServiceControlPort&)>* g_serviceMain = nullptr;

void WINAPI serviceMainEntry(DWORD, LPWSTR*)
{
    WinServiceControl control;
    (*g_serviceMain)(control);
}

} // namespace

void runServiceDispatcher(const std::function<void(ServiceControlPort&)>& serviceMain)
{
    g_serviceMain = &serviceMain;
    std::wstring name = serviceName();
    SERVICE_TABLE_ENTRYW table[] = {{name.data(), &serviceMainEntry}, {nullptr, nullptr}};
    if (!::StartServiceCtrlDispatcherW(table))
        throw lastOsError();
}

// Windows passes a service no handles: only those marked inheritable reach a child, and the
// helper starts its cores with an explicit list.
void dropInheritedDescriptors() noexcept {}

void installService(std::uint32_t ownerPid)
{
    std::string ownerSid;
    try {
        ownerSid = processOwnerSid(ownerPid);
    } catch (const OsError& error) {
        throw HelperError::withCause("read the account of process " + std::to_string(ownerPid),
                                     error);
    }
    std::optional<ServiceHandle> manager;
    try {
        manager.emplace(openServiceManager(SC_MANAGER_CONNECT | SC_MANAGER_CREATE_SERVICE));
    } catch (const OsError& error) {
        throw HelperError::withCause("open Windows service manager", error);
    }
    removeService(manager->get());

    std::filesystem::path executable;
    try {
        executable = ownExecutablePath();
    } catch (const OsError& error) {
        throw HelperError::withCause("resolve helper executable path", error);
    }
    try {
        createOwnerKey(ownerSid);
    } catch (const std::exception& error) {
        throw HelperError::withCause("create owner key", error);
    }
    std::wstring commandLine;
    appendArgument(commandLine, executable.wstring());
    appendArgument(commandLine, L"--owner-sid");
    appendArgument(commandLine, toWide(ownerSid));

    const SC_HANDLE created =
        ::CreateServiceW(manager->get(), serviceName().c_str(), serviceName().c_str(),
                         SERVICE_START | SERVICE_QUERY_STATUS | SERVICE_CHANGE_CONFIG,
                         SERVICE_WIN32_OWN_PROCESS, SERVICE_AUTO_START, SERVICE_ERROR_NORMAL,
                         commandLine.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr);
    if (created == nullptr)
        fail("create helper service", ::GetLastError());
    const ServiceHandle service(created);

    SC_ACTION actions[3] = {
        {SC_ACTION_RESTART, 5000}, {SC_ACTION_RESTART, 5000}, {SC_ACTION_RESTART, 5000}};
    SERVICE_FAILURE_ACTIONSW failureActions{};
    failureActions.dwResetPeriod = 86'400;
    failureActions.cActions = 3;
    failureActions.lpsaActions = actions;
    if (!::ChangeServiceConfig2W(service.get(), SERVICE_CONFIG_FAILURE_ACTIONS, &failureActions))
        fail("configure helper service recovery", ::GetLastError());

    if (!::StartServiceW(service.get(), 0, nullptr)) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_SERVICE_ALREADY_RUNNING)
            fail("start helper service", error);
    }
    waitUntilRunning(service.get());
}

void uninstallService()
{
    std::optional<ServiceHandle> manager;
    try {
        manager.emplace(openServiceManager(SC_MANAGER_CONNECT));
    } catch (const OsError& error) {
        throw HelperError::withCause("open Windows service manager", error);
    }
    removeService(manager->get());
    try {
        removeOwnerKey();
    } catch (const OsError& error) {
        throw HelperError::withCause("delete owner key", error);
    }
}

} // namespace helper

#endif
