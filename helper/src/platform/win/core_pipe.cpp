#ifdef _WIN32

#include "helper/src/platform/core_pipe.h"

#include "helper/src/platform/os_error.h"
#include "helper/src/platform/process_owner.h"
#include "helper/src/platform/win/handle_guard.h"
#include "helper/src/platform/win/wide_text.h"

#include <windows.h>

namespace helper {

// A pipe has no folder: who listens is told by its server process, asked through a client
// handle. The handle asks for attributes alone and lets the server identify this service but
// not act as it. The application's pipe server sees a client that leaves without a frame.
CorePipe CorePipe::ofOwner(const std::string& address, const std::string& ownerSid)
{
    const HandleGuard pipe(::CreateFileW(toWide(address).c_str(), FILE_READ_ATTRIBUTES, 0, nullptr,
                                         OPEN_EXISTING,
                                         SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr));
    if (pipe.get() == INVALID_HANDLE_VALUE)
        throw CorePipeRefusal("no Core pipe at " + address);
    ULONG serverPid = 0;
    if (!::GetNamedPipeServerProcessId(pipe.get(), &serverPid))
        throw CorePipeRefusal("the server of Core pipe " + address + " cannot be told");
    std::string serverSid;
    try {
        serverSid = processOwnerSid(serverPid);
    } catch (const OsError&) {
        throw CorePipeRefusal("the account of Core pipe " + address + " cannot be told");
    }
    if (serverSid != ownerSid)
        throw CorePipeRefusal("Core pipe " + address + " is not the owner's");
    return CorePipe(address, nullptr);
}

// Nothing is held: a pipe is reached by its name.
CorePipe::CorePipe(CorePipe&& other) noexcept = default;
CorePipe& CorePipe::operator=(CorePipe&& other) noexcept = default;
CorePipe::~CorePipe() = default;

} // namespace helper

#endif
