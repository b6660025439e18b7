#pragma once

#include "reactive/notifier.h"
#include "reactive/provider.h"

namespace xbpanel {

// Counts the profile links of the application's scheme that arrived in panel mode. There the
// account's subscription is the one profile the panel keeps, so a link installs nothing; the
// panel shell tells the user so for each one.
class AppLinkNotice final : public reactive::Notifier<int> {
public:
    // Adds one and answers the count before.
    int notify();

protected:
    int build(reactive::Ref&) override { return 0; }
};

extern const reactive::NotifierProvider<AppLinkNotice> appLinkNoticeProvider;

} // namespace xbpanel
