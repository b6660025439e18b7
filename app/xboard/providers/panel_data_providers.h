#pragma once

#include "app/xboard/models/order_summary.h"
#include "app/xboard/models/xb_content_models.h"
#include "app/xboard/models/xb_domain_subscription.h"
#include "app/xboard/models/xb_invite_models.h"

#include "reactive/async_provider.h"
#include "reactive/provider.h"
#include "reactive/timer_service.h"

#include <optional>
#include <string>
#include <vector>

namespace xbpanel {

// The account data the panel screens show, each loaded through one panel service operation
// and refreshed by invalidation (sign-out does it for the account-bound ones). A panel failure
// surfaces as the entry's XbDomainError unless said otherwise.
extern const reactive::AsyncProvider<XbDomainSubscription> userProfileProvider;
// A user without an invite code gets one made on the first load.
extern const reactive::AsyncProvider<XbInviteInfo> inviteInfoProvider;
extern const reactive::AsyncProvider<std::vector<XbCommissionRecord>> commissionRecordsProvider;
// Empty on a failure.
extern const reactive::AsyncProvider<std::vector<std::string>> withdrawConfigProvider;
// The loaded withdrawal methods, empty while loading or failed.
extern const reactive::Provider<std::vector<std::string>> withdrawMethodsProvider;
// The first pending order of the first page, none when there is none or on a failure.
extern const reactive::AsyncProvider<std::optional<OrderSummary>> pendingOrderProvider;
extern const reactive::AsyncProvider<XbShareLink> shareLinkProvider;
// Empty on a failure.
extern const reactive::AsyncProvider<std::vector<std::string>> emailSuffixesProvider;
// The shown notices with the signed-in account's unread marker; the empty state while not
// signed in or on a failure.
extern const reactive::AsyncProvider<XbNoticeState> noticeStateProvider;
// How long the tutorial list may take.
extern const reactive::Provider<reactive::Milliseconds> tutorialListTimeoutProvider;
// Fail with "请先登录" while signed out, before any request.
extern const reactive::AsyncProvider<std::vector<XbTutorial>> tutorialsProvider;
// One tutorial by id; signed out it fails as the list does.
extern const reactive::AsyncFamily<XbTutorialDetail, long long> tutorialDetailProvider;

} // namespace xbpanel
