#include "app/common/system/durable_file.h"

#include <windows.h>

namespace common {
namespace {

std::error_code lastError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

} // namespace

std::error_code syncFile(const std::filesystem::path& file)
{
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return lastError();
    std::error_code error;
    if (!FlushFileBuffers(handle))
        error = lastError();
    CloseHandle(handle);
    return error;
}

std::error_code replaceFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return lastError();
    return {};
}

// The written-through move already made the new name durable; NTFS offers no flush of a
// folder's entries that ordinary programs may call.
std::error_code syncFolder(const std::filesystem::path&)
{
    return {};
}

} // namespace common
