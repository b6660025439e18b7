/*
 * Looks up the ambient reading direction; of() is maybeOf() with left to right filled in when no
 * scope encloses the context.
 */
#include "toolkit/widgets/direction_scope.h"

#include "toolkit/widgets/build_context.h"

namespace toolkit {

TextDirection DirectionScope::of(BuildContext& context)
{
    return maybeOf(context).value_or(TextDirection::LeftToRight);
}

std::optional<TextDirection> DirectionScope::maybeOf(BuildContext& context)
{
    const auto* scope = context.dependOnInherited<DirectionScope>();
    return scope ? std::optional(scope->direction()) : std::nullopt;
}

} // namespace toolkit
