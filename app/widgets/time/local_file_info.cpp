#include "app/widgets/time/local_file_info.h"

#include <chrono>
#include <system_error>

namespace widgets {
namespace {

// The first moment of 1971: earlier modification times count as unset.
constexpr std::int64_t kFirstKnownModificationMs = 365LL * 24 * 60 * 60 * 1000;

} // namespace

std::optional<LocalFileInfo> localFileInfo(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || error)
        return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, error);
    if (error)
        return std::nullopt;
    const auto writtenMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::file_clock::to_sys(written).time_since_epoch())
                               .count();
    LocalFileInfo info{.size = static_cast<std::int64_t>(size), .modified = std::nullopt};
    if (writtenMs >= kFirstKnownModificationMs)
        info.modified = models::DateTime::fromMillisecondsSinceEpoch(writtenMs);
    return info;
}

} // namespace widgets
