#include "toolkit/widgets/view_scope.h"

#include "toolkit/widgets/build_context.h"

#include <cassert>

namespace toolkit {

const ViewServices& ViewScope::of(BuildContext& context)
{
    const auto* scope = context.findInherited<ViewScope>();
    assert(scope && "a tree is shown in a view");
    return *scope->m_services;
}

} // namespace toolkit
