/*
 * Resolves icon themes field by field: `of` lays the nearest scope's data over the defaults, while
 * `merge` lays new data over that scope without the defaults, so fields that nobody set stay
 * unset.
 */
#include "toolkit/widgets/icon_theme_scope.h"

#include "toolkit/widgets/build_context.h"

namespace toolkit {

IconThemeData IconThemeScope::of(BuildContext& context)
{
    static const IconThemeData kDefaults{Color(0xFF000000), 24.0, 1.0};
    const auto* scope = context.dependOnInherited<IconThemeScope>();
    return scope ? kDefaults.merge(scope->data()) : kDefaults;
}

ComponentPtr IconThemeScope::merge(BuildContext& context, IconThemeData data, ComponentPtr child)
{
    const auto* scope = context.dependOnInherited<IconThemeScope>();
    const IconThemeData base = scope ? scope->data() : IconThemeData{};
    return std::make_shared<IconThemeScope>(base.merge(data), std::move(child));
}

} // namespace toolkit
