#include "toolkit/widgets/context_menu.h"

namespace toolkit {

void ContextMenuController::show(const void* owner, const ContextMenuBuilder& builder,
                                 const ContextMenuRequest& request)
{
    if (m_owner && m_owner != owner)
        hide(m_owner);
    m_owner = owner;
    m_builder = builder;
    if (m_builder)
        m_builder(request);
}

void ContextMenuController::hide(const void* owner)
{
    if (m_owner != owner || !m_owner)
        return;
    const ContextMenuBuilder builder = std::move(m_builder);
    m_owner = nullptr;
    m_builder = {};
    if (builder)
        builder(std::nullopt);
}

} // namespace toolkit
