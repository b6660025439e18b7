/*
 * Moves an integer state up by one per notice, so listeners see each as a change.
 */
#include "app/xboard/providers/app_link_notice.h"

namespace xbpanel {

int AppLinkNotice::notify()
{
    const int previous = state();
    setState(previous + 1);
    return previous;
}

const reactive::NotifierProvider<AppLinkNotice> appLinkNoticeProvider(reactive::Lifetime::Kept);

} // namespace xbpanel
