/*
 * Decides whether the shell offers an update by itself, comparing versionName for equality with
 * the single stored name, so remembering a new version replaces the earlier one.
 */
#include "app/xboard/providers/update_offer_memory.h"

#include "app/settings/preference_cache.h"

namespace xbpanel {

bool UpdateOfferMemory::shouldOffer(const xboard::AppUpdateModel& update) const
{
    if (update.force || !m_preferences)
        return true;
    return m_preferences->getString(kOfferedUpdateKey) != update.versionName;
}

void UpdateOfferMemory::remember(const xboard::AppUpdateModel& update)
{
    if (m_preferences)
        (void)m_preferences->setString(kOfferedUpdateKey, update.versionName);
}

} // namespace xbpanel
