/*
 * Stores and removes masked plan summaries in the preferences through queued steps. write and
 * clearOwner each build a step holding copies of what it needs and hand it to the shared write
 * order, which runs it once the user's earlier steps have ended. As a step can run long after the
 * call, it reads the flag that detach clears before it touches the preferences, and a write also
 * asks isCurrent before and after the store.
 */
#include "app/xboard/util/subscription_cache.h"

#include "app/common/common_codes.h"
#include "app/models/record/coded_failure.h"
#include "app/settings/preference_cache.h"
#include "app/xboard/util/user_id_hash.h"

#include <QCoroFuture>
#include <QStringList>

#include <stdexcept>

namespace xbpanel {
namespace {

void requireStored(bool stored)
{
    if (!stored)
        throw records::CodedFailure(
            common::codes::kPreferencesNotSaved,
            "The subscription cache entry did not reach the preferences file");
}

} // namespace

SubscriptionCache::SubscriptionCache(settings::PreferenceCache& preferences,
                                     std::shared_ptr<SubscriptionWriteOrder> writeOrder)
    : m_preferences(preferences), m_writeOrder(std::move(writeOrder))
{}

std::string SubscriptionCache::keyFor(const std::string& ownerHash)
{
    return "xb_subscription_cache_v1_" + ownerHash;
}

// Reads past the queue: a write that is still waiting does not show here yet.
std::optional<std::string> SubscriptionCache::storedText(const std::string& ownerHash) const
{
    return m_preferences.getString(keyFor(ownerHash));
}

QCoro::Task<void> SubscriptionCache::write(XbDomainSubscription subscription,
                                           std::function<bool()> isCurrent,
                                           std::optional<std::string> accessToken)
{
    const std::string ownerHash = userIdHashOf(accessToken);
    const std::string text = xboard::dumpJson(maskedSubscription(std::move(subscription)).toJson());
    settings::PreferenceCache& preferences = m_preferences;
    const std::string key = keyFor(ownerHash);
    auto step = [&preferences, reachable = m_reachable, key, text,
                 isCurrent]() -> QCoro::Task<void> {
        // The flag comes first, so isCurrent is not called once the cache is detached.
        if (!*reachable || !isCurrent())
            co_return;
        const bool stored = co_await preferences.setString(key, text);
        // The preferences may have gone during the await, so the flag is read again before the
        // reference is used.
        if (!*reachable)
            co_return;
        // Removing inside the same step keeps the order: a later write of this user is still
        // waiting, so its entry cannot be deleted here. A failed store is not reported in this
        // case.
        if (!isCurrent()) {
            co_await preferences.remove(key);
            co_return;
        }
        requireStored(stored);
    };
    co_await m_writeOrder->run(ownerHash, std::move(step));
}

QCoro::Task<void> SubscriptionCache::clearOwner(std::string ownerHash)
{
    settings::PreferenceCache& preferences = m_preferences;
    // Built before ownerHash is moved into run below.
    const std::string key = keyFor(ownerHash);
    // A removal takes effect in memory at once, even where the file cannot follow.
    auto step = [&preferences, reachable = m_reachable, key]() -> QCoro::Task<void> {
        if (*reachable)
            co_await preferences.remove(key);
    };
    co_await m_writeOrder->run(std::move(ownerHash), std::move(step));
}

void SubscriptionCache::detach()
{
    *m_reachable = false;
}

std::string maskEmail(const std::string& email)
{
    const QStringList parts = QString::fromStdString(email).split(QLatin1Char('@'));
    if (parts.size() == 2 && parts[0].size() >= 2)
        return (parts[0].left(2) + QStringLiteral("***@") + parts[1]).toStdString();
    // Reached with a local part of one character or none, or with more than one @: a@b@c gives
    // ***@b.
    if (parts.size() >= 2)
        return "***@" + parts[1].toStdString();
    return "***@***";
}

std::string maskUuid(const std::string& uuid)
{
    const QString text = QString::fromStdString(uuid);
    if (text.size() < 8)
        return "***";
    return (text.left(8) + QStringLiteral("***")).toStdString();
}

XbDomainSubscription maskedSubscription(XbDomainSubscription subscription)
{
    subscription.email = maskEmail(subscription.email);
    subscription.uuid = maskUuid(subscription.uuid);
    return subscription;
}

} // namespace xbpanel
