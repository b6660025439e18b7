#include "lumiq_ui/press/page_focus_scope.h"

#include "toolkit/widgets/focus_components.h"

namespace lumiq {

toolkit::ComponentPtr PageFocusScope::build(toolkit::BuildContext&) const
{
    toolkit::FocusOptions scope;
    scope.kind = toolkit::FocusKind::Scope;
    scope.edgeBehavior = toolkit::TraversalEdgeBehavior::ParentScope;
    scope.debugLabel = "page";
    return std::make_shared<toolkit::Focus>(std::move(scope), m_child);
}

} // namespace lumiq
