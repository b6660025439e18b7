#include "app/xboard/shell/chrome/xb_keep_alive_tab.h"

#include "toolkit/widgets/keep_alive.h"

namespace xbpanel {

toolkit::ComponentPtr XbKeepAliveTab::build(toolkit::BuildContext&) const
{
    return std::make_shared<toolkit::KeepAlive>(toolkit::KeepAliveWhenAway::Yes, m_child);
}

} // namespace xbpanel
