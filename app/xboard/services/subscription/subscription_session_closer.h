#pragma once

#include <QCoroTask>

#include <string>

namespace xbpanel {

// What the end of a sign-in asks of the subscription sync: stop syncing for good and remove
// the account's panel profiles.
class SubscriptionSessionCloser {
public:
    virtual ~SubscriptionSessionCloser() = default;

    // Ends the session and removes the profiles owned by userIdHash.
    virtual QCoro::Task<void> cleanupSession(std::string userIdHash) = 0;
    // Ends the session and removes the profiles of the account whose token is still stored.
    virtual QCoro::Task<void> endSession() = 0;
};

} // namespace xbpanel
