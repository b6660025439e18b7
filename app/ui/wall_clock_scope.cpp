/*
 * Finds the clock that applies at a place in the tree and reads it anew on each call.
 */
#include "app/ui/wall_clock_scope.h"

#include "toolkit/widgets/build_context.h"

#include <QDateTime>

namespace ui {

std::int64_t WallClockScope::nowMsOf(toolkit::BuildContext& context)
{
    // A scope's clock must hold a function: calling an empty one throws.
    const auto* scope = context.findInherited<WallClockScope>();
    return scope ? scope->m_clock() : QDateTime::currentMSecsSinceEpoch();
}

} // namespace ui
