#pragma once

#include "xboard_sdk/api/models/content_models.h"

namespace settings {
class PreferenceCache;
} // namespace settings

namespace xbpanel {

inline constexpr char kOfferedUpdateKey[] = "xb_update_offered_version";

// The version the shell last offered by itself, kept across starts so that one version is
// offered once, not at every start. A forced update is offered every time: it cannot be put off.
// Without preferences every update is offered and nothing is kept.
class UpdateOfferMemory final {
public:
    explicit UpdateOfferMemory(settings::PreferenceCache* preferences) : m_preferences(preferences)
    {}

    [[nodiscard]] bool shouldOffer(const xboard::AppUpdateModel& update) const;
    // A failed write is ignored: the version is offered once more at the next start.
    void remember(const xboard::AppUpdateModel& update);

private:
    settings::PreferenceCache* m_preferences;
};

} // namespace xbpanel
