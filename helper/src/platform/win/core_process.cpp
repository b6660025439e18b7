#ifdef _WIN32

#include "helper/src/platform/core_process.h"

#include "helper/src/platform/core_file.h"
#include "helper/src/platform/os_error.h"
#include "helper/src/platform/win/handle_guard.h"
#include "helper/src/platform/win/wide_text.h"

#include <windows.h>

#include <vector>

namespace helper {

namespace {

constexpr DWORD kExitWaitMs = 1500;

class WinCoreOutput final : public CoreOutput {
public:
    WinCoreOutput(HandleGuard pipe, HandleGuard process)
        : m_pipe(std::move(pipe)), m_process(std::move(process))
    {}

    std::size_t read(char* buffer, std::size_t size) override
    {
        DWORD count = 0;
        if (::ReadFile(m_pipe.get(), buffer, static_cast<DWORD>(size), &count, nullptr))
            return count;
        const DWORD error = ::GetLastError();
        if (error == ERROR_BROKEN_PIPE)
            return 0;
        throw OsError(static_cast<int>(error));
    }

    // The end of the stream usually means the exit; a core that closed its standard error and
    // runs on is left to the next stop.
    void awaitExit() override { ::WaitForSingleObject(m_process.get(), kExitWaitMs); }

private:
    HandleGuard m_pipe;
    HandleGuard m_process;
};

class WinCoreProcess final : public CoreProcess {
public:
    WinCoreProcess(HandleGuard process, HandleGuard thread, HandleGuard job, DWORD pid)
        : m_process(std::move(process)), m_thread(std::move(thread)), m_job(std::move(job)),
          m_pid(pid)
    {}

    ~WinCoreProcess() override
    {
        // Closing the job last ends a core that still runs (kill on close).
        m_process.reset();
        m_thread.reset();
        m_job.reset();
    }

    std::uint32_t pid() const override { return m_pid; }
    void resume() override { ::ResumeThread(m_thread.get()); }
    void terminate() noexcept override { ::TerminateProcess(m_process.get(), 1); }

    std::optional<std::uint32_t> pollExit() override
    {
        const DWORD state = ::WaitForSingleObject(m_process.get(), 0);
        if (state == WAIT_TIMEOUT)
            return std::nullopt;
        DWORD code = 0;
        if (state != WAIT_OBJECT_0 || !::GetExitCodeProcess(m_process.get(), &code))
            throw lastOsError();
        return code;
    }

private:
    HandleGuard m_process;
    HandleGuard m_thread;
    HandleGuard m_job;
    DWORD m_pid;
};

bool isInheritable(HANDLE handle)
{
    DWORD flags = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           ::GetHandleInformation(handle, &flags) && (flags & HANDLE_FLAG_INHERIT) != 0;
}

// A job that ends the core when its last handle closes, that is with the helper.
HandleGuard confine(HANDLE process)
{
    HandleGuard job(::CreateJobObjectW(nullptr, nullptr));
    if (job.get() == nullptr)
        throw lastOsError();
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!::SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits,
                                   sizeof limits) ||
        !::AssignProcessToJobObject(job.get(), process))
        throw lastOsError();
    return job;
}

} // namespace

CoreProcess::Launched CoreProcess::launch(const CoreFile&, const std::filesystem::path& corePath,
                                          const std::string& address)
{
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!::CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) {
        const DWORD error = ::GetLastError();
        throw CoreLaunchError(OsError(static_cast<int>(error)).what(), static_cast<int>(error));
    }
    HandleGuard stderrRead(readEnd);
    HandleGuard stderrWrite(writeEnd);
    ::SetHandleInformation(stderrRead.get(), HANDLE_FLAG_INHERIT, 0);

    // Only the standard handles reach the core, whatever else the helper holds.
    std::vector<HANDLE> inherited{stderrWrite.get()};
    const HANDLE standardInput = ::GetStdHandle(STD_INPUT_HANDLE);
    const HANDLE standardOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    for (const HANDLE handle : {standardInput, standardOutput}) {
        if (isInheritable(handle))
            inherited.push_back(handle);
    }
    SIZE_T attributeSize = 0;
    ::InitializeProcThreadAttributeList(nullptr, 1, 0, &attributeSize);
    std::vector<char> attributeBuffer(attributeSize);
    auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributeBuffer.data());
    if (!::InitializeProcThreadAttributeList(attributes, 1, 0, &attributeSize) ||
        !::UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                     inherited.data(), inherited.size() * sizeof(HANDLE), nullptr,
                                     nullptr)) {
        const DWORD error = ::GetLastError();
        throw CoreLaunchError(OsError(static_cast<int>(error)).what(), static_cast<int>(error));
    }

    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = standardInput;
    startup.StartupInfo.hStdOutput = standardOutput;
    startup.StartupInfo.hStdError = stderrWrite.get();
    startup.lpAttributeList = attributes;

    std::wstring commandLine = L"\"" + corePath.wstring() + L"\" " + toWide(address);
    const std::wstring workingDirectory = corePath.parent_path().wstring();
    PROCESS_INFORMATION created{};
    // Suspended until confined and watched, so it never runs unsupervised.
    const BOOL started = ::CreateProcessW(
        corePath.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
        CREATE_UNICODE_ENVIRONMENT | CREATE_SUSPENDED | EXTENDED_STARTUPINFO_PRESENT, nullptr,
        workingDirectory.c_str(), &startup.StartupInfo, &created);
    const DWORD launchError = ::GetLastError();
    ::DeleteProcThreadAttributeList(attributes);
    if (!started)
        throw CoreLaunchError(OsError(static_cast<int>(launchError)).what(),
                              static_cast<int>(launchError));
    stderrWrite.reset();
    HandleGuard process(created.hProcess);
    HandleGuard thread(created.hThread);

    HandleGuard job = [&] {
        try {
            return confine(process.get());
        } catch (const OsError& error) {
            ::TerminateProcess(process.get(), 1);
            ::WaitForSingleObject(process.get(), kExitWaitMs);
            throw CoreConfinementError(error.what());
        }
    }();

    HANDLE watched = nullptr;
    if (!::DuplicateHandle(::GetCurrentProcess(), process.get(), ::GetCurrentProcess(), &watched,
                           SYNCHRONIZE, FALSE, 0)) {
        const OsError error = lastOsError();
        ::TerminateProcess(process.get(), 1);
        ::WaitForSingleObject(process.get(), kExitWaitMs);
        throw CoreConfinementError(error.what());
    }
    auto output = std::make_unique<WinCoreOutput>(std::move(stderrRead), HandleGuard(watched));
    return {std::make_unique<WinCoreProcess>(std::move(process), std::move(thread), std::move(job),
                                             created.dwProcessId),
            std::move(output)};
}

} // namespace helper

#endif
