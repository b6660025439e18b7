#include "helper/src/platform/process_owner.h"

#include "helper/src/platform/linux/account_sid.h"
#include "helper/src/platform/os_error.h"

#include <cerrno>
#include <fstream>
#include <sstream>

namespace helper {

std::string processOwnerSid(std::uint32_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    if (!status)
        throw OsError(errno != 0 ? errno : ENOENT);
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("Uid:"))
            continue;
        // Real, effective, saved and file-system uid: the account is the effective one.
        std::istringstream fields(line.substr(4));
        std::uint32_t real = 0;
        std::uint32_t effective = 0;
        if (fields >> real >> effective)
            return accountSid(effective);
        break;
    }
    throw OsError(EINVAL);
}

} // namespace helper
