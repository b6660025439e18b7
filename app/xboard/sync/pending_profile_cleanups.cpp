/*
 * Keeps a list of account hashes as a JSON array in the preferences and works it off. The
 * preferences are the only copy: each operation reads the list afresh, and changes go through
 * store, which confirms them. retry runs the removal for one account after another and takes an
 * account off the list when its removal succeeded.
 */
#include "app/xboard/sync/pending_profile_cleanups.h"

#include "app/models/record/json_codec.h"
#include "app/settings/preference_cache.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/storage/xboard_database.h"
#include "app/xboard/sync/owned_profile_removal.h"

#include "app/common/common_codes.h"
#include "app/models/record/coded_failure.h"
#include "reactive/stack_trace.h"

#include <QCoroFuture>

#include <algorithm>
#include <stdexcept>

namespace xbpanel {

PendingProfileCleanups::PendingProfileCleanups(settings::PreferenceCache& preferences,
                                               std::shared_ptr<XboardDatabase> index,
                                               std::shared_ptr<ProfileSyncPort> port,
                                               std::string flavorId)
    : m_preferences(preferences), m_index(std::move(index)), m_port(std::move(port)),
      m_flavorId(std::move(flavorId))
{}

std::vector<std::string> PendingProfileCleanups::owners() const
{
    const std::optional<std::string> text = m_preferences.getString(kPendingProfileCleanupsKey);
    if (!text)
        return {};
    // With exceptions turned off, malformed text gives a discarded value, which is not an array,
    // so damaged preferences read as an empty list.
    const records::Json list = records::Json::parse(*text, nullptr, false);
    std::vector<std::string> owners;
    if (!list.is_array())
        return owners;
    for (const records::Json& owner : list) {
        if (owner.is_string() && !owner.get<std::string>().empty())
            owners.push_back(owner.get<std::string>());
    }
    return owners;
}

QCoro::Task<void> PendingProfileCleanups::store(std::vector<std::string> owners)
{
    const std::string text = records::Json(owners).dump();
    const bool written = co_await m_preferences.setString(kPendingProfileCleanupsKey, text);
    const bool reloaded = co_await m_preferences.reload();
    // A successful write is not enough: the list is reloaded and compared with the text just
    // written, so a caller that gets no exception knows the account is on record.
    if (!written || !reloaded ||
        m_preferences.getString(kPendingProfileCleanupsKey).value_or("") != text)
        throw records::CodedFailure(common::codes::kPreferencesNotSaved,
                                    "Could not save the pending profile cleanups");
}

QCoro::Task<void> PendingProfileCleanups::remember(std::string owner)
{
    std::vector<std::string> current = owners();
    // An account already listed costs no write and appears once.
    if (std::find(current.begin(), current.end(), owner) != current.end())
        co_return;
    current.push_back(std::move(owner));
    co_await store(std::move(current));
}

QCoro::Task<void> PendingProfileCleanups::forget(std::string owner)
{
    std::vector<std::string> current = owners();
    // std::erase returns how many entries it removed; with 0 the stored list is already right and
    // is not written again.
    if (std::erase(current, owner) == 0)
        co_return;
    co_await store(std::move(current));
}

QCoro::Task<void> PendingProfileCleanups::retry(std::optional<std::string> signedIn)
{
    // The loop walks its own copy of the list, so forget may rewrite the stored one meanwhile.
    for (const std::string& owner : owners()) {
        // An empty signedIn equals no string, so with nobody signed in each listed account is
        // tried.
        if (owner == signedIn)
            continue;
        std::exception_ptr failure;
        try {
            XboardDatabase& index = *m_index;
            ProfileSyncPort& port = *m_port;
            const std::string flavorId = m_flavorId;
            // The account's queue keeps this removal from overlapping an install for the same
            // account. forget is reached only when the removal did not throw; otherwise the
            // account stays listed and the loop moves on to the next.
            co_await index.mutationQueue().run<void>(
                ProfileMutationQueue::Key(flavorId, owner), [&index, &port, flavorId, owner] {
                    return removeOwnedProfiles(index, port, flavorId, owner);
                });
            co_await forget(owner);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            SentryBootstrap::captureSwallowed(failure, reactive::StackTrace::capture().text(),
                                              "subscription pending session cleanup");
    }
}

} // namespace xbpanel
