#include "app/ui/localizations_scope.h"

#include "toolkit/widgets/build_context.h"

namespace l10n {

bool LocalizationsScope::updateShouldNotify(const InheritedComponent& old) const
{
    const auto& previous = static_cast<const LocalizationsScope&>(old);
    return previous.m_locale != m_locale || previous.m_resources != m_resources;
}

const LocalizationsScope* LocalizationsScope::nearest(toolkit::BuildContext& context)
{
    return context.dependOnInherited<LocalizationsScope>();
}

} // namespace l10n
