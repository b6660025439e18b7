#include "app/xboard/shell/chrome/xb_tab_refresh_indicator.h"

#include "app/xboard/widgets/xb_refresh_indicator.h"

namespace xbpanel {

toolkit::ComponentPtr XbTabRefreshIndicator::build(toolkit::BuildContext&) const
{
    return std::make_shared<XbRefreshIndicator>(m_onRefresh, m_child);
}

} // namespace xbpanel
