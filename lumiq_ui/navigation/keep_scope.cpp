/*
 * Wraps the child in the toolkit's KeepAlive, with keeping while away always on.
 */
#include "lumiq_ui/navigation/keep_scope.h"

#include "toolkit/widgets/keep_alive.h"

namespace lumiq {

toolkit::ComponentPtr KeepScope::build(toolkit::BuildContext&) const
{
    return std::make_shared<toolkit::KeepAlive>(toolkit::KeepAliveWhenAway::Yes, m_child);
}

} // namespace lumiq
