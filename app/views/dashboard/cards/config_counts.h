#pragma once

#include "app/models/core/external_provider.h"
#include "app/models/core/make_real_profile_state.h"
#include "app/models/record/json_codec.h"

#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <optional>
#include <vector>

namespace providers {
class GlobalState;
}

namespace views::dashboard {

// What the profile screens show of the configuration the core runs: its own lists, with the
// core's external providers added.
struct ProfileCounts {
    std::int64_t groups = 0;
    std::int64_t providers = 0;
    std::int64_t proxies = 0;
    std::int64_t rules = 0;

    friend bool operator==(const ProfileCounts&, const ProfileCounts&) = default;
};

// A larger applied configuration is not read to be counted.
inline constexpr std::int64_t kCountedConfigLimit = 8 * 1024 * 1024;

// The lengths of the lists under "proxy-groups", "proxies" and "rules"; anything else there
// counts 0.
[[nodiscard]] models::ConfigCounts countConfigEntries(const records::Json& config);

// Reads and counts the file; none when it is missing or larger than the limit. Throws when it
// cannot be read or is not YAML. Runs on a worker.
[[nodiscard]] std::optional<models::ConfigCounts> countConfigFile(const QString& path);

// What is known without reading: the counts setup published, else the cached count of the
// configuration file when it was made for the applied digest.
[[nodiscard]] std::optional<models::ConfigCounts>
currentConfigCounts(const providers::GlobalState& global);

// The known counts, else the file counted on a worker (and cached for the digest applied when
// the count started). Throws what counting throws.
QCoro::Task<std::optional<models::ConfigCounts>> loadConfigCounts(providers::GlobalState& global,
                                                                  QString configPath);

[[nodiscard]] ProfileCounts
addProviderCounts(const models::ConfigCounts& counts,
                  const std::vector<models::ExternalProvider>& providers);

} // namespace views::dashboard
