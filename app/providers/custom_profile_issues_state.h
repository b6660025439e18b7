#pragma once

#include "app/models/quelt_config/custom_profile_issues.h"

#include "reactive/notifier.h"

#include <cstddef>
#include <cstdint>

// The problems of a custom profile, kept in step with its rows.
namespace providers {

// From this much work on (group member entries, plus rules for the whole profile) checks run on
// a background worker so that editing stays responsive; below it they run at once, which keeps
// the issues in step with every keystroke.
inline constexpr std::size_t kBackgroundIssueWork = 2000;

// The checks' input for the profile's current rows: none while its snapshot has not loaded.
// DNS servers are judged while DNS is not switched off by an override; the NTP dialer only
// while NTP is switched on by one.
[[nodiscard]] std::optional<models::CustomIssueInput> customIssueInputOf(reactive::Ref& ref,
                                                                         std::int64_t profileId);

// Empty until the snapshot has loaded. Small profiles are checked at once; large ones on a
// worker, showing the previous issues until the newest input's result arrives; a result of an
// input that a newer one replaced is dropped.
class CustomProfileIssuesState final : public reactive::Notifier<models::CustomProfileIssues> {
public:
    explicit CustomProfileIssuesState(std::int64_t profileId) : m_profileId(profileId) {}

protected:
    models::CustomProfileIssues build(reactive::Ref& ref) override;

private:
    std::int64_t m_profileId;
};

extern const reactive::NotifierFamily<CustomProfileIssuesState, std::int64_t>
    customProfileIssuesProvider;

} // namespace providers
