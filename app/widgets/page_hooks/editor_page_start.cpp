/*
 * Arms a single wait and, at its end, runs the callback only if the page still reports itself
 * mounted.
 */
#include "app/widgets/page_hooks/editor_page_start.h"

namespace page_hooks {

void EditorPageStart::start(std::function<void()> onReady)
{
    if (m_started)
        return;
    m_started = true;
    // The callback owns its copies and does not use this object, which may be gone by then.
    m_afterRoutesSettle([isMounted = m_isMounted, onReady = std::move(onReady)] {
        if (isMounted && isMounted() && onReady)
            onReady();
    });
}

} // namespace page_hooks
