/*
 * Builds either an empty box of a set size or the child wrapped in a visibility switch, rebuilding
 * through setState when one of the two values changes.
 */
#include "lumiq_ui/container/hideable.h"

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/visibility.h"

namespace lumiq {

std::unique_ptr<toolkit::State> Hideable::createState() const
{
    return std::make_unique<HideableState>();
}

void HideableState::setPlaceholderSize(std::optional<QSizeF> size)
{
    if (size == m_placeholder)
        return;
    setState([&] { m_placeholder = size; });
}

void HideableState::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    setState([&] { m_visible = visible; });
}

toolkit::ComponentPtr HideableState::build(toolkit::BuildContext&)
{
    // The placeholder wins: while it has a size, m_visible has no effect and the child is not part
    // of the built tree.
    if (m_placeholder)
        return toolkit::ConstrainedBox::sized(m_placeholder->width(), m_placeholder->height());
    return std::make_shared<toolkit::Visibility>(m_visible, component().child(),
                                                 toolkit::KeepState::Yes);
}

} // namespace lumiq
