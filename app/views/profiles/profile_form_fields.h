#pragma once

#include "app/models/profile/profile.h"

#include <optional>
#include <string>

namespace l10n {
class AppLocalizations;
}

namespace views::profiles {

// The field of the profile form a message belongs to.
enum class ProfileField { Label, Url, AutoUpdateInterval };

struct ProfileFieldIssue {
    ProfileField field = ProfileField::Label;
    std::string message;
    friend bool operator==(const ProfileFieldIssue&, const ProfileFieldIssue&) = default;
};

// What the profile form holds, as typed.
struct ProfileFormFields {
    std::string label;
    std::string url;
    std::string ageSecretKey;
    std::string interval;
    bool autoUpdate = false;

    // The fields of a stored profile; the interval in whole minutes, the rest dropped.
    [[nodiscard]] static ProfileFormFields of(const models::Profile& profile);

    // The first field that cannot be saved, with its message. A name of spaces passes; a
    // file profile has no URL and no interval to check, nor has a subscription that does not
    // update by itself an interval.
    [[nodiscard]] std::optional<ProfileFieldIssue> issue(models::ProfileType type,
                                                         const l10n::AppLocalizations& words) const;

    // The base with these fields: the label and URL as typed, the key trimmed, and the
    // interval only when it is a whole number of at least one minute, else the base's.
    [[nodiscard]] models::Profile appliedTo(models::Profile base) const;
};

} // namespace views::profiles
