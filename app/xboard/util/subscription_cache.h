#pragma once

#include "app/xboard/models/xb_domain_subscription.h"
#include "app/xboard/util/subscription_write_order.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace settings {
class PreferenceCache;
} // namespace settings

namespace xbpanel {

// Keeps a masked copy of each panel user's plan summary in the preferences, one entry per user
// id hash. Writes and removals of one user run strictly in call order, each after the previous
// has ended, failed or not; users do not wait for each other. The order holds across every
// cache object that shares writeOrder. Main thread only.
class SubscriptionCache final {
public:
    SubscriptionCache(settings::PreferenceCache& preferences,
                      std::shared_ptr<SubscriptionWriteOrder> writeOrder);

    // Stores the masked copy under the token's user. When isCurrent fails before the store
    // nothing is stored; when it fails after, the entry is removed again, so a session that
    // ended meanwhile leaves nothing behind. Store errors reach the caller.
    QCoro::Task<void> write(XbDomainSubscription subscription, std::function<bool()> isCurrent,
                            std::optional<std::string> accessToken);
    // Removes the user's entry once every earlier write for that user has ended.
    QCoro::Task<void> clearOwner(std::string ownerHash);
    // The preferences may go from now on: steps still queued or awaiting a store do not touch
    // them any more.
    void detach();

    // "xb_subscription_cache_v1_" and the user id hash.
    [[nodiscard]] static std::string keyFor(const std::string& ownerHash);
    // The entry's text for a user, if any.
    [[nodiscard]] std::optional<std::string> storedText(const std::string& ownerHash) const;

private:
    settings::PreferenceCache& m_preferences;
    std::shared_ptr<SubscriptionWriteOrder> m_writeOrder;
    // Shared with the steps, which may outlive the cache in the write order.
    std::shared_ptr<bool> m_reachable = std::make_shared<bool>(true);
};

// "ab***@example.com"; "***@example.com" for a shorter local part, "***@***" without a domain.
[[nodiscard]] std::string maskEmail(const std::string& email);
// The first 8 characters and "***"; "***" for a shorter uuid.
[[nodiscard]] std::string maskUuid(const std::string& uuid);
[[nodiscard]] XbDomainSubscription maskedSubscription(XbDomainSubscription subscription);

} // namespace xbpanel
