/*
 * Looks up a page's remembered offset; nullopt means none was stored, unlike a stored 0.
 */
#include "app/xboard/shell/tabs/nodes/xb_group_page_offsets.h"

namespace xbpanel {

std::optional<double> XbGroupPageOffsets::offsetOf(const PageKey& page) const
{
    const auto found = m_offsets.find(page);
    if (found == m_offsets.end())
        return std::nullopt;
    return found->second;
}

} // namespace xbpanel
