#pragma once

#include "app/common/network/request.h"
#include "app/profile_build/profile_files.h"

namespace network {

// Profile updates download through the application's download service. The request must
// outlive every download started through the returned function.
[[nodiscard]] profile_build::SubscriptionDownloader subscriptionDownloader(Request& request);

} // namespace network
