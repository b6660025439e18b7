#include "app/xboard/shell/chrome/xb_ui_compatibility_host.h"

#include "app/xboard/widgets/xb_messenger.h"

namespace xbpanel {

toolkit::ComponentPtr XbUiCompatibilityHost::build(toolkit::BuildContext&) const
{
    return std::make_shared<XbMessenger>(m_child);
}

} // namespace xbpanel
