/*
 * Tracks which owner's menu is up and sends requests through that owner's builder, dropping the
 * stored owner and builder when the menu closes.
 */
#include "toolkit/widgets/context_menu.h"

namespace toolkit {

void ContextMenuController::show(const void* owner, const ContextMenuBuilder& builder,
                                 const ContextMenuRequest& request)
{
    if (m_owner && m_owner != owner)
        hide(m_owner);
    m_owner = owner;
    m_builder = builder;
    if (!m_builder)
        return;
    ContextMenuRequest shown = request;
    // Holds only a weak pointer, so a dismissal that arrives after the controller is destroyed
    // does nothing.
    shown.dismissed = [self = std::weak_ptr<ContextMenuController*>(m_self), owner] {
        if (const auto controller = self.lock())
            (*controller)->forget(owner);
    };
    m_builder(shown);
}

void ContextMenuController::forget(const void* owner)
{
    if (m_owner != owner)
        return;
    m_owner = nullptr;
    m_builder = {};
}

void ContextMenuController::hide(const void* owner)
{
    if (m_owner != owner || !m_owner)
        return;
    // The state is cleared before the builder runs, so a nested hide() finds no owner and returns.
    const ContextMenuBuilder builder = std::move(m_builder);
    m_owner = nullptr;
    m_builder = {};
    if (builder)
        builder(std::nullopt);
}

} // namespace toolkit
