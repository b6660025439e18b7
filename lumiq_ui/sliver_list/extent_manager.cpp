#include "lumiq_ui/sliver_list/extent_manager.h"

namespace lumiq {

void ExtentManager::setItemCount(std::size_t count)
{
    // An unchanged count must keep the measured extents and the tree, since every layout calls
    // this.
    if (count == m_extents.length())
        return;
    m_extents.resize(count, [this](std::optional<std::size_t> index) {
        return m_delegate.estimateExtentForItem(index);
    });
}

} // namespace lumiq
