#pragma once

#include "app/models/record/json_codec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Where the provider files of one profile go: every profile has its own folder under
// "<profiles>/providers", with one folder per kind inside.
struct ProviderFolder {
    std::string profilesPath;
    std::int64_t profileId = 0;
    // "proxies" or "rules".
    std::string_view kind;
};

// The file of the provider name of section: named by the MD5 of "name@url", or of
// "section/name" when it has no URL, so that providers sharing a URL never share a file.
[[nodiscard]] std::string providerFilePath(const ProviderFolder& folder, std::string_view section,
                                           std::string_view name,
                                           const std::optional<std::string>& url);

// Points every non-inline provider map of config's section at its file in folder. A file that
// an older build named by the URL alone is moved to its new name when that is still free;
// a failed move leaves it where it was.
void confineProviders(records::Json& config, std::string_view section,
                      const ProviderFolder& folder);

} // namespace common
