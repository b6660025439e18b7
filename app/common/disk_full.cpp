#include "app/common/disk_full.h"

#include <cerrno>

namespace common {

bool isDiskFull(const std::error_code& error)
{
    if (error == std::errc::no_space_on_device)
        return true;
#ifdef EDQUOT
    return error == std::error_code(EDQUOT, std::generic_category());
#else
    return false;
#endif
}

bool hasNoRoomFor(const std::filesystem::path& folder, std::uintmax_t bytes)
{
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    return !error && space.available < bytes;
}

} // namespace common
