#pragma once

#include "reactive/provider.h"

#include <memory>

namespace reactive {
class Container;
}

namespace xbpanel {

namespace client {
class XboardService;
}
class EncryptedSubscriptionService;
class PendingProfileCleanups;
class SubscriptionSessionCloser;
class SubscriptionWriteOrder;
class XboardSubscriptionService;

// The panel service of the current session: rebuilt when the client or the race controller is
// replaced, and by the sign-in state on every session change. Reading it before start-up
// published the client fails with a state error (std::logic_error): screens wait for
// bootstrapReadyProvider.
extern const reactive::Provider<std::shared_ptr<client::XboardService>> xboardServiceProvider;
// The order of the subscription cache's writes, one for the container's life, which every
// panel service it builds shares.
extern const reactive::Provider<std::shared_ptr<SubscriptionWriteOrder>>
    subscriptionWriteOrderProvider;
// The sealed-subscription downloader, keyed with the subscription key of the built-in
// configuration, else its bootstrap key.
extern const reactive::Provider<std::shared_ptr<EncryptedSubscriptionService>>
    encryptedSubscriptionServiceProvider;

// The accounts whose profiles still wait for removal after a failed sign-out cleanup.
extern const reactive::Provider<std::shared_ptr<PendingProfileCleanups>>
    pendingProfileCleanupsProvider;
// The subscription sync of the current session; rebuilt on every session change. Reading it
// before start-up published the token storage (and the profile host) fails with a state error.
extern const reactive::Provider<std::shared_ptr<XboardSubscriptionService>>
    subscriptionServiceProvider;
// The subscription sync of the current session, or none before start-up published what it is
// built from: for callers that may come first, such as a tap while the shell starts. Logs the
// state error it answers; never throws.
[[nodiscard]] std::shared_ptr<XboardSubscriptionService>
startedSubscriptionService(reactive::Container& container);
// The sync seen from sign-out: what ends its session and removes the account's profiles.
extern const reactive::Provider<std::shared_ptr<SubscriptionSessionCloser>>
    subscriptionSessionCloserProvider;

inline constexpr char kServiceBeforeSdkMessage[] =
    "XboardService 在 SDK initialize 前被访问 —— UI 应先 gate bootstrapReadyProvider";
inline constexpr char kSyncBeforeTokenStorageMessage[] =
    "subscriptionService 在 tokenStorage 注入前被访问 —— 应先 gate bootstrap 完成";

} // namespace xbpanel
