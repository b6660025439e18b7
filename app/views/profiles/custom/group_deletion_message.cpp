/*
 * Chooses the text asked before groups are deleted. It takes what it needs from the container
 * first, then waits for the database lookup, whose set of names decides between the default
 * message and the one listing them.
 */
#include "app/views/profiles/custom/group_deletion_message.h"

#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/profiles_using_names.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/profiles_provider.h"

#include "reactive/reactive.h"

namespace views::profiles {

QCoro::Task<std::string> groupDeletionMessage(reactive::Container& container,
                                              const l10n::AppLocalizations& messages,
                                              std::int64_t profileId, std::set<std::int64_t> ids,
                                              std::string defaultMessage)
{
    models::ProfileOverrides overrides;
    const providers::Profiles profiles = container.read(providers::profilesProvider);
    // The overrides stay default-constructed when the profile is not in the list, and the lookup
    // still runs.
    if (const models::Profile* profile = database::findProfileById(profiles, profileId))
        overrides = profile->overrides;
    database::Executor* executor = container.read(providers::databaseAccessProvider).executor;
    auto lookup =
        database::groupNamesInUse(*executor, profileId, std::move(ids), std::move(overrides));
    // messages is a reference used after this wait, so it must outlive the task.
    const std::set<std::string> names = co_await std::move(lookup);
    if (names.empty())
        co_return defaultMessage;
    // The set yields the names sorted and without repeats, so "US" and "HK" read "HK, US".
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    co_return messages.proxyGroupInUse(joined);
}

} // namespace views::profiles
