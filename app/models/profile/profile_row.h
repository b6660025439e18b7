#pragma once

#include "app/models/profile/profile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace models {

// The stored row of a profile, one member per column of the profiles table, as plain values:
// enumerations by member name, the date in whole seconds since the epoch, structured values
// as compact JSON texts.
struct ProfileRow {
    std::int64_t id = 0;
    std::string type;
    std::string label;
    std::optional<std::string> currentGroupName;
    std::string url;
    // NULL for no key.
    std::optional<std::string> ageSecretKey;
    std::optional<std::int64_t> lastUpdateDate;
    std::string extendType;
    std::optional<std::int64_t> scriptId;
    std::optional<std::string> matchTarget;
    std::int64_t autoUpdateDurationMillis = 0;
    std::optional<std::string> subscriptionInfo;
    bool autoUpdate = true;
    std::string selectedMap;
    std::string unfoldSet;
    std::optional<std::int64_t> order;
    // NULL for overrides equal to the default ones.
    std::optional<std::string> overrides;

    friend bool operator==(const ProfileRow&, const ProfileRow&) = default;
};

// Every column, so that the row can be inserted or replace a stored one whole. The given
// order wins over the profile's. The duration keeps whole milliseconds, the date whole
// seconds.
[[nodiscard]] ProfileRow toRow(const Profile& profile,
                               std::optional<std::int64_t> order = std::nullopt);
// A damaged JSON column takes its default (no subscription figures, an empty map or set)
// with one warning; damaged override values are dropped one by one, and the default
// overrides are taken only when what is left still cannot be read. Throws
// records::ArgumentError for an enumeration name outside its table, which leaves the row
// unreadable as a whole.
[[nodiscard]] Profile fromRow(const ProfileRow& row);

} // namespace models
