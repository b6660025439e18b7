#pragma once

#include "app/enum/profile_enums.h"
#include "app/models/common/date_time.h"
#include "app/models/common/subscription_info.h"
#include "app/models/quelt_config/profile_overrides.h"
#include "app/models/quelt_config/rename_map.h"
#include "app/models/record/json_codec.h"
#include "app/models/record/ordered_map.h"
#include "app/models/record/ordered_set.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace models {

// One source of core configuration in the profile list: a subscription, an imported file or
// a custom profile. The configuration text lives in the profile's file; this record is the
// identity of the source and the user's state for it.
struct Profile {
    std::int64_t id = 0;
    ProfileType type = ProfileType::File;
    std::string label;
    std::optional<std::string> currentGroupName;
    // Empty for file and custom profiles.
    std::string url;
    // Decrypts an encrypted download; empty for none.
    std::string ageSecretKey;
    // When the profile file was last written.
    std::optional<DateTime> lastUpdateDate;
    std::chrono::microseconds autoUpdateDuration = std::chrono::hours(24);
    std::optional<SubscriptionInfo> subscriptionInfo;
    bool autoUpdate = true;
    // Group name to the name of the proxy selected in it.
    records::OrderedMap<std::string, std::string> selectedMap;
    // Groups shown unfolded.
    records::OrderedSet<std::string> unfoldSet;
    ExtendType extendType = ExtendType::Standard;
    std::optional<std::int64_t> scriptId;
    // Target of the catch-all rule of the standard extension.
    std::optional<std::string> matchTarget;
    // Position in the profile list.
    std::optional<std::int64_t> order;
    ProfileOverrides overrides;

    // A url of any length, blanks included, makes a url profile; otherwise a file profile.
    [[nodiscard]] static Profile create(std::int64_t id, std::optional<std::string> label = {},
                                        std::optional<std::string> url = {});

    // Throws records::JsonTypeError for a value of the wrong kind and for a missing "id" or
    // "autoUpdateDuration", and records::ArgumentError for an unknown "type" or "extendType",
    // "Invalid date format" and "Time out of range" for a bad "lastUpdateDate".
    [[nodiscard]] static Profile fromJson(const records::Json& json);
    // Every key in field order. The date is the local wall-clock time without a zone, with
    // milliseconds, and microseconds when there are any.
    [[nodiscard]] records::Json toJson() const;
    // The secret key shows only whether one is set.
    [[nodiscard]] std::string toString() const;
    [[nodiscard]] std::size_t hash() const;

    // The host of a remote url (http, https or ftp with a host), else the id in decimal.
    [[nodiscard]] std::string urlHostOrId() const;
    // The label, else the host or id, each trimmed; "" when both are blank.
    [[nodiscard]] std::string displayLabel() const;
    // "profile_<id>": marks a running update of this profile.
    [[nodiscard]] std::string updatingKey() const;

    friend bool operator==(const Profile&, const Profile&) = default;
};

// The expiry of the profile's subscription in local time; none without a profile, without
// an expiry (below 1), or for an expiry the date-time type cannot hold.
[[nodiscard]] std::optional<DateTime> expireDate(const Profile* profile);

struct ProfileUsage {
    // used / total within 0.0 to 1.0.
    double progress = 0;
    std::int64_t total = 0;
    std::int64_t used = 0;
    friend bool operator==(const ProfileUsage&, const ProfileUsage&) = default;
};

// None without a profile, without subscription figures or without a quota. used is upload
// plus download, saturating rather than overflowing.
[[nodiscard]] std::optional<ProfileUsage> usage(const Profile* profile);

// Whole days from now until time, truncated; 0 for a time in the past.
[[nodiscard]] std::int64_t daysUntil(const DateTime& time, const DateTime& now = DateTime::now());

// The proxy-provider options under their new names, in their order; when two end under one
// name, the later one wins.
[[nodiscard]] ProfileOverrides renameProxyProviders(const ProfileOverrides& overrides,
                                                    const RenameMap& names);

} // namespace models
