/*
 * Defines the one kept provider through which the panel reaches its support chat service.
 */
#include "app/xboard/providers/support_chat_provider.h"

#include "app/xboard/services/support_chat/crisp_support_service.h"

namespace xbpanel {

const reactive::NotifierProvider<PanelHolder<std::shared_ptr<CrispSupportService>>>
    supportChatProvider(reactive::Lifetime::Kept);

} // namespace xbpanel
