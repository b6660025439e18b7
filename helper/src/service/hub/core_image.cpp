#include "helper/src/service/hub/core_image.h"

#include "helper/include/helper_wire.h"

#include <stdexcept>

namespace helper {

std::filesystem::path CoreImage::corePath() const
{
    const auto executable = helperExecutable();
    if (!executable.has_parent_path())
        throw std::runtime_error("helper executable has no parent directory");
    return executable.parent_path() / std::string(helper_wire::kCoreExecutableName);
}

} // namespace helper
