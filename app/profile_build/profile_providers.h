#pragma once

#include "app/models/core/make_real_profile_state.h"
#include "app/models/record/json_codec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace profile_build {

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

// Points every non-inline provider map of config's section at its file in folder, and answers
// the moves from the names an older build gave by the URL alone; it touches no file.
[[nodiscard]] std::vector<models::ProviderFileMove>
confineProviders(records::Json& config, std::string_view section, const ProviderFolder& folder);

// Makes each move whose source exists and whose target is still free; best effort: a failed
// move leaves the file where it was, and the build uses the new name regardless.
void moveProviderFiles(const std::vector<models::ProviderFileMove>& moves);

} // namespace profile_build
