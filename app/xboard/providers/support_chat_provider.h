#pragma once

#include "app/xboard/providers/panel_holders.h"

#include "reactive/notifier.h"
#include "reactive/provider.h"

#include <memory>

namespace xbpanel {

class CrispSupportService;

// The support chat, once the module's services exist; none before (and then no support entry).
extern const reactive::NotifierProvider<PanelHolder<std::shared_ptr<CrispSupportService>>>
    supportChatProvider;

} // namespace xbpanel
