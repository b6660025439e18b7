/*
 * Answers the headless view's screen rectangle by asking the bridge.
 */
#include "toolkit/host/accessible_headless_anchor.h"

#include "toolkit/host/accessibility_bridge.h"

namespace toolkit {

QRect AccessibleHeadlessAnchor::rect() const
{
    return m_viewBridge.viewRect();
}

} // namespace toolkit
