/*
 * Hands out a pointer into the scope itself, and null also when the scope holds an empty function.
 */
#include "app/widgets/records/record_filter_scope.h"

#include "toolkit/widgets/build_context.h"

namespace widgets {

const RecordFilterScope::Add* RecordFilterScope::maybeAddOf(toolkit::BuildContext& context)
{
    const RecordFilterScope* scope = context.findInherited<RecordFilterScope>();
    return scope && scope->m_add ? &scope->m_add : nullptr;
}

} // namespace widgets
