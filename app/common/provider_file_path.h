#pragma once

#include "app/common/common_codes.h"
#include "app/models/record/coded_exception.h"

#include <filesystem>
#include <string>

namespace common {

// A provider file the core named lies outside the folders the application keeps provider files
// in: codes::kProviderPathOutside.
class ProviderPathException final : public records::CodedException {
public:
    explicit ProviderPathException(const std::string& path)
        : CodedException(text(path), codes::kProviderPathOutside, text(path), std::nullopt)
    {}

private:
    static std::string text(const std::string& path)
    {
        return "The provider file " + path +
               " lies outside the provider folders, so it was neither loaded nor written";
    }
};

// The file a provider the core reports reads from, once links and ".." are resolved; a relative
// path is taken against the core's home, the data folder. The core's answer is not trusted to
// write with: only a file under "<data>/profiles/providers/" or "<data>/providers/" is
// answered, anything else throws ProviderPathException.
[[nodiscard]] std::filesystem::path confinedProviderFile(const std::string& reported,
                                                         const std::filesystem::path& dataDir);

} // namespace common
